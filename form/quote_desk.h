#pragma once

#include "quote.h"

#include <optional>
#include <string_view>

namespace parvelo {

class WindowHost;

// What a seller can hand over: the estimate the last preset press computed, held as it was,
// and whether the inputs still read as it read them. A quote is made of the held estimate
// alone, and only while it is current, so that no quote pairs new inputs with old figures.
class QuoteDesk
{
public:
    enum class State { None, Current, Stale };

    // A click, run through the window's event table. True when it was a preset's: its
    // estimate is now the one held.
    bool click(WindowHost &window, std::string_view control);

    State state(const Fields &fields) const;
    // The held estimate while it is current; nothing otherwise.
    const HeldEstimate *current(const Fields &fields) const;

private:
    std::optional<HeldEstimate> held;
};

} // namespace parvelo
