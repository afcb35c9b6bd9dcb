#include "quote_desk.h"

#include "events.h"
#include "window_host.h"

namespace parvelo {

bool QuoteDesk::click(WindowHost &window, std::string_view control)
{
    raise_event(window, control, Event::Clicked);
    const BoardPreset *preset = find_preset(control);
    if (!preset)
        return false;
    held = hold_estimate(*preset, window);
    return true;
}

QuoteDesk::State QuoteDesk::state(const Fields &fields) const
{
    if (!held)
        return State::None;
    return inputs_unchanged(*held, fields) ? State::Current : State::Stale;
}

const HeldEstimate *QuoteDesk::current(const Fields &fields) const
{
    return state(fields) == State::Current ? &*held : nullptr;
}

} // namespace parvelo
