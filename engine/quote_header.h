#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace parvelo {

// Whether the quoted prices include VAT, as the seller sets it once.
enum class Tax { Unsaid, Included, Excluded };

// What heads a customer's quote beside the figures: the seller's company, contact and
// telephone (typed once, kept on the device), the customer (typed per quote), the quote's
// number and dates, the tax, remarks. Every text is UTF-8, as typed; empty when not given.
struct QuoteHeader
{
    std::string company;
    std::string contact;
    std::string phone;
    std::string customer;
    std::string number;
    std::string date;        // YYYY-MM-DD
    std::string valid_until; // YYYY-MM-DD
    Tax tax = Tax::Unsaid;
    std::string remarks;
};

// The header's texts as a link carries them, and how many characters each may have, as a
// browser counts them (UTF-16 units): a name 30, a telephone 24, remarks 100. A link takes
// at most three bytes of UTF-8 a unit.
struct HeaderTextPart
{
    std::string_view name;
    std::string QuoteHeader::*text;
    std::size_t most_characters;

    constexpr std::size_t most_bytes() const { return 3 * most_characters; }
};
inline constexpr std::array<HeaderTextPart, 6> header_text_parts{{
    {"company", &QuoteHeader::company, 30},
    {"contact", &QuoteHeader::contact, 15},
    {"phone", &QuoteHeader::phone, 24},
    {"customer", &QuoteHeader::customer, 30},
    {"number", &QuoteHeader::number, 20},
    {"remarks", &QuoteHeader::remarks, 100},
}};

// How long a quote holds unless the seller sets otherwise, and the range a seller may set.
inline constexpr int default_valid_days = 15;
inline constexpr int most_valid_days = 365;

// YYYY-MM-DD, a day that exists.
bool is_date(std::string_view text);

// A day as a quote writes it, YYYY-MM-DD; empty when there is no such day (or the year has
// other than four digits).
std::string date_text(int year, int month, int day);

// The name a quote's picture is saved under: its number, else its date.
std::string quote_picture_file(std::string_view number_or_date);

// The longest text of the seller's header that is kept on the device.
constexpr std::size_t longest_header_text()
{
    std::size_t most = 0;
    for (const HeaderTextPart &part : header_text_parts)
        most = part.most_characters > most ? part.most_characters : most;
    return most;
}

// The date `days` after `date`; empty when `date` is not one or `days` is out of 0 to 365.
std::string add_days(std::string_view date, int days);

// A quote's number: its date's digits and its running number that day, "20261214-007".
// Empty when `date` is not one or the running number is outside 1 to 999.
std::string quote_number(std::string_view date, int running);

// The header's parts as a link carries them, each text percent-encoded UTF-8:
// "company=…&contact=…&phone=…&customer=…&number=…&date=…&valid=…&tax=1&remarks=…", empty
// parts left out.
std::string write_header_link(const QuoteHeader &header);

// One part of a link read into `header`, when `name` is a header part's and `value` may be
// used: percent-encoded UTF-8 text no longer than the part allows, with no control
// character, decoded to text (never to markup); a date that exists; a tax of 1 or 0. True
// when `name` is a header part's, whether or not the value was taken; a part already
// taken stays as it was.
bool read_header_part(QuoteHeader &header, std::string_view name, std::string_view value);

// A text as a link carries it: percent-encoded UTF-8, letters and digits as they are.
std::string link_text(std::string_view text);

// Percent-encoded UTF-8 as a link carries it, decoded; nothing when it is not well formed,
// longer than `most_bytes` decoded, or holds a control character.
std::optional<std::string> read_link_text(std::string_view value, std::size_t most_bytes);

} // namespace parvelo
