#pragma once

#include "control_host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// The hypertext control that shows the link bar.
inline constexpr std::string_view link_bar = "简单超文本框1";
inline constexpr std::string_view line_separator = "\r\n";
inline constexpr std::string_view link_separator = "··";
inline constexpr std::string_view scroll_timer = "时钟1";
inline constexpr std::string_view hover_timer = "时钟2";
inline constexpr int tick_period = 180;
inline constexpr int scroll_distance = 5;

// Segments of `text` between occurrences of `separator`, found only where a character
// begins; a separator at the very end yields no empty last segment.
std::vector<std::string_view> split_text(std::string_view text, std::string_view separator);

// Places the bar just beyond the right edge, fills it from `link_list` (the window's
// link list), starts both timers.
void build_link_bar(ControlHost &host, std::string_view link_list);

// The client area took another shape (a page between its layouts): the bar goes back on
// the line above the bottom edge, and no further right than the right edge.
void fit_link_bar(ControlHost &host);

// One tick of the scroll timer: 5 px to the left, or back to the right edge once passed.
void scroll_step(ControlHost &host);

// One tick of the hover timer: pause scrolling while the pointer is in the hover band.
void hover_check(ControlHost &host);

// Whether the bar can be seen now, as the front-end tells (a page scrolled away from it, or
// hidden): out of sight nothing ticks; back in sight it scrolls unless the pointer holds it.
void link_bar_in_sight(ControlHost &host, bool in_sight);

} // namespace parvelo
