/*
 * Drives the real main window with synthetic input and checks it against the shared case tables:
 * worked examples typed and clicked, Chinese text, tab order and selection on entry, keys,
 * dragging, the banner and the calculator button. Each test starts from the fixture's freshly
 * opened, active window. Input goes through SendInput and is followed by flush, so its messages
 * are delivered before the checks read control texts, the focus or the recording platform's
 * counters.
 */
#include "events.h"
#include "front_end_cases.h"
#include "layout.h"
#include "picture_window.h"
#include "window_fixture.h"
#include "worked_examples.h"

using namespace parvelo;
using namespace parvelo::win32;
using namespace parvelo::win32::testing;

namespace {

class Win32Window : public WindowTest
{
};

TEST_F(Win32Window, WorkedExamplesTypedAndClicked)
{
    // For each example every input is clicked into, its old text selected and replaced, and
    // checked, before the example's button is pressed.
    for (const cases::WorkedExample &example : cases::worked_examples) {
        SCOPED_TRACE(example.button);
        for (const auto &[name, typed] : example.inputs) {
            click_on(name.c_str());
            ASSERT_EQ(focus(), name);
            SendMessageW(control(name), EM_SETSEL, 0, -1); // typing replaces the last example
            type_text(typed);
            flush();
            ASSERT_EQ(text(name), typed);
        }
        // A result typed over by hand is replaced by the next press.
        click_on("板长");
        type_text("999");
        flush();
        click_on(example.button);
        for (const auto &[name, expected] : example.results)
            EXPECT_EQ(text(name), expected) << name;
    }
}

TEST_F(Win32Window, ChineseTextSurvivesTheRoundTrip)
{
    click_on("其它费用");
    // Full-width and Chinese characters, all outside ASCII, check that typed UTF-16 reads back as
    // the same UTF-8.
    type_text("￥１２.５元");
    flush();
    EXPECT_EQ(text("其它费用"), "￥１２.５元");
    // write sets the text directly, so this checks the conversion both ways for a long mixed text
    // without typing it.
    window->write("总价", "工程总价 123456789012.3456");
    EXPECT_EQ(text("总价"), "工程总价 123456789012.3456");
}

TEST_F(Win32Window, AnEditBoxEnteredByTabHasItsTextSelected)
{
    for (const cases::TabEntryCase &c : cases::tab_entries) {
        SCOPED_TRACE(c.from);
        // The destination is given text first, so that reading back just "7" proves its whole text
        // was selected on entry; unselected, the 7 would join the old text.
        window->write(c.to, "12.5");
        click_on(c.from);
        ASSERT_EQ(focus(), c.from);
        // Shift-Tab moves backward, so Shift is held exactly when the case is not forward.
        key(VK_TAB, !c.forward);
        ASSERT_EQ(focus(), c.to);
        type_text("7");
        flush();
        EXPECT_EQ(text(c.to), "7");
    }
}

TEST_F(Win32Window, LongResultShowsItsBeginning)
{
    const cases::LongResultCase &c = cases::long_result;
    // These inputs are typed without their own flush; the flush in the next click_on delivers them
    // in queue order.
    for (const auto &[name, typed] : c.inputs) {
        click_on(name.c_str());
        type_text(typed);
    }
    click_on(c.button);
    const HWND result = control(c.field);
    ASSERT_GT(text(c.field).size(), 12u);
    // The character just inside the box's left edge is the first.
    const LRESULT at = SendMessageW(result, EM_CHARFROMPOS, 0, MAKELPARAM(3, 10));
    EXPECT_EQ(LOWORD(at), 0);
}

TEST_F(Win32Window, TabFollowsTheFixedOrderAndWraps)
{
    EXPECT_EQ(focus(), "按钮1");
    const auto order = tab_order();
    // i runs up to order.size(), so the last step checks the wrap: with 5 controls, step 5 expects
    // order[5 % 5], the first again.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        key(VK_TAB);
        ASSERT_EQ(focus(), order[i % order.size()]) << "step " << i;
    }
    // From the first control, Shift-Tab wraps backward to 简单超文本框2.
    key(VK_TAB, true);
    EXPECT_EQ(focus(), "简单超文本框2");
    click_on("长");
    key(VK_TAB);
    EXPECT_EQ(focus(), "高");
}

TEST_F(Win32Window, EscapeClosesFromAnEditBox)
{
    click_on("高");
    const HWND handle = window->handle();
    // No flush here; the wait below is on the handle ceasing to be a window, for up to 5000 ms.
    press_key(VK_ESCAPE);
    // The close destroys the window and ends the message loop.
    EXPECT_TRUE(pump_until(
        *window, [&] { return !IsWindow(handle); }, 5000));
    MSG quit = {};
    // The loop's end leaves WM_QUIT in this thread's queue; PM_REMOVE takes it out as well as
    // checking it is there.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(Win32Window, FocusComesBackWhereItWasWhenTheWindowIsActivatedAgain)
{
    click_on("板单价");
    ASSERT_EQ(focus(), "板单价");
    // Another program's window takes the activation for a while. Under Wine the X server's
    // own focus events follow each switch, so each is waited for until it has settled.
    const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    ASSERT_TRUE(pump_until(
        *window, [&] { return GetActiveWindow() == other && focus().empty(); }, 5000))
        << "focus: " << focus();
    // Reactivation must put the focus back on 板单价, not on the first control of the order.
    SetActiveWindow(window->handle());
    EXPECT_TRUE(pump_until(
        *window, [&] { return GetActiveWindow() == window->handle() && focus() == "板单价"; },
        5000))
        << "focus: " << focus();
    DestroyWindow(other);
}

TEST_F(Win32Window, TheWindowsKeysMoveTheFocusAsTheCoreSays)
{
    // Indexed by the Key enum's value, so this order must match the first six values of Key.
    constexpr WORD keys[] = {VK_TAB, VK_RETURN, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
    for (const cases::KeyCase &c : cases::window_key_cases) {
        SCOPED_TRACE(c.said());
        window->focus_control(c.focus, false);
        key(keys[static_cast<int>(c.key)], c.shift);
        EXPECT_EQ(focus(), c.focus_after);
        // No key of the table may close or hide the window.
        EXPECT_TRUE(IsWindowVisible(window->handle()));
    }
    // Enter typed nothing; in an edit box an arrow moves the caret.
    EXPECT_EQ(text("高"), "");
    click_on("高");
    type_text("12");
    key(VK_LEFT);
    // After typing 12 the caret is at 2, and one Left puts it at 1; EM_GETSEL writes the selection
    // start through the WPARAM pointer.
    DWORD caret = 0;
    SendMessageW(control("高"), EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    EXPECT_EQ(caret, 1u);
}

TEST_F(Win32Window, DragToMoveStartsOnlyFromBackgroundLabelsAndGroupBoxes)
{
    for (const cases::DragCase &c : cases::drag_cases) {
        SCOPED_TRACE(c.control ? c.control : "background");
        // The focus is put on 按钮16 before each case, so a click that takes no focus must leave it
        // there.
        window->focus_control("按钮16", false);
        const int before = moves;
        // A null control clicks the main window's own client area at (x, y).
        click_on(c.control, {c.x, c.y});
        // moves counts calls of the fixture's move callback, so a drag start adds exactly one.
        EXPECT_EQ(moves - before, c.moves ? 1 : 0);
        EXPECT_EQ(focus(), c.takes_focus ? c.control : "按钮16");
    }
}

TEST_F(Win32Window, BannerOpensItsPageOncePerPress)
{
    click_on("图片框1", {5, 5});
    // A single press opens the banner's page once through the recording platform.
    EXPECT_EQ(desktop.pages, std::vector<std::string>{banner_address});

    // Two down and up pairs at one point make a double click; its second press must not open the
    // page again.
    click(control("图片框1"), {50, 40}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
    flush();
    EXPECT_EQ(desktop.pages.size(), 2u); // the double click opens once

    // A right click neither opens the page nor starts a window move.
    click(control("图片框1"), {50, 40}, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    flush();
    EXPECT_EQ(desktop.pages.size(), 2u);
    EXPECT_EQ(moves, 0);
}

TEST_F(Win32Window, CalculatorButtonStartsOneCalculatorPerClickAndFailsSilently)
{
    const POINT centre = middle(control("按钮10"));
    click_on("按钮10", {centre.x - 20, centre.y});
    // The platform fails the second start, yet that start must still be counted.
    desktop.succeed = false;
    // Far from the first press, so that this is a click of its own and not a double click.
    click_on("按钮10", {centre.x + 20, centre.y});
    EXPECT_EQ(desktop.calculators, 2);
    // Nothing to report: no other window appeared.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM main) -> BOOL {
            // Every other window of this thread must be hidden, so the failure showed no message
            // box.
            EXPECT_TRUE(w == reinterpret_cast<HWND>(main) || !IsWindowVisible(w));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(window->handle()));
    EXPECT_EQ(GetActiveWindow(), window->handle());
}

} // namespace
