/*
 * Hands out the compile-time preset table as a read-only span.
 */
#include "presets.h"

namespace parvelo {

std::span<const BoardPreset> board_presets()
{
    return board_preset_table;
}

} // namespace parvelo
