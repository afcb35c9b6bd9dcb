/*
 * Checks the helpers a quote's header rests on: add_days and quote_number on dates of the one
 * YYYY-MM-DD form, date_text built from a day's parts, read_link_text on a percent-escaped link
 * value, and a whole header written by write_header_link and read back part by part with
 * read_header_part. What a helper refuses comes back as an empty string or nullopt, never half
 * done.
 */
#include "quote_header.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>

using namespace parvelo;

namespace {

// The span runs from 0 to 365 days. 366, -1, a result past 9999-12-31 and a start that is no day
// all give nothing. Crossing a year: 2026-12-20 is 11 days from 31 December, and 4 more make
// 2027-01-04.
TEST(QuoteDates, ValidUntilAndNumbers)
{
    struct Case
    {
        const char *date;
        int days;
        const char *later;
    };
    const Case cases[] = {
        {"2026-12-14", 15, "2026-12-29"},
        {"2026-12-20", 15, "2027-01-04"},
        {"2028-02-20", 15, "2028-03-06"}, // a leap year's 29 February
        {"2026-02-20", 15, "2026-03-07"},
        {"2100-02-28", 1, "2100-03-01"}, // no 29 February in 2100
        {"2000-02-28", 1, "2000-02-29"},
        {"2026-12-14", 0, "2026-12-14"},
        {"2026-12-14", 365, "2027-12-14"},
        {"2026-12-14", 366, ""},
        {"2026-12-14", -1, ""},
        {"9999-12-31", 1, ""},
        {"2026-02-29", 1, ""},
        {"2026-13-01", 1, ""},
        {"2026-1-14", 1, ""},
        {"", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.date) + " + " + std::to_string(c.days));
        EXPECT_EQ(add_days(c.date, c.days), c.later);
    }
    // A number is the date's digits, a dash and the count padded to three digits, so counts run
    // from 1 to 999; 1000, 0 or a date that is no day give an empty number.
    EXPECT_EQ(quote_number("2026-12-14", 7), "20261214-007");
    EXPECT_EQ(quote_number("2026-12-14", 999), "20261214-999");
    EXPECT_EQ(quote_number("2026-12-14", 1000), "");
    EXPECT_EQ(quote_number("2026-12-14", 0), "");
    EXPECT_EQ(quote_number("2026-12-32", 1), "");
}

// Only four-digit years 1000 to 9999, months 1 to 12 and a day within its month's length are
// written, each part zero-padded; 2026-04-31 fails because April has 30 days.
TEST(QuoteDates, WrittenFromTheDaysParts)
{
    struct Case
    {
        int year, month, day;
        const char *text;
    };
    const Case cases[] = {
        {2026, 12, 14, "2026-12-14"},
        {2026, 1, 5, "2026-01-05"},
        {2028, 2, 29, "2028-02-29"},
        {2026, 2, 29, ""},
        {2026, 4, 31, ""},
        {2026, 0, 1, ""},
        {2026, 13, 1, ""},
        {999, 1, 1, ""},
        {10000, 1, 1, ""},
        {1000, 1, 1, "1000-01-01"},
        {9999, 12, 31, "9999-12-31"},
        {2026, 12, -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day);
        EXPECT_EQ(date_text(c.year, c.month, c.day), c.text);
    }
}

// Unreserved characters pass as they are and escapes decode with hex of either case. The whole
// value is refused if a raw blank, plus or ampersand stands in it, if an escape is short or not
// hex, or if it decodes to text that is not UTF-8 or that holds a control character.
TEST(LinkText, DecodedToTextOrRefusedWhole)
{
    struct Case
    {
        const char *value;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"", ""},
        {"abc-._~!'()*", "abc-._~!'()*"},
        {"%E5%BC%A0%E4%B8%89", "张三"},
        {"%e5%bc%a0", "张"},
        {"a%20b", "a b"},
        {"%3Cb%3E", "<b>"}, // text, drawn as text
        {"a b", std::nullopt},
        {"a+b", std::nullopt},
        {"a&b", std::nullopt},
        {"%", std::nullopt},
        {"%E", std::nullopt},
        {"%GG", std::nullopt},
        {"%E5%BC", std::nullopt},       // a character cut short
        {"%C0%AF", std::nullopt},       // an overlong form
        {"%ED%A0%80", std::nullopt},    // a surrogate
        {"%00", std::nullopt},          // NUL
        {"a%0Ab", std::nullopt},        // a line break
        {"%7F", std::nullopt},          // DEL
        {"%C2%85", std::nullopt},       // a C1 control
        {"%F4%90%80%80", std::nullopt}, // past U+10FFFF
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(read_link_text(c.value, 30), c.text);
    }
    // 30 letters fill the limit given and pass; one more refuses the value whole rather than
    // cutting it.
    EXPECT_EQ(read_link_text(std::string(30, 'a'), 30), std::string(30, 'a'));
    EXPECT_EQ(read_link_text(std::string(31, 'a'), 30), std::nullopt);
}

// A header written into a link reads back as it was, whatever its texts hold.
TEST(HeaderLink, ReadsBackAsWritten)
{
    QuoteHeader header;
    header.company = "深圳光彩屏业 & Co.";
    header.contact = "王工";
    header.phone = "+86 138-0000-0000";
    header.customer = "<script>alert(1)</script>";
    header.number = "20261214-007";
    header.date = "2026-12-14";
    header.valid_until = "2026-12-29";
    header.tax = Tax::Included;
    header.remarks = "含安装；30%定金=首付";
    const std::string link = write_header_link(header);
    // Nothing a link reads as its own: no blank, no mark, no separator but between parts.
    EXPECT_EQ(link.find_first_of(" <>#;\n"), std::string::npos) << link;
    // Nine header parts are set, so there are eight separators; the ampersand inside the company
    // name must be escaped or it would count as a ninth.
    EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 8) << link;
    QuoteHeader read;
    std::string_view rest = link;
    while (!rest.empty()) {
        // On the last part find returns npos, so both minimums clamp to the end and the loop stops
        // instead of slicing past it.
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t equals = part.find('=');
        ASSERT_NE(equals, std::string_view::npos) << part;
        EXPECT_TRUE(read_header_part(read, part.substr(0, equals), part.substr(equals + 1)))
            << part;
    }
    EXPECT_EQ(read.company, header.company);
    EXPECT_EQ(read.contact, header.contact);
    EXPECT_EQ(read.phone, header.phone);
    EXPECT_EQ(read.customer, header.customer);
    EXPECT_EQ(read.number, header.number);
    EXPECT_EQ(read.date, header.date);
    EXPECT_EQ(read.valid_until, header.valid_until);
    EXPECT_EQ(read.tax, header.tax);
    EXPECT_EQ(read.remarks, header.remarks);
    // What could not be read back is left out of the link.
    header = {};
    // 91 characters pass the customer's limit, the contact holds a line break and 30 February is
    // no day; with every part left out, the link holds no separator either.
    header.customer = std::string(91, 'x');
    header.contact = "a\nb";
    header.date = "2026-02-30";
    EXPECT_EQ(write_header_link(header), "");
}

} // namespace
