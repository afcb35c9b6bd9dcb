#pragma once

namespace parvelo {

// A point: on the screen, or in the pixels of the window it is compared with.
struct Point
{
    int x, y;
};

struct Size
{
    int width, height;
};

// A rectangle: a control's in its container's client pixels, a window's on the screen.
struct Rect
{
    int left, top, width, height;
};

} // namespace parvelo
