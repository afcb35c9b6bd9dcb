#pragma once

#include "capabilities.h"

namespace parvelo {

class WindowHost;

// Start-up, once the front-end has made one native control for each row of the layout
// table, the window still hidden: the core hides what the front-end can't serve (as `can`
// says), fills in the banner's picture, then raises the created event, which builds the
// link bar and starts both timers.
void prepare_main_window(WindowHost &window, const Capabilities &can = desktop_capabilities);

// Then: the window centred on the screen (where the front-end places its window), shown,
// and the focus on the first control of the tab order that can take it, unless one of the
// window's controls has it already.
void show_main_window(WindowHost &window, const Capabilities &can = desktop_capabilities);

// The client area changed its shape (a page between its layouts): what the core placed by
// it follows.
void window_reshaped(WindowHost &window);

// Whether the link bar can be seen (scrolled to, the window not hidden): out of sight it
// does not tick.
void link_bar_seen(WindowHost &window, bool in_sight);

} // namespace parvelo
