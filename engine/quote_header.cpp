/*
 * Checks and builds the quote header's dates, numbers and link parts. Dates are always
 * "YYYY-MM-DD" text: is_date checks them, date_text builds them, and add_days turns one into a day
 * count and back to move it forward. Link text is percent-encoded by link_text and decoded by
 * read_link_text, and both use the same set of plain characters. write_header_link and
 * read_header_part walk the same header_text_parts table with the same byte limits and UTF-8
 * check, so whatever one writes, the other reads back.
 */
#include "quote_header.h"

#include <array>
#include <charconv>

namespace parvelo {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// On a parse failure from_chars leaves value at 0. Every caller passes digits that is_date has
// already checked.
int number_of(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back (Howard
// Hinnant's civil calendar algorithms).
long days_from_civil(int y, int m, int d)
{
    // Counts the year from March, so a leap day falls at the year's end. For 2024-02-29, y becomes
    // 2023 and day_of_year is 337 + 29 - 1 = 365.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
    // negative years.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long year_of_era = y - era * 400;
    const long day_of_year = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // For 1970-01-01 the era and day work out to 584388 + 135080 = 719468, so the result is 0.
    return era * 146097 + day_of_era - 719468;
}

std::string civil_from_days(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long day_of_era = z - era * 146097;
    // Removes the extra day of each fourth year, adds back the centuries and removes every 400th
    // year, so that dividing by 365 gives the year.
    const long year_of_era
        = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long mp = (5 * day_of_year + 2) / 153;
    const long d = day_of_year - (153 * mp + 2) / 5 + 1;
    const long m = mp + (mp < 10 ? 3 : -9);
    const long y = year_of_era + era * 400 + (m <= 2);
    // A four-digit year holds only 0 to 9999. add_days passes the empty text on.
    if (y < 0 || y > 9999)
        return {};
    std::array<char, 16> out{};
    // Writes `width` digits right to left, so leading zeros stay.
    auto put = [&](char *at, long value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            at[i] = static_cast<char>('0' + value % 10);
    };
    put(out.data(), y, 4);
    out[4] = '-';
    put(out.data() + 5, m, 2);
    out[7] = '-';
    put(out.data() + 8, d, 2);
    return std::string(out.data(), 10);
}

int hex_digit(char c)
{
    // Returns -1 for anything that is not a hex digit. read_link_text refuses such a byte.
    if (is_digit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// What a link writes as it is: letters, digits and the marks no part of an address reads.
bool plain_in_link(char c)
{
    // These are the unreserved marks plus !'()*.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c)
           || std::string_view("-._~!'()*").find(c) != std::string_view::npos;
}

// Well-formed UTF-8 with no control character (C0, DEL, C1): text to show, one line.
bool showable_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7f)
                return false;
            ++i;
            continue;
        }
        // The lead byte gives the length. 0x80 to 0xC1 (continuation bytes and overlong two-byte
        // leads) give 0. 0xF5 and above fall into the 3 branch, and the `byte > 0xf4` test then
        // refuses them.
        const int length = byte >= 0xf0 && byte <= 0xf4 ? 4
                           : byte >= 0xe0               ? 3
                           : byte >= 0xc2               ? 2
                                                        : 0;
        if (length == 0 || byte > 0xf4 || i + length > text.size())
            return false;
        // Keeps the lead byte's payload bits: 0x1f for a length of 2, 0x0f for 3, 0x07 for 4.
        unsigned code = byte & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3f);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and C1 controls.
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)
            || (code >= 0x80 && code < 0xa0))
            return false;
        i += length;
    }
    return true;
}

} // namespace

bool is_date(std::string_view text)
{
    if (text.size() != 10)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 4 || i == 7 ? text[i] != '-' : !is_digit(text[i]))
            return false;
    const int y = number_of(text.substr(0, 4));
    const int m = number_of(text.substr(5, 2));
    const int d = number_of(text.substr(8, 2));
    if (m < 1 || m > 12 || d < 1)
        return false;
    // 2000-02-29 passes; 1900-02-29 does not.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d <= days[m - 1];
}

std::string date_text(int year, int month, int day)
{
    // The range check keeps each part within its width. A day of 31 in a 30-day month gets past it
    // and is caught by is_date below: (2023, 4, 31) gives "2023-04-31", which is refused, so the
    // result is empty.
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return {};
    std::string text = "0000-00-00";
    // Each part's digits, last first, up to the place where it ends.
    const auto put = [&](std::size_t end, std::size_t width, int value) {
        for (std::size_t i = 1; i <= width; ++i, value /= 10)
            text[end - i] = static_cast<char>('0' + value % 10);
    };
    // put(7, 2, 3) writes '3' at index 6 and '0' at index 5.
    put(4, 4, year);
    put(7, 2, month);
    put(10, 2, day);
    return is_date(text) ? text : std::string();
}

std::string quote_picture_file(std::string_view number_or_date)
{
    return "报价-" + std::string(number_or_date) + ".png";
}

std::string add_days(std::string_view date, int days)
{
    // Bounding `days` keeps the sum far from overflow.
    if (!is_date(date) || days < 0 || days > most_valid_days)
        return {};
    const long day = days_from_civil(number_of(date.substr(0, 4)), number_of(date.substr(5, 2)),
                                     number_of(date.substr(8, 2)));
    return civil_from_days(day + days); // empty past 9999
}

std::string quote_number(std::string_view date, int running)
{
    // The running number is always three digits: "2024-03-05" with 7 gives "20240305-007".
    if (!is_date(date) || running < 1 || running > 999)
        return {};
    std::string out;
    for (const char c : date)
        if (c != '-')
            out += c;
    out += '-';
    out += static_cast<char>('0' + running / 100);
    out += static_cast<char>('0' + running / 10 % 10);
    out += static_cast<char>('0' + running % 10);
    return out;
}

std::optional<std::string> read_link_text(std::string_view value, std::size_t most_bytes)
{
    std::string text;
    // Any character that is neither plain nor %XX, '+' or a raw byte among them, refuses the whole
    // value.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%') {
            // A '%' needs two more characters: "ab%4" fails.
            if (i + 2 >= value.size())
                return std::nullopt;
            const int high = hex_digit(value[i + 1]);
            const int low = hex_digit(value[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            text += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (plain_in_link(value[i])) {
            text += value[i];
        } else {
            return std::nullopt;
        }
        // Counts decoded bytes, checked after each step: "%E4%B8%AD" is 9 link characters but 3
        // bytes.
        if (text.size() > most_bytes)
            return std::nullopt;
    }
    // A control character such as %0A decodes but is refused here, so a header text stays on one
    // line.
    if (!showable_utf8(text))
        return std::nullopt;
    return text;
}

std::string link_text(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (plain_in_link(c)) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            // Each byte of a multi-byte character gets its own %XX: a space becomes %20.
            out.append("%").append(1, hex[byte >> 4]).append(1, hex[byte & 15]);
        }
    }
    return out;
}

std::string write_header_link(const QuoteHeader &header)
{
    std::string link;
    const auto part = [&](std::string_view name, std::string_view text) {
        if (text.empty())
            return;
        link.append(link.empty() ? "" : "&").append(name).append("=").append(link_text(text));
    };
    for (const HeaderTextPart &text : header_text_parts) {
        // Only what the reader takes back: a text too long or not showable is left out.
        const std::string &value = header.*text.text;
        // Uses the limits read_header_part applies, so no part is written that the reader would
        // drop.
        if (value.size() <= text.most_bytes() && showable_utf8(value))
            part(text.name, value);
    }
    // A malformed date is passed as empty and so left out.
    part("date", is_date(header.date) ? header.date : "");
    part("valid", is_date(header.valid_until) ? header.valid_until : "");
    part("tax", header.tax == Tax::Included ? "1" : header.tax == Tax::Excluded ? "0" : "");
    return link;
}

bool read_header_part(QuoteHeader &header, std::string_view name, std::string_view value)
{
    // Returns true for any header name, even when the value is refused, so the caller never takes
    // it for an input. Only an empty field is filled, so the first occurrence of a name wins.
    for (const HeaderTextPart &text : header_text_parts) {
        if (text.name != name)
            continue;
        std::string &into = header.*text.text;
        if (into.empty())
            if (const auto read = read_link_text(value, text.most_bytes()))
                into = *read;
        return true;
    }
    if (name == "date" || name == "valid") {
        std::string &into = name == "date" ? header.date : header.valid_until;
        if (into.empty() && is_date(value))
            into = value;
        return true;
    }
    if (name == "tax") {
        if (header.tax == Tax::Unsaid && (value == "1" || value == "0"))
            header.tax = value == "1" ? Tax::Included : Tax::Excluded;
        return true;
    }
    // The name is not a header part.
    return false;
}

} // namespace parvelo
