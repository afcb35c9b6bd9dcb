/*
 * Classifies a point in the outer window's pixels with half-open rectangle tests, made in order so
 * that the close button wins over the title bar around it.
 */
#include "frame.h"

namespace parvelo {

FramePart frame_part_at(int x, int y)
{
    const auto inside = [x, y](Rect r) {
        return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
    };
    if (!inside({0, 0, window_outer_width, window_outer_height}))
        return FramePart::Outside;
    if (inside(close_button_rect))
        return FramePart::CloseButton;
    if (inside({frame_border, frame_border, client_width, title_bar_height}))
        return FramePart::TitleBar;
    if (inside({frame_border, frame_border + title_bar_height, client_width, client_height}))
        return FramePart::Client;
    // What remains is the 3 px frame edge.
    return FramePart::Border;
}

} // namespace parvelo
