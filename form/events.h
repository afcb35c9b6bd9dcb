#pragma once

#include "capabilities.h"

#include <string_view>

namespace parvelo {

class WindowHost;

enum class Event { Created, Clicked, LeftPress, Tick };

// Runs what the table binds to `event` of `control`, to completion. False when the table
// binds nothing to it.
bool raise_event(WindowHost &window, std::string_view control, Event event);

// Whether the window shows `control` where the front-end can do what `can` says: not when
// what it is there for needs what the front-end can't do.
bool shows_control(std::string_view control, const Capabilities &can);

void launch_calculator(WindowHost &window, std::string_view control);
// The button whose click starts the calculator.
inline constexpr const char *calculator_button = "按钮10";
void open_banner_page(WindowHost &window, std::string_view control);

// The banner's web address, a search engine's home page.
inline constexpr const char *banner_address = "https://www.baidu.com/";
// What the banner shows, for those who can't see it.
inline constexpr const char *banner_title = "LED电子屏预算工具";

} // namespace parvelo
