#pragma once

#include "stored_font.h"

#include <span>
#include <string_view>

namespace parvelo {

enum class Kind { Label, Edit, Button, GroupBox, Picture, Hypertext, Timer };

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

// The hypertext view of the usage notes (the link bar's is link_bar, its timers scroll_timer
// and hover_timer; the calculator's button is calculator_button).
inline constexpr const char *notes_view = "简单超文本框2";
// The banner, whose press opens its web page.
inline constexpr const char *banner_picture = "图片框1";

// The fixed tab order of the 37 tab-stop controls.
std::span<const char *const> tab_order();

// The usage notes shown in 简单超文本框2.
extern const char *const usage_notes;

} // namespace parvelo
