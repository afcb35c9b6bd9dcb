/*
 * Runs the main window's start-up in two steps, prepare and then show, and passes changes of shape
 * and of the link bar's visibility on to the link bar's own code.
 */
#include "open_window.h"

#include "assets.h"
#include "events.h"
#include "frame.h"
#include "input.h"
#include "layout.h"
#include "link_bar.h"
#include "window_host.h"

namespace parvelo {

void prepare_main_window(WindowHost &window, const Capabilities &can)
{
    // Each row is visited once: it is hidden where shows_control says the front-end can't serve
    // it, and a picture gets the banner image.
    for (const ControlRow &row : window_layout()) {
        if (!shows_control(row.name, can))
            window.show_control(row.name, false);
        if (row.kind == Kind::Picture)
            window.set_picture(row.name, banner_jpeg());
    }
    raise_event(window, {}, Event::Created);
}

void show_main_window(WindowHost &window, const Capabilities &can)
{
    // Only a front-end that places its own window is centred; the others keep their position.
    if (can.moves_window) {
        const Size screen = window.screen_size();
        window.move_window(centred_position(screen.width, screen.height));
    }
    window.window_action(WindowAction::Show);
    // A window drawn before its program started may have been typed in by then: that field
    // keeps the focus.
    if (window.focused_control().empty())
        restore_focus(window, {});
}

void window_reshaped(WindowHost &window)
{
    fit_link_bar(window);
}

void link_bar_seen(WindowHost &window, bool in_sight)
{
    link_bar_in_sight(window, in_sight);
}

} // namespace parvelo
