#pragma once

#include "accessible.h"
#include "fonts.h"
#include "hypertext.h"

#include <windows.h>

#include <functional>
#include <string_view>

namespace parvelo {
class Platform;
struct ControlRow;
} // namespace parvelo

namespace parvelo::win32 {

// A hypertext view as a child window: GDI draws the core's model into an off-screen
// bitmap and puts it on the screen in one step; the pointer goes to the model.
class HypertextWindow
{
public:
    // Told of a press on a link (its number in the view's document), whatever its target.
    using LinkPressed = std::function<void(const HyperDocument &document, int link)>;

    // The view of a row of the layout table.
    HypertextWindow(HWND parent, RECT rect, const ControlRow &row, LinkPressed pressed, int dpi);
    ~HypertextWindow();
    HypertextWindow(const HypertextWindow &) = delete;
    HypertextWindow &operator=(const HypertextWindow &) = delete;

    HWND handle() const { return window; }
    const HypertextModel &model() const { return view; }
    void set_content(std::string_view content);
    // Moved to a monitor of another scale: laid out and drawn again at `dpi`.
    void set_dpi(int dpi);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    void paint();
    void render(HDC screen, int width, int height);
    void pointer_moved(int x, int y);
    void changed();

    AccessibleFacts accessible_facts() const;

    GdiTextMeasure measure;
    HypertextModel view;
    LinkPressed pressed;
    HWND window = nullptr;
    bool tracking = false; // asked to hear when the pointer leaves
    // The whole view, drawn once and copied to the screen as often as it is exposed:
    // a moving link bar only brings its picture along.
    MemoryDc picture;
    Bitmap picture_bits;
    SIZE picture_size = {};
    bool stale = true;
};

} // namespace parvelo::win32
