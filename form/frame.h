#pragma once

#include "geometry.h"
#include "version.h"

namespace parvelo {

// The main window's own frame: its title and outer size, the narrow tool-window frame around
// the client area, its title bar's colours, and where it stands on a screen of any scale.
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

} // namespace parvelo
