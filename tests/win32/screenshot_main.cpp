// Writes the Win32 main window as a BMP, as the screen shows it (run under Wine and Xvfb):
//   parvelo_win32_screenshot <file.bmp> [--example] [--ticks N] [--dpi D]
// --example types worked example 1 and presses 按钮1; --ticks lets the link bar scroll N
// ticks first.
#include "main_window.h"
#include "message_loop.h"
#include "null_platform.h"
#include "open_window.h"
#include "platform.h"
#include "startup.h"
#include "wide.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace parvelo;
using namespace parvelo::win32;

namespace {

// Copies the window's screen rectangle from the screen DC, including anything drawn over it, into
// a 24-bit DIB section. It then writes the file header, the info header and the pixel rows to
// path. It returns false if the file cannot be opened or closed.
bool write_bmp(const char *path, HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const WindowDc screen(nullptr);
    const MemoryDc dc(CreateCompatibleDC(screen));
    BITMAPINFO info = {};
    // A positive height makes the DIB bottom-up, the row order a BMP file stores.
    info.bmiHeader = {sizeof info.bmiHeader, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    const Bitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        const Selection canvas(dc.get(), bitmap.get());
        // The copy runs inside the Selection's scope, which ends before the bits are written out.
        BitBlt(dc.get(), 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    }
    // Rows are padded to 4 bytes. For example, a width of 915 gives 2745 bytes, rounded to 2748.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD size = stride * static_cast<DWORD>(height);
    // The pixel data starts right after the two headers: 14 + 40 = 54 bytes.
    BITMAPFILEHEADER file
        = {0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info.bmiHeader + size), 0,
           0, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info.bmiHeader)};
    FILE *out = std::fopen(path, "wb");
    if (!out)
        return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(bits, 1, size, out);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: parvelo_win32_screenshot <file.bmp> [--example] [--ticks N] [--dpi D]\n");
        return 2;
    }
    int ticks = 0, dpi = 96;
    bool example = false;
    // Unknown arguments are ignored, as is --ticks or --dpi given last without a value. A
    // non-numeric value reads as 0.
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--example"))
            example = true;
        else if (!std::strcmp(argv[i], "--ticks") && i + 1 < argc)
            ticks = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--dpi") && i + 1 < argc)
            dpi = std::atoi(argv[++i]);
    }
    null::NullPlatform desktop;
    const auto window = create_main_window(desktop, dpi);
    show_main_window(*window);
    SetForegroundWindow(window->handle());
    if (example) {
        const char *inputs[][2]
            = {{"长", "5"},        {"高", "2"},        {"板单价", "60"},    {"控制卡", "300"},
               {"电源单价", "80"}, {"边框单价", "10"}, {"其它费用", "200"}, {"报价", "3000"}};
        for (const auto &[name, text] : inputs)
            SetWindowTextW(window->control(name), widen(text).c_str());
        SendMessageW(window->control("按钮1"), BM_CLICK, 0, 0);
    }
    // This waits until the bar has moved left by 5 px per requested tick, in core pixels, for at
    // most 60 s. With no --ticks the condition holds at once. The result is ignored, so the
    // screenshot is taken either way.
    const int start = window->control_rect(link_bar).left;
    pump_until(
        *window, [&] { return window->control_rect(link_bar).left <= start - 5 * ticks; }, 60000);
    // Let every control finish painting.
    pump_until(
        *window, [] { return false; }, 300);
    return write_bmp(argv[1], window->handle()) ? 0 : 1;
}
