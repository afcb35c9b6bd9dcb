#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace parvelo {

// The window rearranged for a narrow touch screen, top to bottom: rows of up to three
// controls side by side, a group box's row being its caption as a heading. It leaves out
// the timers, the separators (the headings part the sections) and the calculator button,
// which a web page can't serve.
struct HandRow
{
    std::array<const char *, 3> controls; // unused places are nullptr
};
std::span<const HandRow> hand_layout();
// The row of hand_layout() that the column's summary (the headline figures, and the way to
// hand the quote over) stands before: the first under the presets.
std::size_t hand_summary_row();

} // namespace parvelo
