#pragma once

#include <string_view>

namespace parvelo {

class WindowHost;

enum class Event { Created, Clicked, LeftPress, Tick };

// Runs what the table binds to `event` of `control`, to completion. False when the table
// binds nothing to it.
bool raise_event(WindowHost &window, std::string_view control, Event event);

void launch_calculator(WindowHost &window, std::string_view control);
void open_banner_page(WindowHost &window, std::string_view control);

// The banner's web address, a search engine's home page.
inline constexpr const char *banner_address = "https://www.baidu.com/";

} // namespace parvelo
