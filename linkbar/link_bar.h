#pragma once

#include "geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// What the link bar needs of the window it runs in, in verbs by control kind. A control's
// rectangle is in its container's client pixels; the window's frame and the pointer are
// in screen pixels, the same pixels on both sides of every comparison.
class LinkBarHost
{
public:
    virtual ~LinkBarHost() = default;
    virtual Size client_size() const = 0;
    virtual Rect window_frame() const = 0; // frame and title bar included
    virtual Rect control_rect(std::string_view control) const = 0;
    virtual void set_control_rect(std::string_view control, Rect rect) = 0;
    virtual void set_content(std::string_view hypertext, std::string_view html) = 0;
    virtual void set_timer_period(std::string_view timer, int milliseconds) = 0;
    // Where the pointer is; none when there is none, or it is away from the window.
    virtual std::optional<Point> pointer() const = 0;
};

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
void build_link_bar(LinkBarHost &host, std::string_view link_list);

// The client area took another shape (a page between its layouts): the bar goes back on
// the line above the bottom edge, and no further right than the right edge.
void fit_link_bar(LinkBarHost &host);

// One tick of the scroll timer: 5 px to the left, or back to the right edge once passed.
void scroll_step(LinkBarHost &host);

// One tick of the hover timer: pause scrolling while the pointer is in the hover band.
void hover_check(LinkBarHost &host);

// Whether the bar can be seen now, as the front-end tells (a page scrolled away from it, or
// hidden): out of sight nothing ticks; back in sight it scrolls unless the pointer holds it.
void link_bar_in_sight(LinkBarHost &host, bool in_sight);

} // namespace parvelo
