#pragma once

#include "capabilities.h"
#include "hypertext.h"

#include <string>
#include <string_view>

namespace parvelo {

// What a web page can do: no program can be started from it.
inline constexpr Capabilities page_capabilities = {.starts_programs = false};

// What the page needs to build the window, as JSON: the title and outer size, every
// control of the layout table with its rectangle, text, colour, font, look, spoken name and
// whether it is shown, the tab order, the narrow layout's rows, the keys by name and the
// engine's fields. The build writes it into the
// page, which reads it in one loop; it decides nothing.
std::string page_description();

// A hypertext view's content as the core has read it, for the page to draw: its lines of
// runs, each run's link index (-1: plain text), and which links have a target to open.
// Targets themselves stay in the core, which opens them.
std::string hypertext_description(const HyperDocument &document);

// `text` as a JSON string, quotes included; safe inside an HTML element's text, too.
std::string json_string(std::string_view text);

} // namespace parvelo
