/*
 * Builds the media queries that choose between the window's arrangement and the hand's column, and
 * lists the hand's edit fields in order for a keypad's Enter key; enter_hint rebuilds that list on
 * each call and looks the control up in it.
 */
#include "arrangement.h"

#include "field_table.h"
#include "hand_layout.h"
#include "layout.h"
#include "text.h"

#include <algorithm>

namespace parvelo {

std::string window_screen_query()
{
    const std::string wide = "(min-width: " + integer_to_text(window_arrangement_min_width) + "px)";
    // The comma joins two queries, so the window arrangement applies from 920 px up with a fine
    // pointer or with none, and a coarse pointer never gets it.
    return wide + " and (pointer: fine), " + wide + " and (pointer: none)";
}

// A hundredth of a pixel below the window's width: a zoomed page's widths are fractional.
std::string hand_screen_query()
{
    return "(max-width: " + integer_to_text(window_arrangement_min_width - 1)
           + ".98px), (pointer: coarse)";
}

std::vector<std::string_view> hand_fields()
{
    std::vector<std::string_view> fields;
    for (const HandRow &row : hand_layout())
        for (const char *name : row.controls)
            if (name && find_control(name)->kind == Kind::Edit && !is_result_field(name))
                fields.emplace_back(name);
    return fields;
}

EnterHint enter_hint(std::string_view control)
{
    const std::vector<std::string_view> fields = hand_fields();
    const auto at = std::find(fields.begin(), fields.end(), control);
    if (at == fields.end())
        return EnterHint::None;
    // The field at the end of the list gets Done and any earlier field gets Next; a control absent
    // from the list gets None.
    return at + 1 == fields.end() ? EnterHint::Done : EnterHint::Next;
}

} // namespace parvelo
