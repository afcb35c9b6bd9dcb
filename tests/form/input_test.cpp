#include "front_end_cases.h"
#include "input.h"
#include "null_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace parvelo;

namespace {

// A page's: the browser's window is not its own; and the same in the hand's column.
constexpr Capabilities page = {.closes_window = false, .moves_window = false};
constexpr Capabilities hand = {.closes_window = false, .moves_window = false, .hand_layout = true};

TEST(KeyPress, WindowRules)
{
    struct Case
    {
        const char *focus;
        KeyPress key;
        bool handled;
        int closes;
        const char *focus_after;
        const Capabilities *can = &desktop_capabilities;
        const char *selected = "";
    };
    const Case cases[] = {
        {"长", {Key::Escape}, true, 1, "长"},
        {"长", {Key::Tab}, true, 0, "高", &desktop_capabilities, "高"},
        {"", {Key::Tab}, true, 0, "按钮1"}, // no focus yet
        {"", {Key::Tab, true}, true, 0, "简单超文本框2"},
        {"长", {Key::Tab, false, true}, false, 0, "长"}, // Ctrl+Tab is the control's
        {"长", {Key::Left}, false, 0, "长"},             // the edit box moves its caret
        {"长", {Key::Other}, false, 0, "长"},
        {"长", {Key::Escape}, true, 0, "长", &page}, // a page closes no window
        {"长", {Key::Enter}, true, 0, "长", &page},
        // In the hand's column Enter goes from field to field, as the keypad says, and out
        // of the last; a result is not typed in, a button has no default.
        {"长", {Key::Enter}, true, 0, "高", &hand, "高"},
        {"电源单价", {Key::Enter}, true, 0, "板单价", &hand, "板单价"},
        {"其它费用", {Key::Enter}, true, 0, "报价", &hand, "报价"},
        {"报价", {Key::Enter}, true, 0, "", &hand},
        {"板长", {Key::Enter}, true, 0, "板长", &hand},
        {"按钮1", {Key::Enter}, true, 0, "按钮1", &hand},
        {"长", {Key::Tab}, true, 0, "高", &hand, "高"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.focus << " key " << static_cast<int>(c.key.key)
                     << (c.key.shift ? " shift" : "") << (c.can->hand_layout ? " hand" : "")
                     << (c.can->closes_window ? "" : " page"));
        null::NullWindow window;
        window.focus = c.focus;
        EXPECT_EQ(key_press(window, c.key, *c.can), c.handled);
        EXPECT_EQ(window.closes, c.closes);
        EXPECT_EQ(window.focus, c.focus_after);
        EXPECT_EQ(window.selected, c.selected);
    }
}

// The keys every front-end presses through its own input, on the null window.
TEST(KeyPress, TheWindowsKeysAsEveryFrontEndPressesThem)
{
    constexpr Key keys[] = {Key::Tab, Key::Enter, Key::Left, Key::Right, Key::Up, Key::Down};
    for (const cases::KeyCase &c : cases::window_key_cases) {
        SCOPED_TRACE(c.said());
        null::NullWindow window;
        window.focus = c.focus;
        key_press(window, {keys[static_cast<int>(c.key)], c.shift}, desktop_capabilities);
        EXPECT_EQ(window.focus, c.focus_after);
        EXPECT_EQ(window.closes, 0);
    }
}

TEST(MoveFocus, FollowsTheFixedOrderBothWays)
{
    null::NullWindow window;
    window.focus = "按钮1";
    const auto order = tab_order();
    for (std::size_t i = 1; i <= order.size(); ++i) {
        move_focus(window, true);
        ASSERT_EQ(window.focus, order[i % order.size()]) << "step " << i;
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        move_focus(window, false);
        ASSERT_EQ(window.focus, order[i]) << "back to " << i;
    }
}

TEST(MoveFocus, AnEditBoxEnteredHasItsWholeTextSelected)
{
    struct Case
    {
        const char *from;
        bool forward;         // Tab, or Shift+Tab
        const char *restored; // not null: the window is activated again, the focus was there
        const char *to;
        bool selected;
    };
    const Case cases[] = {
        {"长", true, nullptr, "高", true},
        {"其它费用", false, nullptr, "简单超文本框1", false},
        {"总价", true, nullptr, "简单超文本框1", false},
        {"简单超文本框1", true, nullptr, "其它费用", true},
        {"按钮3", true, nullptr, "板长", true}, // a result box too
        {"按钮2", false, nullptr, "按钮1", false},
        {"", true, "板单价", "板单价", true},
        {"", true, "按钮10", "按钮10", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.forward ? " tab" : " shift-tab"));
        null::NullWindow window;
        window.focus = c.from;
        if (c.restored)
            restore_focus(window, c.restored);
        else
            move_focus(window, c.forward);
        EXPECT_EQ(window.focus, c.to);
        EXPECT_EQ(window.selected, c.selected ? c.to : "");
    }
}

TEST(MoveFocus, SkipsControlsThatCannotTakeIt)
{
    null::NullWindow window;
    window.unfocusable = {"按钮2", "简单超文本框2"};
    window.focus = "按钮1";
    move_focus(window, true);
    EXPECT_EQ(window.focus, "按钮3");
    move_focus(window, false);
    EXPECT_EQ(window.focus, "按钮1");
    move_focus(window, false); // past the hidden last one, round to its predecessor
    EXPECT_EQ(window.focus, "其它费用");

    for (const char *name : tab_order())
        window.unfocusable.insert(name);
    move_focus(window, true);
    EXPECT_EQ(window.focus, "其它费用");
}

// A page's own tools around the window: Tab goes on to them after the window's last
// control and comes round from them to its first; Shift+Tab the other way; one not drawn is
// passed over.
TEST(MoveFocus, GoesOnToTheToolsAroundTheWindow)
{
    static constexpr std::array<std::string_view, 3> tools{"share", "copy", "forget"};
    const Capabilities can{.starts_programs = false, .around_window = tools};
    const auto order = tab_order();
    struct Case
    {
        std::string from;
        bool shift;
        const char *hidden;
        std::string to;
    };
    const Case cases[] = {
        {order.back(), false, nullptr, "share"},   {"share", false, nullptr, "copy"},
        {"forget", false, nullptr, order.front()}, {order.front(), true, nullptr, "forget"},
        {"share", true, nullptr, order.back()},    {order.back(), false, "share", "copy"},
        {"copy", true, "share", order.back()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from + (c.shift ? " Shift+Tab" : " Tab"));
        null::NullWindow window;
        window.around = {"share", "copy", "forget"};
        if (c.hidden)
            window.unfocusable.insert(c.hidden);
        window.focus = c.from;
        EXPECT_TRUE(key_press(window, {Key::Tab, c.shift}, can));
        EXPECT_EQ(window.focus, c.to);
    }
    // A desktop has none: the window's order comes round on itself.
    null::NullWindow window;
    window.around = {"share"};
    window.focus = order.back();
    key_press(window, {Key::Tab});
    EXPECT_EQ(window.focus, order.front());
}

TEST(LeftPress, DragToMoveByControlKind)
{
    struct Case
    {
        const char *control; // "": the window's own client area
        Click click;
        bool moves;
        bool goes_on;
        bool opens_banner;
        const Capabilities *can = &desktop_capabilities;
    };
    const Case cases[] = {
        {"", Click::Single, true, true, false},        // background: move, then as usual
        {"标签21", Click::Single, true, false, false}, // labels and group boxes keep the press
        {"标签27", Click::Single, true, false, false},
        {"分组框1", Click::Single, true, false, false},
        {"分组框2", Click::Single, true, false, false},
        {"图片框1", Click::Single, false, true, true}, // the banner's own press
        {"长", Click::Single, false, true, false},
        {"板长", Click::Single, false, true, false},
        {"按钮10", Click::Single, false, true, false}, // a press is not a click
        {"简单超文本框2", Click::Single, false, true, false},
        // Not a control of the table: none of the window's.
        {"标签99", Click::Single, false, true, false},
        // The second press of a double click: the control's double click, no press.
        {"图片框1", Click::SecondOfDouble, false, true, false},
        {"标签21", Click::SecondOfDouble, false, true, false},
        {"", Click::SecondOfDouble, false, true, false},
        // A page moves no window; its captions keep the press as the desktop's do, but in
        // the hand's column a tap on one is for typing in its field.
        {"", Click::Single, false, true, false, &page},
        {"标签21", Click::Single, false, false, false, &page},
        {"分组框1", Click::Single, false, false, false, &page},
        {"标签1", Click::Single, false, true, false, &hand},
        {"分组框1", Click::Single, false, false, false, &hand},
        {"图片框1", Click::Single, false, true, true, &hand},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << (c.click == Click::Single ? "" : " twice")
                                        << (c.can->hand_layout ? " hand" : "")
                                        << (c.can->moves_window ? "" : " page"));
        null::NullWindow window;
        EXPECT_EQ(left_press(window, c.control, c.click, *c.can), c.goes_on);
        EXPECT_EQ(window.moves, c.moves ? 1 : 0);
        EXPECT_EQ(window.desktop.pages.size(), c.opens_banner ? 1u : 0u);
        EXPECT_EQ(window.desktop.calculators, 0);
    }
}

TEST(FocusMemory, TheFocusComesBackWhereItWas)
{
    struct Case
    {
        const char *before;      // the focus when another window takes the activation
        const char *while_away;  // what the window reports while it is not active
        const char *unfocusable; // a control that can no longer take it on return
        const char *after;
    };
    const Case cases[] = {
        {"板单价", "", "", "板单价"},
        {"按钮10", "", "", "按钮10"},
        {"", "", "", "按钮1"},             // none yet: the first of the tab order
        {"板单价", "", "板单价", "按钮1"}, // gone meanwhile: the first that can take it
        {"板单价", "高", "", "板单价"},    // the deactivation is what counts
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        null::NullWindow window;
        FocusMemory memory;
        window.focus = c.before;
        memory.deactivated(window);
        window.focus = c.while_away;
        if (*c.unfocusable)
            window.unfocusable.insert(c.unfocusable);
        memory.activated(window);
        EXPECT_EQ(window.focus, c.after);
    }
}

TEST(FocusMemory, ADeactivationWithoutOurFocusKeepsTheLastOne)
{
    null::NullWindow window;
    FocusMemory memory;
    window.focus = "长";
    memory.deactivated(window);
    window.focus = "";
    memory.deactivated(window); // a second one, the focus already elsewhere
    memory.activated(window);
    EXPECT_EQ(window.focus, "长");
}

} // namespace
