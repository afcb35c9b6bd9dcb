#pragma once

#include "hypertext_content.h"

#include <string>
#include <string_view>

namespace parvelo {

// The window as the page first paints it, written by the build from the core's tables: one
// element per control, in the order the hand reads them, so that the page shows before its
// program has loaded and both its layouts come from the style sheet alone.
struct PageMarkup
{
    std::string style; // each control's place, colour and font, and the frame's sizes
    std::string body;  // the window, the figures, the quote's tools
};
PageMarkup page_markup();

// A hypertext view's content as the elements the page shows: lines of runs, each a text or
// a link's label, every text escaped. Targets stay in the core, which opens them.
std::string hypertext_markup(const HyperDocument &document);

// `text` escaped for an element's text or an attribute's quoted value.
std::string html_text(std::string_view text);

// `text` as a CSS string, quotes included, for a style element: a quote, a backslash, a line
// break or any control character, and '<' (which could end the element), by its code.
std::string css_string(std::string_view text);

} // namespace parvelo
