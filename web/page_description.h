#pragma once

#include "hypertext.h"

#include <string>
#include <string_view>

namespace parvelo {

// What the page needs to build the window, as JSON: the title and outer size, every
// control of the layout table with its rectangle, text, colour, font and look, the tab
// order and the narrow layout's rows. The build writes it into the page, which reads it in
// one loop; it decides nothing.
std::string page_description();

// A hypertext view's content as the core has read it, for the page to draw: its lines of
// runs, each run's link index (-1: plain text), and which links have a target to open.
// Targets themselves stay in the core, which opens them.
std::string hypertext_description(const HyperDocument &document);

// `text` as a JSON string, quotes included; safe inside an HTML element's text, too.
std::string json_string(std::string_view text);

} // namespace parvelo
