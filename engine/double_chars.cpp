#include "double_chars.h"

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace parvelo {

#ifndef __EMSCRIPTEN__

std::from_chars_result double_from_chars(const char *first, const char *last, double &value)
{
    return std::from_chars(first, last, value);
}

std::to_chars_result double_to_chars_shortest(char *first, char *last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::to_chars_result double_to_chars_scientific(char *first, char *last, double value,
                                                int precision)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#else

namespace {

bool starts_number(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
}

std::to_chars_result copy(char *first, char *last, const char *text, int length)
{
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

} // namespace

std::from_chars_result double_from_chars(const char *first, const char *last, double &value)
{
    // strtod reads more than from_chars does: blanks, a '+', hexadecimal. None of it passes.
    const char *p = first < last && *first == '-' ? first + 1 : first;
    if (p == last || !starts_number(*p))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    if (p[0] == '0' && p + 1 < last && (p[1] == 'x' || p[1] == 'X'))
        text.resize(static_cast<std::size_t>(p - first) + 1); // from_chars reads the 0 alone
    char *end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char *ptr = first + (end - text.c_str());
    // Out of range leaves the value as it was, as from_chars does.
    const bool infinite_text = *p == 'i' || *p == 'I';
    if ((std::isinf(read) && !infinite_text) || (read == 0 && errno == ERANGE))
        return {ptr, std::errc::result_out_of_range};
    value = read;
    return {ptr, std::errc()};
}

std::to_chars_result double_to_chars_shortest(char *first, char *last, double value)
{
    // The correctly rounded form of the fewest digits that reads back: no other form of
    // as many digits lies nearer, so it is the one from_chars's shortest form is.
    char text[40];
    int length = 0;
    for (int precision = 0; precision < 17; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*e", precision, value);
        if (std::strtod(text, nullptr) == value || std::isnan(value))
            break;
    }
    return copy(first, last, text, length);
}

std::to_chars_result double_to_chars_scientific(char *first, char *last, double value,
                                                int precision)
{
    char text[40];
    return copy(first, last, text, std::snprintf(text, sizeof text, "%.*e", precision, value));
}

#endif

} // namespace parvelo
