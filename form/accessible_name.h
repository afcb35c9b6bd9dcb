#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

struct ControlRow;

// A caption as the lines it is drawn in, split at each CR LF. A CR LF at its end leaves an
// empty last line, which counts when the caption is centred.
std::vector<std::string_view> caption_lines(std::string_view caption);

// What a screen reader says a control is: an edit box by the label that captions it, a
// caption without the line breaks that shape it, the banner by what it shows; nothing for
// a separator's row of hyphens, which only draws a line, nor for a hypertext view, whose
// content is read as its text.
std::string accessible_name(const ControlRow &row);

} // namespace parvelo
