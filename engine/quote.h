#pragma once

#include "fields.h"
#include "presets.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parvelo {

// A quote as a link carries it: the preset and the inputs, so that the same link shows the
// same estimate on any phone. "preset=P10-4090&length=5&height=2&…", each input as the
// estimate reads it.
struct QuoteLink
{
    const BoardPreset *preset = nullptr;                          // none in the link
    std::vector<std::pair<std::string_view, std::string>> inputs; // field key, its text
};

// The link's text for the inputs as they stand and the preset just applied; an input left
// empty, or one no link may carry, is left out.
std::string write_quote_link(const Fields &fields, const BoardPreset &preset);

// What a link holds that may be used, part by part: a part too long, of a name it does not
// know, named twice, or with a value that is not a plain number of at most nine whole
// digits, is ignored; so is all of a link longer than any quote. Nothing is decoded.
QuoteLink read_quote_link(std::string_view link);

// The quote as plain text, one line each: the preset, every input and every result with
// its unit, and `date`.
std::string quote_text(const Fields &fields, const BoardPreset &preset, std::string_view date);

// A preset's name in a link: "P10-4090".
std::string preset_link_name(const BoardPreset &preset);

} // namespace parvelo
