#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

struct TextStyle
{
    std::vector<std::string> families; // as the sheet names them, first choice first
    int pixels = 12;                   // character height at 96 dpi
    bool bold = false;
    std::uint32_t colour = 0x000000; // 0xRRGGBB
    bool underline = false;
};

struct HyperStyles
{
    TextStyle body;
    TextStyle link;  // a:link
    TextStyle hover; // a:hover
};

// The body, a:link and a:hover rules of a style sheet; the links inherit from the body.
HyperStyles read_style_sheet(std::string_view sheet);

// The style sheet of both hypertext views.
extern const char *const default_style_sheet;

} // namespace parvelo
