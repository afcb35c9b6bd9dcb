/*
 * Reads a small subset of CSS: one rule per line, and only the body, a:link and a:hover selectors.
 * Each declaration in those rules sets a colour, an underline, a family list, boldness or a pixel
 * size on a TextStyle. read_style_sheet scans the sheet once per selector. Before its own pass,
 * each link style starts as a copy of the body style.
 */
#include "style_sheet.h"

#include "ascii.h"
#include "double_chars.h"

#include <array>
#include <charconv>
#include <cmath>

namespace parvelo {

using namespace ascii;

namespace {

struct NamedColour
{
    std::string_view name;
    std::uint32_t rgb;
};

// The sixteen basic colour names, matched without regard to case.
constexpr std::array<NamedColour, 16> named_colours = {{
    {"black", 0x000000},
    {"silver", 0xC0C0C0},
    {"gray", 0x808080},
    {"white", 0xFFFFFF},
    {"maroon", 0x800000},
    {"red", 0xFF0000},
    {"purple", 0x800080},
    {"fuchsia", 0xFF00FF},
    {"green", 0x008000},
    {"lime", 0x00FF00},
    {"olive", 0x808000},
    {"yellow", 0xFFFF00},
    {"navy", 0x000080},
    {"blue", 0x0000FF},
    {"teal", 0x008080},
    {"aqua", 0x00FFFF},
}};

// #rgb, #rrggbb or a basic colour name; anything else reads as black.
std::uint32_t css_colour(std::string_view value)
{
    if (!value.empty() && value.front() == '#') {
        std::uint32_t rgb = 0;
        const std::string_view hex = value.substr(1);
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
        // Input with something after the hex digits, or too many digits to fit, gives black rather
        // than a partial colour.
        if (error != std::errc() || end != hex.data() + hex.size())
            return 0;
        if (hex.size() == 6)
            return rgb;
        if (hex.size() == 3)
            return ((rgb >> 8) & 0xF) * 0x110000 + ((rgb >> 4) & 0xF) * 0x1100 + (rgb & 0xF) * 0x11;
        // A hex length other than 3 or 6 is black.
        return 0;
    }
    for (const NamedColour &c : named_colours)
        if (equal_nocase(value, c.name))
            return c.rgb;
    return 0;
}

std::vector<std::string> css_families(std::string_view value)
{
    std::vector<std::string> families;
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        // Only one enclosing pair of double quotes is stripped; single quotes are kept, and empty
        // entries are dropped. Thus `"宋体", Verdana` gives [宋体, Verdana].
        std::string_view part = trimmed(value.substr(0, comma));
        if (part.size() >= 2 && part.front() == '"' && part.back() == '"')
            part = part.substr(1, part.size() - 2);
        if (!part.empty())
            families.emplace_back(part);
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    return families;
}

// Applies "name:value; ..." to a style; sizes in pt become pixels at 96 dpi.
void apply_declarations(std::string_view declarations, TextStyle &style)
{
    while (!declarations.empty()) {
        const std::size_t semicolon = declarations.find(';');
        const std::string_view declaration = declarations.substr(0, semicolon);
        declarations.remove_prefix(semicolon == std::string_view::npos ? declarations.size()
                                                                       : semicolon + 1);
        const std::size_t colon = declaration.find(':');
        // A declaration without a colon, including the empty piece after a trailing semicolon, is
        // skipped.
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(declaration.substr(0, colon));
        const std::string_view value = trimmed(declaration.substr(colon + 1));
        // Property names are compared case-sensitively and unknown properties are ignored.
        if (name == "color") {
            style.colour = css_colour(value);
        } else if (name == "text-decoration") {
            // Any value but exactly "underline" clears it, so "none" switches underlining off.
            style.underline = value == "underline";
        } else if (name == "font-family") {
            style.families = css_families(value);
        } else if (name == "font-weight") {
            // Only the word "bold" sets boldness; "normal" and numeric weights clear it.
            style.bold = value == "bold";
        } else if (name == "font-size" && value.ends_with("pt")) {
            double points = 0;
            const char *end = value.data() + value.size() - 2;
            const auto result = double_from_chars(value.data(), end, points);
            // A size that rounds to no pixel at all is no size.
            const long pixels = result.ec == std::errc() && result.ptr == end && points < 1000
                                    ? std::lround(points * 96 / 72)
                                    : 0;
            if (pixels >= 1)
                style.pixels = static_cast<int>(pixels);
        }
    }
}

} // namespace

HyperStyles read_style_sheet(std::string_view sheet)
{
    HyperStyles styles;
    TextStyle *const targets[] = {&styles.body, &styles.link, &styles.hover};
    constexpr std::string_view selectors[] = {"body", "a:link", "a:hover"};

    // The links take what the body sets, then their own rules.
    for (int pass = 0; pass < 3; ++pass) {
        // Hover copies the finished body style, not the link style, so a:hover rules do not
        // inherit a:link ones.
        if (pass > 0)
            *targets[pass] = styles.body;
        std::string_view lines = sheet;
        while (!lines.empty()) {
            const std::size_t newline = lines.find('\n');
            const std::string_view line = lines.substr(0, newline);
            lines.remove_prefix(newline == std::string_view::npos ? lines.size() : newline + 1);
            const std::size_t open = line.find('{');
            const std::size_t close = line.rfind('}');
            // A rule spanning several lines is never matched, since both braces must sit on one
            // line.
            if (open == std::string_view::npos || close == std::string_view::npos || close < open)
                continue;
            // The selector must match the whole trimmed text before the brace, ignoring case, so a
            // grouped selector such as "a:link, a:visited" is not read.
            if (!equal_nocase(trimmed(line.substr(0, open)), selectors[pass]))
                continue;
            // Every matching line applies in turn, so later declarations override earlier ones.
            apply_declarations(line.substr(open + 1, close - open - 1), *targets[pass]);
        }
    }
    return styles;
}

// Of these rules read_style_sheet takes only body (12 px, black, 宋体 then Verdana) and the two link
// rules (blue, underlined only on hover); the trailing \r on each line sits outside the braces.
const char *const default_style_sheet
    = "body {font-size:9pt; color:black; font-family:\"宋体\", Verdana}\r\n"
      "p {font-size:9pt; color:black; font-family:\"宋体\", Verdana}\r\n"
      "h1 {font-size:14pt; color:black; font-family:\"宋体\", Verdana; font-weight:bold}\r\n"
      "h2 {font-size:13pt; color:#ff9900; font-family:\"宋体\", Verdana; font-weight:bold}\r\n"
      "h3 {font-size:12pt; color:#ff9900; font-family:\"宋体\", Arial; font-weight:bold}\r\n"
      "h4 {font-size:10pt; color:black; font-family:\"宋体\", Verdana; font-weight:bold}\r\n"
      "h5 {font-size:9pt; color:#ff9900; font-family:\"宋体\", Verdana; font-weight:bold}\r\n"
      "h6 {font-size:65%; color:#626262; font-family:\"宋体\", Verdana; font-weight:normal}\r\n"
      "pre {font-size:9pt; font-family:\"宋体\", \"Courier\"; background-color:#fbedbb}\r\n"
      "code {color:#990000; font-family:\"宋体\", Arial}\r\n"
      "a:link {text-decoration:none; color:blue}\r\n"
      "a:hover {text-decoration:underline; color:blue}\r\n"
      "sub {font-size:65%; vertical-align:bottom}\r\n"
      "sup {font-size:65%; vertical-align:top}\r\n"
      "big {font-size:125%}\r\n"
      "small {font-size:75%}\r\n"
      ".comment {color:green}\r\n";

} // namespace parvelo
