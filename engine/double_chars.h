#pragma once

#include <charconv>

namespace parvelo {

// The double conversions of std::from_chars and std::to_chars, correctly rounded and
// blind to the locale. Where the C++ library lacks them for double (the WebAssembly one),
// the C library's strtod and "%.*e" serve instead: there they are correctly rounded too,
// and that C library has no locale with another decimal point.

// The general format: [-] digits [. digits] [e [+-] digits], or inf, infinity, nan.
std::from_chars_result double_from_chars(const char *first, const char *last, double &value);

// The shortest scientific form that reads back as `value`.
std::to_chars_result double_to_chars_shortest(char *first, char *last, double value);

// The scientific form with `precision` digits after the point.
std::to_chars_result double_to_chars_scientific(char *first, char *last, double value,
                                                int precision);

} // namespace parvelo
