#pragma once

#include <cstring>
#include <type_traits>

namespace parvelo::support {

// std::bit_cast, which the WebAssembly build's library does not have yet.
template<class To, class From>
To bit_cast(const From &from)
{
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace parvelo::support
