/*
 * Checks the scrolling link bar along the bottom of the main window. It covers where the bar is
 * built before the window shows, its five-pixel step per scroll tick, its pause while the
 * fixture's cursor lies in the band the test derives from the bar, and its scaling at 144 dpi.
 * lefts_after_moves records the bar's native left edge after each change. ticks counts WM_TIMER
 * messages through a thread message hook, so a test can wait for ticks that move nothing.
 */
#include "frame.h"
#include "hypertext_window.h"
#include "layout.h"
#include "window_fixture.h"

using namespace parvelo;
using namespace parvelo::win32;
using namespace parvelo::win32::testing;

namespace {

class Win32LinkBar : public WindowTest
{
protected:
    // The bar's native place in device pixels, not the core's 96-dpi rectangle.
    int bar_left() const { return placement(control("简单超文本框1")).left; }

    // Left edges of the bar after each of the next `n` moves.
    std::vector<int> lefts_after_moves(int n)
    {
        std::vector<int> lefts;
        int last = bar_left();
        // This stops early when no move comes within 5 s, so the result can hold fewer than n
        // entries, and callers assert its size.
        while (static_cast<int>(lefts.size()) < n
               && pump_until(
                   *window, [&] { return bar_left() != last; }, 5000))
            lefts.push_back(last = bar_left());
        return lefts;
    }

    // Delivers messages until the window has had `n` more timer ticks, of whichever timer.
    bool ticks(int n)
    {
        // The counter is static because a capture-less lambda is needed to convert to a hook
        // procedure pointer. It is reset on each call.
        static int seen = 0;
        seen = 0;
        const HHOOK hook = SetWindowsHookExW(
            WH_GETMESSAGE,
            [](int code, WPARAM w, LPARAM l) -> LRESULT {
                const MSG &m = *reinterpret_cast<const MSG *>(l);
                // Only messages actually removed from the queue are counted, so a message peeked
                // and left there is not counted twice.
                if (code == HC_ACTION && w == PM_REMOVE && m.message == WM_TIMER)
                    ++seen;
                return CallNextHookEx(nullptr, code, w, l);
            },
            nullptr, GetCurrentThreadId());
        const bool done = pump_until(
            *window, [n] { return seen >= n; }, 5000);
        UnhookWindowsHookEx(hook);
        return done;
    }
};

TEST_F(Win32LinkBar, BuiltBeforeTheWindowShows)
{
    // A cursor far off screen keeps the hover check from pausing the bar.
    cursor = {-10000, -10000};
    const auto hidden = create_main_window(desktop, 96, system_window_move, system_annotations(),
                                           [this] { return cursor; });
    EXPECT_FALSE(IsWindowVisible(hidden->handle()));
    RECT client = {};
    GetClientRect(hidden->handle(), &client);
    const RECT bar = placement(hidden->control("简单超文本框1"));
    // The bar starts just past the client area's right edge and 20 px above its bottom, 792 by 16
    // at 96 dpi.
    EXPECT_EQ(bar.left, client.right);
    EXPECT_EQ(bar.top, client.bottom - 20);
    EXPECT_EQ(bar.right - bar.left, 792);
    EXPECT_EQ(bar.bottom - bar.top, 16);
    // Both timers run at 180 before the window is shown.
    EXPECT_EQ(hidden->timer_period("时钟1"), 180);
    EXPECT_EQ(hidden->timer_period("时钟2"), 180);
    const HyperDocument &doc = hidden->hypertext("简单超文本框1")->model().document();
    ASSERT_EQ(doc.targets.size(), 8u);
    EXPECT_TRUE(doc.targets[4].starts_with("tencent://message/?uin="));
    // The labels are laid out 6 px a byte, as the bar's width assumes.
    EXPECT_EQ(hidden->hypertext("简单超文本框1")->model().boxes().back().left
                  + hidden->hypertext("简单超文本框1")->model().boxes().back().width,
              1 + 792);
}

TEST_F(Win32LinkBar, ScrollsFivePixelsPerTick)
{
    const std::vector<int> lefts = lefts_after_moves(4);
    ASSERT_EQ(lefts.size(), 4u);
    for (std::size_t i = 1; i < lefts.size(); ++i)
        EXPECT_EQ(lefts[i], lefts[i - 1] - 5);
    // At 96 dpi the core rectangle's left edge equals the native one.
    EXPECT_EQ(window->control_rect(link_bar).left, lefts.back());
}

TEST_F(Win32LinkBar, PausesWhileThePointerIsInTheBand)
{
    RECT frame = {};
    GetWindowRect(window->handle(), &frame);
    const Rect bar = window->control_rect(link_bar);
    // The band's bottom lies two bar heights below the bar's top, and the cursor is put 8 px above
    // it.
    const int band_bottom = frame.top + bar.top + 2 * bar.height;
    cursor = {frame.left + 100, band_bottom - 8};
    // A period of zero means the scroll timer has been stopped by the hover check.
    ASSERT_TRUE(pump_until(
        *window, [&] { return window->timer_period("时钟1") == 0; }, 5000));
    const int paused_at = bar_left();
    // The scroll timer is stopped, so every tick now is a hover check's.
    ASSERT_TRUE(ticks(3));
    EXPECT_EQ(window->timer_period("时钟1"), 0);
    EXPECT_EQ(bar_left(), paused_at);

    cursor = {frame.left + 100, band_bottom}; // the first row below the band
    ASSERT_TRUE(pump_until(
        *window, [&] { return window->timer_period("时钟1") == 180; }, 5000));
    const std::vector<int> lefts = lefts_after_moves(2);
    ASSERT_EQ(lefts.size(), 2u);
    EXPECT_EQ(lefts[0], paused_at - 5); // the cycle goes on from where it stood
}

// At 144 dpi the native size is scaled while the core keeps 792. The client width converts back
// through unscaled.
TEST_F(Win32LinkBar, BarScalesWithTheDpi)
{
    open(144);
    RECT client = {};
    GetClientRect(window->handle(), &client);
    const RECT bar = placement(control("简单超文本框1"));
    EXPECT_EQ(bar.right - bar.left, scaled(792, 144));
    EXPECT_EQ(bar.bottom - bar.top, scaled(16, 144));
    EXPECT_EQ(window->control_rect(link_bar).width, 792); // the core works in 96-dpi pixels
    EXPECT_EQ(window->client_size().width, unscaled(client.right, 144));
    const auto &boxes = window->hypertext("简单超文本框1")->model().boxes();
    EXPECT_EQ(boxes.back().left + boxes.back().width, 1 + scaled(792, 144));
}

} // namespace
