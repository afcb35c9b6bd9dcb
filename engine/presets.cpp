#include "presets.h"

namespace parvelo {

std::span<const BoardPreset> board_presets()
{
    return board_preset_table;
}

const BoardPreset *find_preset(std::string_view button)
{
    for (const BoardPreset &preset : board_preset_table)
        if (preset.button == button)
            return &preset;
    return nullptr;
}

} // namespace parvelo
