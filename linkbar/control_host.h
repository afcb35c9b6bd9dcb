#pragma once

#include "geometry.h"

#include <optional>
#include <string_view>

namespace parvelo {

// The window's controls as the core drives them, whatever draws them, in verbs by control
// kind: places, hypertext contents, timers, and where the window and the pointer are. A
// control's rectangle is in its container's client pixels; the window's frame and the
// pointer are in screen pixels, the same pixels on both sides of every comparison.
class ControlHost
{
public:
    virtual ~ControlHost() = default;
    virtual Size client_size() const = 0;
    virtual Rect window_frame() const = 0; // frame and title bar included
    virtual Rect control_rect(std::string_view control) const = 0;
    virtual void set_control_rect(std::string_view control, Rect rect) = 0;
    virtual void set_content(std::string_view hypertext, std::string_view html) = 0;
    virtual void set_timer_period(std::string_view timer, int milliseconds) = 0;
    // Where the pointer is; none when there is none, or it is away from the window.
    virtual std::optional<Point> pointer() const = 0;
};

} // namespace parvelo
