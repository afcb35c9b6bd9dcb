#pragma once

namespace parvelo {

// A stored font is always "宋体"; pixels 0 means the default font for controls.
struct StoredFont
{
    int pixels = 0;
    bool bold = false;
};

// The default font for controls: SimSun at 12 px, as a Chinese Windows desktop draws them.
inline constexpr StoredFont default_control_font = {12, false};

// SimSun draws its small sizes from hand-made bitmaps, unsmoothed; the Song face that stands
// in for it has such bitmaps too, which are drawn only when the text is not smoothed. A font
// of `pixels` (as drawn, after scaling) is drawn so.
constexpr bool drawn_from_bitmaps(int pixels)
{
    return pixels == 12;
}

constexpr StoredFont font_of(StoredFont stored)
{
    return stored.pixels ? stored : default_control_font;
}

} // namespace parvelo
