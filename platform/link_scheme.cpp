/*
 * Returns a target's lowercased text before its first colon, or empty when it has none.
 */
#include "link_scheme.h"

namespace parvelo {

std::string link_scheme(std::string_view target)
{
    std::string scheme;
    for (const char c : target) {
        if (c == ':')
            return scheme;
        // E.g. " \tMail\nto:x" gives "mailto"; a blank after the first kept character stays.
        if (c == '\t' || c == '\n' || c == '\r'
            || (scheme.empty() && static_cast<unsigned char>(c) <= ' '))
            continue;
        scheme += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return {};
}

} // namespace parvelo
