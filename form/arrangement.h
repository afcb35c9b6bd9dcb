#pragma once

#include "capabilities.h"

#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// The window's two arrangements: the desktop window as the layout table places it, and the
// hand's column (hand_layout) for a narrow or touch screen. A page gets the window from
// this width up, with a fine pointer or none; the hand's column below it or by touch.
inline constexpr int window_arrangement_min_width = 920;

// The media queries that pick each, as a style sheet and a script write them: one is true
// exactly where the other is false.
std::string window_screen_query();
std::string hand_screen_query();

// What follows a preset's estimate besides its figures and the quote held: the prices typed
// are kept on a device that keeps data, to be there next time; figures out of sight below
// the presets (the hand's column) are brought into sight.
struct AfterEstimate
{
    bool keep_prices = false;
    bool bring_into_sight = false;
};
constexpr AfterEstimate after_estimate(const Capabilities &can)
{
    return {can.keeps_data, can.hand_layout};
}

// The edit boxes typed in, in the hand's order, top to bottom: Enter in one goes on to the
// next, and leaves the last.
std::vector<std::string_view> hand_fields();

// What a touch keypad's Enter key says in a field of the hand's column: it goes on to the
// next field, or is done in the last; nothing in a control that is no field of it.
enum class EnterHint { None, Next, Done };
EnterHint enter_hint(std::string_view control);

} // namespace parvelo
