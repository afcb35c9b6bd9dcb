#include "events.h"

#include "estimate.h"
#include "links.h"
#include "platform.h"
#include "presets.h"
#include "window_host.h"

#include <algorithm>
#include <array>

namespace parvelo {

namespace {

// What an event runs: the window and the name of the control that raised it.
using Operation = void (*)(WindowHost &window, std::string_view control);

struct EventBinding
{
    std::string_view control; // empty: the main window itself
    Event event = Event::Created;
    Operation operation = nullptr;
    bool starts_program = false; // what it does needs another program started
};

void run_preset(WindowHost &window, std::string_view button)
{
    if (const BoardPreset *preset = find_preset(button))
        compute_estimate(*preset, window);
}

// The window's link list is the one the program ships with.
void run_build_link_bar(WindowHost &window, std::string_view)
{
    build_link_bar(window, shipped_link_list());
}

void run_scroll_step(WindowHost &window, std::string_view)
{
    scroll_step(window);
}

void run_hover_check(WindowHost &window, std::string_view)
{
    hover_check(window);
}

// Every event the program handles; no other event has an operation. A click on each
// preset's button runs its preset: those rows are the preset table's.
constexpr EventBinding fixed_bindings[] = {
    {"", Event::Created, run_build_link_bar},
    {calculator_button, Event::Clicked, launch_calculator, true},
    {"图片框1", Event::LeftPress, open_banner_page},
    {"时钟1", Event::Tick, run_scroll_step},
    {"时钟2", Event::Tick, run_hover_check},
};
constexpr auto bindings = [] {
    std::array<EventBinding, std::size(fixed_bindings) + board_preset_table.size()> all{};
    std::size_t i = 0;
    for (const EventBinding &b : fixed_bindings)
        all[i++] = b;
    for (const BoardPreset &preset : board_preset_table)
        all[i++] = {preset.button, Event::Clicked, run_preset};
    return all;
}();

static_assert(std::all_of(std::begin(bindings), std::end(bindings),
                          [](const EventBinding &b) { return b.operation; }),
              "every row of the event table written");

} // namespace

bool raise_event(WindowHost &window, std::string_view control, Event event)
{
    bool bound = false;
    for (const EventBinding &b : bindings) {
        if (b.event == event && b.control == control) {
            b.operation(window, control);
            bound = true;
        }
    }
    return bound;
}

bool shows_control(std::string_view control, const Capabilities &can)
{
    for (const EventBinding &b : bindings)
        if (b.control == control && b.starts_program && !can.starts_programs)
            return false;
    return true;
}

void launch_calculator(WindowHost &window, std::string_view)
{
    window.platform().start_calculator();
}

void open_banner_page(WindowHost &window, std::string_view)
{
    window.platform().open_web_page(banner_address);
}

} // namespace parvelo
