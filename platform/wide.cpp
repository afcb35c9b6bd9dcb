/*
 * Converts between UTF-8 and UTF-16 with the Windows conversion calls, each in two passes: the
 * first asks for the length, the second fills a string of exactly that length.
 */
#include "wide.h"

#include <windows.h>

namespace parvelo {

std::wstring widen(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    // The length is given explicitly, so no terminating null is read or written into the result.
    const int size = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

} // namespace parvelo
