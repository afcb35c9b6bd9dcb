#pragma once

#include "fields.h"
#include "jpeg.h"
#include "link_bar.h"

#include <string>
#include <string_view>

namespace parvelo {

class Platform;

// The main window as the core sees it, whatever toolkit draws it: verbs by control kind,
// controls named as in the layout table. The front-end makes one native control per row
// of the table and does what is asked; every decision is the core's. Edit boxes are read
// and written through Fields, the rest through LinkBarHost and the verbs below.
class WindowHost : public Fields, public LinkBarHost
{
public:
    virtual Platform &platform() const = 0;

    // The window itself. Positions are of its frame's top-left corner on the screen.
    virtual Size screen_size() const = 0;
    virtual void move_window(Point top_left) = 0;
    virtual void show_window() = 0;
    // A close request: the window closes at once and, being the only one, ends the program.
    virtual void close_window() = 0;
    // The window system's own move, as if the title bar had been pressed.
    virtual void start_window_move() = 0;

    // A picture box's image.
    virtual void set_picture(std::string_view picture, const RgbImage &image) = 0;

    // The control that has the keyboard focus; empty when none of ours has it.
    virtual std::string focused_control() const = 0;
    // Whether a control is shown and enabled at this moment.
    virtual bool can_take_focus(std::string_view control) const = 0;
    virtual void focus_control(std::string_view control) = 0;
    // An edit box's whole text selected.
    virtual void select_all(std::string_view edit) = 0;
};

} // namespace parvelo
