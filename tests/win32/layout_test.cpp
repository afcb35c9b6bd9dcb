/*
 * Checks the Win32 main window built from the shared layout table, at 96 and 144 dpi. It looks at
 * each row's native control: its parent, its place scaled from the table's 96-dpi pixels, its
 * font, styles and colours. It also checks the frame's size, centring and styles, and how a
 * caption ending in a line break is drawn. The parameterised fixture opens the window at its
 * parameter in SetUp, and at_dpi turns table numbers into device pixels through scaled. The
 * rescale test sends WM_DPICHANGED to the open window and compares it, control by control, with a
 * second window created at 144 dpi.
 */
#include "frame.h"
#include "hypertext_window.h"
#include "layout.h"
#include "picture_window.h"
#include "window_fixture.h"

#include <algorithm>
#include <utility>

using namespace parvelo;
using namespace parvelo::win32;
using namespace parvelo::win32::testing;

namespace {

// Reads back the LOGFONTW of whatever font handle the control returns for WM_GETFONT. If
// GetObjectW cannot fill it, the caller sees the zeroed structure.
LOGFONTW font_of(HWND control)
{
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

// The test parameter is the dpi the window is opened at; the instantiation below uses 96 and 144.
class Win32Layout : public WindowTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override { open(GetParam()); }
    int at_dpi(int pixels) const { return scaled(pixels, GetParam()); }
};

// Every non-timer row must exist with its name, its parent and its scaled place, size, visibility,
// font and styles. Timer rows must make no window, so the final count of 69 covers only the rows
// that became controls.
TEST_P(Win32Layout, EveryRowIsANativeControlInItsPlace)
{
    int made = 0;
    for (const ControlRow &row : window_layout()) {
        SCOPED_TRACE(row.name);
        const HWND w = control(row.name);
        if (row.kind == Kind::Timer) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        ASSERT_NE(w, nullptr);
        ++made;
        EXPECT_EQ(window->name_of(w), row.name);
        // A row with a container is a child of that container's window; any other row is a direct
        // child of the main window.
        EXPECT_EQ(GetParent(w), row.container ? control(row.container) : window->handle());
        const RECT r = placement(w);
        // This skips every later check for the link bar, not only its place, because the created
        // event moves it.
        if (row.name == link_bar)
            continue; // placed by the created event
        EXPECT_EQ(r.left, at_dpi(row.left));
        EXPECT_EQ(r.top, at_dpi(row.top));
        EXPECT_EQ(r.right - r.left, at_dpi(row.width));
        EXPECT_EQ(r.bottom - r.top, at_dpi(row.height));
        EXPECT_TRUE(IsWindowVisible(w));
        if (row.kind != Kind::Hypertext && row.kind != Kind::Picture) {
            const LOGFONTW font = font_of(w);
            // A row with font.pixels zero gets the default of 12 px. lfHeight is negative because
            // LOGFONT then gives the character height rather than the cell height.
            const int pixels = at_dpi(row.font.pixels ? row.font.pixels : 12);
            EXPECT_EQ(font.lfHeight, -pixels);
            EXPECT_EQ(font.lfWeight, row.font.bold ? FW_BOLD : FW_NORMAL);
            EXPECT_EQ(narrow(font.lfFaceName), "宋体");
            // 12 px from the face's bitmaps, unsmoothed, as SimSun draws it; larger smoothed.
            EXPECT_EQ(font.lfQuality, pixels == 12 ? NONANTIALIASED_QUALITY : PROOF_QUALITY);
        }
        const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
        // Only edits, buttons and hypertext views are reached by Tab; every other kind must lack
        // WS_TABSTOP.
        const bool tab_stop
            = row.kind == Kind::Edit || row.kind == Kind::Button || row.kind == Kind::Hypertext;
        EXPECT_EQ((style & WS_TABSTOP) != 0, tab_stop);
        if (row.kind == Kind::Edit) {
            EXPECT_EQ((style & ES_CENTER) != 0, row.look == Look::Centred);
            EXPECT_TRUE(style & ES_AUTOHSCROLL);
            EXPECT_TRUE(GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
            EXPECT_EQ(SendMessageW(w, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE); // no limit
        }
    }
    EXPECT_EQ(made, 69);
    // The link bar, as the created event placed it.
    EXPECT_EQ(placement(control("简单超文本框1")).top, at_dpi(window->client_size().height - 20));
}

// The title is the fixed text joined at compile time with the PARVELO_VERSION string literal.
TEST_P(Win32Layout, TheWindowItself)
{
    const HWND main = window->handle();
    EXPECT_EQ(narrow([&] {
                  wchar_t title[64] = {};
                  GetWindowTextW(main, title, 64);
                  return std::wstring(title);
              }()),
              "Tolvenar Parvelo V" PARVELO_VERSION);
    RECT outer = {};
    GetWindowRect(main, &outer);
    EXPECT_EQ(outer.right - outer.left, at_dpi(916));
    EXPECT_EQ(outer.bottom - outer.top, at_dpi(491));
    // Centred on the primary screen, quotients truncated. The core centres in 96-dpi
    // pixels: at another scale the rounding to and from them may move it by a pixel.
    const int slack = GetParam() == 96 ? 0 : 1;
    // Example at 96 dpi on a 1920-pixel-wide screen: (1920 - 916) / 2 = 502.
    EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXSCREEN) - at_dpi(916)) / 2, slack);
    EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYSCREEN) - at_dpi(491)) / 2, slack);

    const LONG_PTR style = GetWindowLongPtrW(main, GWL_STYLE);
    // This is a tool window with a system menu and a minimize box. It has neither a maximize box
    // nor a sizing frame.
    EXPECT_TRUE(GetWindowLongPtrW(main, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME); // fixed size
    EXPECT_NE(GetClassLongPtrW(main, GCLP_HICON), 0);

    // Window controls drawn above the results group take their own presses.
    const auto at = [&](int x, int y) {
        // CWP_SKIPINVISIBLE returns the visible child at that client point, with points given in
        // 96-dpi units and scaled.
        return ChildWindowFromPointEx(main, {at_dpi(x), at_dpi(y)}, CWP_SKIPINVISIBLE);
    };
    // The label and the button lie over the group box and must win the hit test. An open spot
    // inside the group box must hit the group box itself.
    EXPECT_EQ(at(750, 130), control("标签27"));
    EXPECT_EQ(at(800, 200), control("按钮10"));
    EXPECT_EQ(at(600, 300), control("分组框1"));

    wchar_t caption[32] = {};
    GetWindowTextW(control("按钮12"), caption, 32);
    EXPECT_EQ(narrow(caption), "P12.5 4590 边框");
    EXPECT_TRUE(window->picture()->has_picture());
    EXPECT_EQ(window->hypertext("简单超文本框2")->model().document().lines.size(), 7u);
}

TEST_P(Win32Layout, ControlColours)
{
    struct Case
    {
        const char *name;
        UINT message;
        COLORREF text;
        COLORREF background;
    };
    // Static controls and the group box are expected on the button-face colour and edits on white.
    // Each case sets its own text colour.
    const Case cases[] = {
        {"标签4", WM_CTLCOLORSTATIC, RGB(255, 0, 0), GetSysColor(COLOR_BTNFACE)},
        {"标签14", WM_CTLCOLORSTATIC, RGB(0, 128, 0), GetSysColor(COLOR_BTNFACE)},
        {"分组框1", WM_CTLCOLORSTATIC, RGB(0, 0, 255), GetSysColor(COLOR_BTNFACE)},
        {"报价", WM_CTLCOLOREDIT, RGB(0, 0, 128), RGB(255, 255, 255)},
        {"长", WM_CTLCOLOREDIT, RGB(255, 0, 0), RGB(255, 255, 255)},
        {"板长", WM_CTLCOLOREDIT, RGB(0, 0, 0), RGB(255, 255, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HWND w = control(c.name);
        const HDC dc = GetDC(w);
        // As the control asks its parent, which hands it on to the window.
        SendMessageW(GetParent(w), c.message, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(w));
        EXPECT_EQ(GetTextColor(dc), c.text);
        EXPECT_EQ(GetBkColor(dc), c.background);
        ReleaseDC(w, dc);
    }
}

// The calculator button's caption ends in a line break: two lines, the second empty, are
// centred as a whole, so its ink lies above the button's middle; a one-line caption's
// ink lies across it.
TEST_P(Win32Layout, CaptionEndingInALineBreakIsTwoLines)
{
    // Finds the top and bottom rows of dark pixels, where the channel sum is under 480, inside a 4
    // px margin. It returns their middle row paired with the client area's middle row. A button
    // with no dark pixel gives (bottom - 1) / 2.
    const auto ink_middle = [](HWND button) {
        RECT r;
        GetClientRect(button, &r);
        const HDC dc = GetDC(button);
        int top = r.bottom, bottom = -1;
        for (int y = 4; y < r.bottom - 4; ++y)
            for (int x = 4; x < r.right - 4; ++x) {
                const COLORREF p = GetPixel(dc, x, y);
                if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 160) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ReleaseDC(button, dc);
        return std::pair{(top + bottom) / 2, static_cast<int>(r.bottom) / 2};
    };
    // This forces every child to paint at once, so GetPixel reads the captions as they are now
    // drawn.
    RedrawWindow(window->handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto [calculator, calculator_middle] = ink_middle(control("按钮10"));
    // The two-line caption must sit at least 3 scaled pixels above the middle. The one-line
    // caption must lie within 2 of it.
    EXPECT_LT(calculator, calculator_middle - at_dpi(3));
    const auto [preset, preset_middle] = ink_middle(control("按钮1"));
    EXPECT_NEAR(preset, preset_middle, at_dpi(2));
}

// Moved to a monitor of another scale, the window is as if it had been opened there; the
// link bar keeps its place in the core's pixels.
class Win32Rescale : public WindowTest
{
};

TEST_F(Win32Rescale, AMonitorOfAnotherScaleScalesEverything)
{
    // The bar held still, so that its place can be compared.
    window->set_timer_period(hover_timer, 0);
    window->set_timer_period(scroll_timer, 0);
    const Rect bar = window->control_rect(link_bar);
    RECT frame = {};
    GetWindowRect(window->handle(), &frame);
    // The suggested rectangle keeps the frame's top-left corner and takes the outer size scaled to
    // 144, as WM_DPICHANGED passes it in lParam.
    RECT suggested = {frame.left, frame.top, frame.left + scaled(window_outer_width, 144),
                      frame.top + scaled(window_outer_height, 144)};
    // MAKEWPARAM carries the new x and y dpi in the low and high words.
    SendMessageW(window->handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    flush();
    // This is the reference window, created directly at 144. An empty function takes the slot
    // where other callers pass system_window_move.
    const std::unique_ptr<MainWindow> there = create_main_window(desktop, 144, [](HWND) {});

    EXPECT_EQ(window->dpi(), 144);
    RECT now = {};
    GetWindowRect(window->handle(), &now);
    EXPECT_EQ(now.right - now.left, suggested.right - suggested.left);
    EXPECT_EQ(now.bottom - now.top, suggested.bottom - suggested.top);
    EXPECT_EQ(window->client_size().width, there->client_size().width);
    EXPECT_EQ(window->client_size().height, there->client_size().height);
    for (const ControlRow &row : window_layout()) {
        // Timers have no window, and the link bar is compared separately below because its place
        // depends on the scroll state.
        if (row.kind == Kind::Timer || row.name == link_bar)
            continue;
        SCOPED_TRACE(row.name);
        const RECT here = placement(control(row.name)), made = placement(there->control(row.name));
        EXPECT_EQ(here.left, made.left);
        EXPECT_EQ(here.top, made.top);
        EXPECT_EQ(here.right, made.right);
        EXPECT_EQ(here.bottom, made.bottom);
        if (row.kind != Kind::Hypertext && row.kind != Kind::Picture) {
            EXPECT_EQ(font_of(control(row.name)).lfHeight,
                      font_of(there->control(row.name)).lfHeight);
        }
    }
    // In the core's 96-dpi pixels the bar has not moved. Its native left edge is that value scaled
    // to 144.
    const Rect moved = window->control_rect(link_bar);
    EXPECT_EQ(moved.left, bar.left);
    EXPECT_EQ(moved.top, bar.top);
    EXPECT_EQ(placement(control(link_bar)).left, scaled(bar.left, 144));
    // The notes view's laid-out boxes must match, in top and width, those of the view built at
    // 144.
    const auto &notes = window->hypertext("简单超文本框2")->model().boxes();
    const auto &fresh = there->hypertext("简单超文本框2")->model().boxes();
    ASSERT_EQ(notes.size(), fresh.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].top, fresh[i].top);
        EXPECT_EQ(notes[i].width, fresh[i].width);
    }
}

// The name generator suffixes each test with its dpi, so each test runs as two cases, one ending
// in 96 and one in 144.
INSTANTIATE_TEST_SUITE_P(Dpi, Win32Layout, ::testing::Values(96, 144),
                         [](const auto &info) { return std::to_string(info.param); });

} // namespace
