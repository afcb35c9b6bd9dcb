#pragma once

#include "geometry.h"
#include "version.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

enum class Kind { Label, Edit, Button, GroupBox, Picture, Hypertext, Timer };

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

// What sets a control apart from the others of its kind.
enum class Look {
    Plain,
    Centred,   // an edit box whose text is centred
    Bordered,  // a hypertext view inside a thin sunken border
    Scrolling, // the hypertext view that is the link bar, moved at every scroll tick
    Separator  // a label whose row of hyphens draws a dashed line: a picture, not words
};

inline constexpr int default_colour = -1;

struct ControlRow
{
    Kind kind;
    const char *name;
    const char *container; // nullptr: the window's client area
    int left, top, width, height;
    const char *text;
    int colour = default_colour; // 0xRRGGBB
    StoredFont font = {};
    Look look = Look::Plain;
    const char *named_by = nullptr; // an edit box's: the label beside it that names it
};

// Every control of the main window, in creation order (later ones draw above).
std::span<const ControlRow> window_layout();

// The row of a control by name; nullptr for an unknown name.
const ControlRow *find_control(std::string_view name);

// The hypertext view of the usage notes (the link bar's is link_bar).
inline constexpr const char *notes_view = "简单超文本框2";

// The fixed tab order of the 37 tab-stop controls.
std::span<const char *const> tab_order();

inline constexpr const char *window_title = "Tolvenar Parvelo V" PARVELO_VERSION;
inline constexpr int window_outer_width = 916;
inline constexpr int window_outer_height = 491;
// The outer size holds a narrow tool-window frame: 3 px at each side, a 19 px title bar.
inline constexpr int frame_border = 3;
inline constexpr int title_bar_height = 19;
inline constexpr int client_width = window_outer_width - 2 * frame_border;
inline constexpr int client_height = window_outer_height - 2 * frame_border - title_bar_height;

// The outer rectangle of that frame around a client area at `client`.
constexpr Rect frame_around(Rect client)
{
    return {client.left - frame_border, client.top - frame_border - title_bar_height,
            client.width + 2 * frame_border, client.height + 2 * frame_border + title_bar_height};
}

// Where a front-end draws that frame itself (no window manager draws one): its parts, in
// the outer window's pixels. The title bar holds the title and a close button, and no
// maximise button: the window keeps its size.
enum class FramePart { Outside, Border, TitleBar, CloseButton, Client };
inline constexpr Rect close_button_rect
    = {window_outer_width - frame_border - 18, frame_border + 2, 16, 14};
FramePart frame_part_at(int x, int y);

// The title bar's colours, active and inactive: a gradient from left to right, and the title.
struct TitleBarColours
{
    int left, right, title; // 0xRRGGBB
};
inline constexpr TitleBarColours active_title_bar = {0x0a246a, 0xa6caf0, 0xffffff};
inline constexpr TitleBarColours inactive_title_bar = {0x808080, 0xc0c0c0, 0xd4d0c8};

// Top-left corner of a window of `outer` size centred on a screen of `screen` size:
// truncating division, also where the window is larger than the screen.
constexpr Point centred_position(int screen_width, int screen_height,
                                 int outer_width = window_outer_width,
                                 int outer_height = window_outer_height)
{
    return {(screen_width - outer_width) / 2, (screen_height - outer_height) / 2};
}

// A layout length at `dpi` dots per inch; the table is drawn at 96, rounding to nearest.
constexpr int scaled(int pixels, int dpi)
{
    const long long product = static_cast<long long>(pixels) * dpi;
    return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

// A length in pixels at `dpi` back in the table's 96-dpi pixels.
constexpr int unscaled(int pixels, int dpi)
{
    const long long product = static_cast<long long>(pixels) * 96;
    const long long half = dpi / 2;
    return static_cast<int>(product >= 0 ? (product + half) / dpi : -((-product + half) / dpi));
}

// A caption as the lines it is drawn in, split at each CR LF. A CR LF at its end leaves an
// empty last line, which counts when the caption is centred.
std::vector<std::string_view> caption_lines(std::string_view caption);

// What a screen reader says a control is: an edit box by the label that captions it, a
// caption without the line breaks that shape it, the banner by what it shows; nothing for
// a separator's row of hyphens, which only draws a line, nor for a hypertext view, whose
// content is read as its text.
std::string accessible_name(const ControlRow &row);

// The window rearranged for a narrow touch screen, top to bottom: rows of up to three
// controls side by side, a group box's row being its caption as a heading. It leaves out
// the timers, the separators (the headings part the sections) and the calculator button,
// which a web page can't serve.
struct HandRow
{
    std::array<const char *, 3> controls; // unused places are nullptr
};
std::span<const HandRow> hand_layout();
// The row of hand_layout() that the column's summary (the headline figures, and the way to
// hand the quote over) stands before: the first under the presets.
std::size_t hand_summary_row();

// The usage notes shown in 简单超文本框2, and the style sheet of both hypertext views.
extern const char *const usage_notes;
extern const char *const default_style_sheet;

} // namespace parvelo
