#pragma once

#include <string_view>

namespace parvelo {

class WindowHost;

enum class Event { Created, Clicked, LeftPress, Tick };

// Runs what the table binds to `event` of `control`, to completion. False when the table
// binds nothing to it.
bool raise_event(WindowHost &window, std::string_view control, Event event);

void launch_calculator(WindowHost &window, std::string_view control);
// The button whose click starts the calculator.
inline constexpr const char *calculator_button = "按钮10";
void open_banner_page(WindowHost &window, std::string_view control);

// The banner's web address, a search engine's home page.
inline constexpr const char *banner_address = "https://www.baidu.com/";
// What the banner shows, for those who can't see it.
inline constexpr const char *banner_title = "LED电子屏预算工具";

} // namespace parvelo
