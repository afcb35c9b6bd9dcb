#pragma once

namespace parvelo {

// A point: on the screen, or in the pixels of the window it is compared with.
struct Point
{
    int x, y;
    friend bool operator==(const Point &, const Point &) = default;
};

struct Size
{
    int width, height;
    friend bool operator==(const Size &, const Size &) = default;
};

// A rectangle: a control's in its container's client pixels, a window's on the screen.
struct Rect
{
    int left, top, width, height;
    friend bool operator==(const Rect &, const Rect &) = default;
};

} // namespace parvelo
