#pragma once

#include <string>
#include <string_view>

namespace parvelo {

// A link target's scheme as a browser reads it, in lower case: leading controls and blanks
// skipped, tabs and line breaks anywhere dropped. Empty when it names none.
std::string link_scheme(std::string_view target);

} // namespace parvelo
