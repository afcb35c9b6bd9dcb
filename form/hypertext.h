#pragma once

#include "geometry.h"
#include "hypertext_content.h"
#include "style_sheet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

struct ControlRow;

// Text measurement in the front-end's fonts, in the view's own pixels.
class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    virtual int width(std::string_view text, const TextStyle &style) const = 0;
    virtual int ascent(const TextStyle &style) const = 0;
    virtual int height(const TextStyle &style) const = 0; // ascent + descent
};

// One run where it is drawn, in the view's pixels; `baseline` is the text's y.
struct HyperBox
{
    int left, top, width, height;
    int baseline;
    int link;
    std::string text;
};

// A hypertext view as every front-end shows it: the content laid out without wrapping
// from one pixel inside the client area, the hovered link, and what a press opens.
class HypertextModel
{
public:
    // `dpi` scales the sheet's sizes; `bordered` insets the client area by the thin
    // sunken border's one pixel.
    HypertextModel(const TextMeasure &measure, bool bordered, int dpi = 96);
    // The view of a row of the layout table: its border as the row says, the window's
    // style sheet and the row's content.
    HypertextModel(const TextMeasure &measure, const ControlRow &row, int dpi = 96);

    void set_style_sheet(std::string_view sheet);
    void set_content(std::string_view content);
    // The view now shows on a screen of another scale: the same content, laid out anew.
    void set_dpi(int dots_per_inch);

    const HyperDocument &document() const { return doc; }
    const std::vector<HyperBox> &boxes() const { return laid_out; }
    // The style a box is drawn in, at the view's dpi.
    const TextStyle &style_of(const HyperBox &box) const;
    bool bordered() const { return border; }
    int hovered_link() const { return hovered; }

    // The link whose drawn label holds (x, y) in view pixels, or -1.
    int link_at(int x, int y) const;
    // The pointer moved to (x, y), or left the view: true when the view must repaint.
    bool pointer_moved(int x, int y);
    bool pointer_left();
    // Over a link with a non-empty target the pointer is a pointing hand.
    bool hand_at(int x, int y) const;
    // What a left press at (x, y) opens: the link's target, or empty for nothing.
    std::string target_at(int x, int y) const;

private:
    void lay_out();
    bool set_hovered(int link);

    const TextMeasure &measure;
    bool border;
    int dpi;
    std::string sheet;
    HyperStyles styles;
    HyperDocument doc;
    std::vector<HyperBox> laid_out;
    int hovered = -1;
};

// Where link `link` is drawn: the rectangle around all its boxes; empty for none.
Rect link_area(const std::vector<HyperBox> &boxes, int link);

// Whether a link's target is handed on when pressed: not when it is empty, would read as a
// command-line option (a leading '-'), or would run as a script or be a document made of
// the address itself (javascript:, vbscript:, data:, blob:, about:, file:), however a
// browser would read its scheme.
bool target_opens(std::string_view target);

} // namespace parvelo
