/*
 * Fixed, ordered lists of program names, each returned as a span over a constexpr array that lasts
 * the whole run.
 */
#include "launch_table.h"

#include <array>

namespace parvelo {

namespace {

constexpr std::array<std::string_view, 6> calculator_programs
    = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};

// Tried in this order, so a browser runs only after the opener fails.
constexpr std::array<std::string_view, 3> openers
    = {"xdg-open", "x-www-browser", "sensible-browser"};

} // namespace

std::span<const std::string_view> calculators()
{
    return calculator_programs;
}

std::span<const std::string_view> address_openers()
{
    return openers;
}

} // namespace parvelo
