#pragma once

#include <span>
#include <string_view>

namespace parvelo {

// The programs that stand in for the system's calculator; the first one installed wins.
std::span<const std::string_view> calculators();

// Programs that open an address, the desktop's own opener first, then web browsers.
std::span<const std::string_view> address_openers();

} // namespace parvelo
