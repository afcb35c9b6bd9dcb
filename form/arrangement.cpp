#include "arrangement.h"

#include "field_table.h"
#include "layout.h"
#include "text.h"

namespace parvelo {

std::string window_screen_query()
{
    const std::string wide = "(min-width: " + integer_to_text(window_arrangement_min_width) + "px)";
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

} // namespace parvelo
