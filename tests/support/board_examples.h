#pragma once

#include "board_type.h"

#include <string>

namespace parvelo::cases {

// The P2.5 board sellers sell today, as a seller types it: 320 x 160 mm, 128 x 64 pixels, no
// frame allowance (a cabinet's), 36 W, 0.5 kg, eight a supply and a receiving card.
inline BoardTexts p25_texts(const std::string &name = "P2.5", const std::string &price = "")
{
    BoardTexts texts
        = {{"name", name},      {"width", "320"}, {"height", "160"}, {"allowance", "0"},
           {"across", "128"},   {"down", "64"},   {"power", "36"},   {"weight", "0.5"},
           {"per-supply", "8"}, {"per-card", "8"}};
    if (!price.empty())
        texts.emplace_back("price", price);
    return texts;
}

} // namespace parvelo::cases
