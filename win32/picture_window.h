#pragma once

#include "accessible.h"

#include <windows.h>

#include <vector>

namespace parvelo {
struct RgbImage;
}

namespace parvelo::win32 {

// The banner picture box: the picture from the top-left corner (at the window's scale),
// the face colour around it. Its press is the window's business.
class PictureWindow
{
public:
    PictureWindow(HWND parent, RECT rect, int dpi);
    PictureWindow(const PictureWindow &) = delete;
    PictureWindow &operator=(const PictureWindow &) = delete;

    HWND handle() const { return window; }
    void set_picture(const RgbImage &picture);
    bool has_picture() const { return !bits.empty(); }
    // What a screen reader is told of it: the window knows what it shows and does.
    void set_accessible(AccessibleFacts facts) { accessible = std::move(facts); }
    // Moved to a monitor of another scale: drawn again at `dpi`.
    void set_dpi(int new_dpi)
    {
        dpi = new_dpi;
        InvalidateRect(window, nullptr, TRUE);
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void paint(HWND target) const;

    BITMAPINFO info = {};
    std::vector<unsigned char> bits; // bottom-up BGR rows, each padded to 4 bytes
    int dpi;
    AccessibleFacts accessible;
    HWND window = nullptr;
};

} // namespace parvelo::win32
