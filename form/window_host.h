#pragma once

#include "fields.h"
#include "link_bar.h"
#include "platform.h"

#include <span>
#include <string>
#include <string_view>

namespace parvelo {

// The main window as the core sees it, whatever toolkit draws it: verbs by control kind,
// controls named as in the layout table. The front-end makes one native control per row
// of the table and does what is asked; every decision is the core's. Edit boxes are read
// and written through Fields, the rest through ControlHost and the verbs below.
enum class WindowAction {
    Show,
    // A close request: the window closes at once and, being the only one, ends the program.
    Close,
    // The window system's own move, as if the title bar had been pressed.
    StartMove,
};

class WindowHost : public Fields, public ControlHost
{
public:
    // What the program asks of the system (a program started, a page or a link opened),
    // passed on to the front-end's Platform (carry_out); whether something was started.
    virtual bool ask_system(const SystemRequest &request) = 0;

    // The window itself. Positions are of its frame's top-left corner on the screen.
    virtual Size screen_size() const = 0;
    virtual void move_window(Point top_left) = 0;
    virtual void window_action(WindowAction action) = 0;

    // A picture box's image, as the JPEG it is stored as: a desktop decodes it with libjpeg
    // (decode_jpeg, of parvelo_jpeg), a browser itself.
    virtual void set_picture(std::string_view picture, std::span<const unsigned char> jpeg) = 0;

    // A control shown or hidden: asked where the front-end can't serve what it is for.
    virtual void show_control(std::string_view control, bool shown) = 0;

    // The control that has the keyboard focus; empty when none of ours has it.
    virtual std::string focused_control() const = 0;
    // Whether a control is shown and enabled at this moment.
    virtual bool can_take_focus(std::string_view control) const = 0;
    // The focus to `control`; with `select_text`, an edit box's whole text selected too.
    // None named: the focus leaves the window's controls (asked in the hand's column only).
    virtual void focus_control(std::string_view control, bool select_text) = 0;
};

} // namespace parvelo
