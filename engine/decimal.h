#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parvelo {

// A decimal number as its digits and where its point falls among them, read from a result's
// text without going through a double: "-12.5" is digits 125, point 2, negative; "1.5e-005"
// is digits 15, point -4.
struct Decimal
{
    std::string digits;
    long point = 0;
    bool negative = false;
};

// A plain or exponent form ("29280", "8131.8912", "1e+015"); nothing for anything else
// (1.#INF, -1.#IND, a word, an exponent past four digits).
std::optional<Decimal> read_decimal(std::string_view text);

// `a - b` exactly, in plain form ("0.16", "-3474.4", "0").
std::string decimal_difference(const Decimal &a, const Decimal &b);

} // namespace parvelo
