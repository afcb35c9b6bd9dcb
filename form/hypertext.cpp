/*
 * Models a hypertext view. The style sheet is scaled to the view's dpi and the parsed content is
 * laid out into boxes again whenever either one changes. The boxes then answer pointer questions:
 * which link is under a point, whether the hover changed, and what a press opens. Links are
 * indices into the document's targets, with -1 meaning none.
 */
#include "hypertext.h"

#include "frame.h"
#include "layout.h"
#include "link_scheme.h"
#include "style_sheet.h"

#include <algorithm>
#include <cmath>

namespace parvelo {

HypertextModel::HypertextModel(const TextMeasure &measure, bool bordered, int dpi)
    : measure(measure)
    , border(bordered)
    , dpi(dpi)
{
    // Reads an empty sheet and lays out an empty document, so the styles and boxes hold values
    // before any content arrives.
    set_style_sheet({});
}

HypertextModel::HypertextModel(const TextMeasure &measure, const ControlRow &row, int dpi)
    : HypertextModel(measure, row.look == Look::Bordered, dpi)
{
    set_style_sheet(default_style_sheet);
    set_content(row.text);
}

void HypertextModel::set_style_sheet(std::string_view style_sheet)
{
    sheet = style_sheet;
    styles = read_style_sheet(sheet);
    // Sizes are read at 96 dpi and scaled once here: at 144 dpi a 12 px body gives 12 × 144 + 48 =
    // 1776, which divided by 96 is 18 px.
    for (TextStyle *style : {&styles.body, &styles.link, &styles.hover})
        style->pixels = scaled(style->pixels, dpi);
    lay_out();
}

void HypertextModel::set_dpi(int dots_per_inch)
{
    dpi = dots_per_inch;
    // Rereads the kept sheet text so the sizes are scaled from their 96-dpi values, not again on
    // top of the previous dpi.
    set_style_sheet(std::string(sheet));
}

void HypertextModel::set_content(std::string_view content)
{
    doc = parse_hypertext(content);
    // The old document's link indices would name other targets, so no link stays hovered.
    hovered = -1;
    lay_out();
}

const TextStyle &HypertextModel::style_of(const HyperBox &box) const
{
    return box.link < 0 ? styles.body : box.link == hovered ? styles.hover : styles.link;
}

void HypertextModel::lay_out()
{
    laid_out.clear();
    // A browser's normal line height: a quarter more than the font size.
    const int line_height = static_cast<int>(std::ceil(styles.body.pixels * 1.25));
    // At 16 px the line height is ceil(20.0) = 20; with a font height of 18 and an ascent of 14,
    // the baseline is (20 − 18) / 2 + 14 = 15, which centres the font in the line.
    const int baseline
        = (line_height - measure.height(styles.body)) / 2 + measure.ascent(styles.body);
    // One pixel inside the client area, which the border insets by its own pixel.
    const int inset = border ? 2 : 1;
    int y = inset;
    for (const std::vector<HyperRun> &line : doc.lines) {
        int x = inset;
        for (const HyperRun &run : line) {
            // Link runs are measured in the link style and never in the hover style, and hovering
            // triggers no new layout, so a hovered label keeps its place.
            const int width = measure.width(run.text, run.link < 0 ? styles.body : styles.link);
            laid_out.push_back({x, y, width, line_height, y + baseline, run.link, run.text});
            x += width;
        }
        // Every line, an empty one included, moves the next line down by one line height.
        y += line_height;
    }
}

int HypertextModel::link_at(int x, int y) const
{
    for (const HyperBox &box : laid_out)
        if (box.link >= 0 && x >= box.left && x < box.left + box.width && y >= box.top
            && y < box.top + box.height)
            return box.link;
    return -1;
}

bool HypertextModel::set_hovered(int link)
{
    if (link == hovered)
        return false;
    hovered = link;
    return true;
}

bool HypertextModel::pointer_moved(int x, int y)
{
    return set_hovered(link_at(x, y));
}

bool HypertextModel::pointer_left()
{
    return set_hovered(-1);
}

bool HypertextModel::hand_at(int x, int y) const
{
    const int link = link_at(x, y);
    // A link without an href has an empty target: it can still be hovered, but it shows no
    // pointing hand.
    return link >= 0 && !doc.targets[static_cast<std::size_t>(link)].empty();
}

std::string HypertextModel::target_at(int x, int y) const
{
    const int link = link_at(x, y);
    return link >= 0 ? doc.targets[static_cast<std::size_t>(link)] : std::string();
}

bool target_opens(std::string_view target)
{
    if (target.empty() || target.front() == '-')
        return false;
    const std::string scheme = link_scheme(target);
    constexpr std::string_view refused[]
        = {"javascript", "vbscript", "data", "blob", "about", "file"};
    return std::find(std::begin(refused), std::end(refused), scheme) == std::end(refused);
}

Rect link_area(const std::vector<HyperBox> &boxes, int link)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const HyperBox &box : boxes) {
        // The value -1 matches no box, so it gives the empty {0, 0, 0, 0}, as does a link that is
        // drawn nowhere.
        if (box.link != link || link < 0)
            continue;
        left = any ? std::min(left, box.left) : box.left;
        top = any ? std::min(top, box.top) : box.top;
        right = any ? std::max(right, box.left + box.width) : box.left + box.width;
        bottom = any ? std::max(bottom, box.top + box.height) : box.top + box.height;
        any = true;
    }
    return {left, top, right - left, bottom - top};
}

} // namespace parvelo
