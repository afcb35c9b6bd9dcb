#include "events.h"

#include "estimate.h"
#include "hypertext.h"
#include "layout.h"
#include "links.h"
#include "platform.h"
#include "presets.h"
#include "window_host.h"

#include <algorithm>
#include <array>

namespace parvelo {

namespace {

// What an event runs: the window, the name of the control that raised it and, for a
// pressed link, its target.
using Operation
    = void (*)(WindowHost &window, std::string_view control, std::string_view link_target);

struct EventBinding
{
    std::string_view control; // empty: the main window itself
    Event event = Event::Created;
    Operation operation = nullptr;
    bool starts_program = false; // what it does needs another program started
};

void run_preset(WindowHost &window, std::string_view button, std::string_view)
{
    if (const BoardPreset *preset = find_preset(button))
        compute_estimate(*preset, window);
}

// The window's link list is the one the program ships with.
void run_build_link_bar(WindowHost &window, std::string_view, std::string_view)
{
    build_link_bar(window, shipped_link_list());
}

void run_scroll_step(WindowHost &window, std::string_view, std::string_view)
{
    scroll_step(window);
}

void run_hover_check(WindowHost &window, std::string_view, std::string_view)
{
    hover_check(window);
}

void start_calculator(WindowHost &window, std::string_view, std::string_view)
{
    window.ask_system({SystemRequest::StartCalculator, {}});
}

void open_banner_page(WindowHost &window, std::string_view, std::string_view)
{
    window.ask_system({SystemRequest::OpenWebPage, banner_address});
}

void open_link(WindowHost &window, std::string_view, std::string_view target)
{
    window.ask_system({SystemRequest::OpenLink, std::string(target)});
}

// Every event the program handles; no other event has an operation. A click on each
// preset's button runs its preset: those rows are the preset table's.
constexpr EventBinding fixed_bindings[] = {
    {"", Event::Created, run_build_link_bar},
    {calculator_button, Event::Clicked, start_calculator, true},
    {banner_picture, Event::LeftPress, open_banner_page},
    {link_bar, Event::LinkPressed, open_link},
    {notes_view, Event::LinkPressed, open_link},
    {scroll_timer, Event::Tick, run_scroll_step},
    {hover_timer, Event::Tick, run_hover_check},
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

bool raise_event(WindowHost &window, std::string_view control, Event event,
                 std::string_view link_target)
{
    bool bound = false;
    for (const EventBinding &b : bindings) {
        if (b.event == event && b.control == control) {
            b.operation(window, control, link_target);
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

void press_link(WindowHost &window, std::string_view hypertext, const HyperDocument &document,
                int link)
{
    if (link < 0 || static_cast<std::size_t>(link) >= document.targets.size())
        return;
    if (const std::string &target = document.targets[static_cast<std::size_t>(link)];
        target_opens(target))
        raise_event(window, hypertext, Event::LinkPressed, target);
}

} // namespace parvelo
