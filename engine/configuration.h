#pragma once

#include "board_type.h"
#include "fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace parvelo {

// The trade's rules of thumb a configuration is reckoned by, each of which a seller may set.
struct ConfigurationRules
{
    std::int64_t port_pixels = 650000;  // one gigabit port of a sending card
    int supply_spare_percent = 5;       // spare supplies, a share of those needed
    int card_spares = 1;                // spare receiving cards
    int average_power_thirds = 1;       // the average power, in thirds of the maximum
    int power_factor_thousandths = 900; // of switching supplies, for the three-phase current
    std::int64_t frame_g_per_m = 0;     // the frame's weight a metre; 0: not counted
};

// One line of the screen's configuration ("参考配置"), and whether the customer's quote
// carries it (the resolution, power and weight); the seller's view shows every line.
struct ConfigurationLine
{
    std::string label;
    std::string value;
    bool customer = false;
};

// The configuration of the screen an estimate just made with `type` (its boards read from
// the result fields as the estimate wrote them), a line for each figure whose facts are
// known: resolution, receiving cards, sending ports, power supplies, power, current, weight,
// the shortest comfortable viewing distance. A screen of no board, or of more than a
// million, gets none.
std::vector<ConfigurationLine> screen_configuration(const BoardType &type, const Fields &results,
                                                    const ConfigurationRules &rules = {});

// The roundings, each stated here once: a count of things is rounded up (a part of a card
// is a card); power to hundredths of a kilowatt and weight to tenths of a kilogram, a half
// up; a current up to tenths of an ampere (a breaker is chosen above it).
std::int64_t count_up(std::int64_t things, std::int64_t per_one);
std::string kilowatts(std::int64_t milliwatts);
std::string kilograms(std::int64_t grams);
std::string amperes_up(double amperes);

} // namespace parvelo
