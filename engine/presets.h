#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace parvelo {

// One board/frame combination. Board sizes follow the board type, the allowance the
// frame profile; the caption is only shown, never parsed.
struct BoardPreset
{
    std::string_view button;
    std::string_view caption;
    std::string_view board_type;
    std::string_view frame_profile;
    double board_width;     // metres, along the screen length
    double board_height;    // metres
    double frame_allowance; // metres, added once to each screen dimension
};

// The fifteen presets; their captions are the preset buttons' captions, written here once.
inline constexpr std::array<BoardPreset, 15> board_preset_table{{
    {"按钮1", "P10 4090边框", "P10", "4090", 0.32, 0.16, 0.08},
    {"按钮2", "P10 3590边框", "P10", "3590", 0.32, 0.16, 0.07},
    {"按钮3", "P10 4590边框", "P10", "4590", 0.32, 0.16, 0.09},
    {"按钮4", "5.0 4090边框", "5.0", "4090", 0.488, 0.244, 0.08},
    {"按钮5", "5.0 4590边框", "5.0", "4590", 0.488, 0.244, 0.09},
    {"按钮6", "5.0 3590边框", "5.0", "3590", 0.488, 0.244, 0.07},
    {"按钮7", "3.75 4090边框", "3.75", "4090", 0.304, 0.152, 0.08},
    {"按钮8", "3.75 4590边框", "3.75", "4590", 0.304, 0.152, 0.09},
    {"按钮9", "3.75 3590边框", "3.75", "3590", 0.304, 0.152, 0.07},
    {"按钮11", "P12.5 4090边框", "P12.5", "4090", 0.4, 0.2, 0.08},
    // The blank before 边框 is part of this caption.
    {"按钮12", "P12.5 4590 边框", "P12.5", "4590", 0.4, 0.2, 0.09},
    {"按钮13", "P12.5 3590边框", "P12.5", "3590", 0.4, 0.2, 0.07},
    {"按钮14", "P16 4090边框", "P16", "4090", 0.256, 0.128, 0.08},
    {"按钮15", "P16 4590边框", "P16", "4590", 0.256, 0.128, 0.09},
    {"按钮16", "P16 3590边框", "P16", "3590", 0.256, 0.128, 0.07},
}};
static_assert(std::none_of(std::begin(board_preset_table), std::end(board_preset_table),
                           [](const BoardPreset &p) { return p.button.empty(); }),
              "every preset written");

std::span<const BoardPreset> board_presets();

// nullptr when the button applies no preset (按钮10 starts the calculator).
constexpr const BoardPreset *find_preset(std::string_view button)
{
    for (const BoardPreset &preset : board_preset_table)
        if (preset.button == button)
            return &preset;
    return nullptr;
}

// A preset button's caption, for tables built at compile time, where an unknown button
// does not compile.
constexpr const char *preset_caption(std::string_view button)
{
    return find_preset(button)->caption.data();
}

} // namespace parvelo
