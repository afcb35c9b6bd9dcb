/*
 * Drives the Qt main window with simulated keyboard, mouse and accessibility input, and checks it
 * against the shared front-end cases and the layout table. The fixture builds a fresh window over
 * a null platform for each test. That platform keeps the pages, links and calculator starts the
 * tests inspect. The fixture counts window moves through the callback given to create_main_window,
 * and waits until the window is active so that focus and key events reach it. Tests find controls
 * by their layout names through control and edit, and check field text through the window's own
 * read and write.
 */
#include "banner_view.h"
#include "events.h"
#include "frame.h"
#include "front_end_cases.h"
#include "layout.h"
#include "main_window.h"
#include "null_platform.h"
#include "open_window.h"
#include "qt_timer.h"
#include "startup.h"
#include "worked_examples.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace parvelo;
using namespace Qt::StringLiterals;

namespace {

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The callback runs each time the window asks to start a move; the tests only compare the
        // count before and after a press.
        window = create_main_window(desktop, [this](QWindow *) { ++moves; });
        show_main_window(*window);
        window->activateWindow();
        // Without an active window QApplication::focusWidget stays null, so every focus check
        // below would fail; an ASSERT here ends the test at once.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Control names are UTF-8 in the source, so they are converted before the lookup; edit yields
    // nullptr through qobject_cast when the named control is no QLineEdit.
    QWidget *control(const char *name) const { return window->control(QString::fromUtf8(name)); }
    QLineEdit *edit(const char *name) const { return qobject_cast<QLineEdit *>(control(name)); }

    // Declared before window, so it is destroyed after it: the platform outlives the window that
    // holds a reference to it.
    null::NullPlatform desktop;
    int moves = 0;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowTest, WorkedExamplesTypedAndClicked)
{
    // Both examples run on the same window in turn, so the second one's typing must replace what
    // the first left in each box.
    for (const cases::WorkedExample &example : cases::worked_examples) {
        SCOPED_TRACE(example.button);
        for (const auto &[name, text] : example.inputs) {
            edit(name.c_str())->setFocus();
            edit(name.c_str())->selectAll(); // typing replaces the last example
            QTest::keyClicks(edit(name.c_str()), QString::fromStdString(text));
            // ASSERT, not EXPECT: if typing did not land, the results checked below would say
            // nothing.
            ASSERT_EQ(window->read(name), text);
        }
        // A result typed over by hand is replaced by the next press.
        QTest::keyClicks(edit("板长"), u"999"_s);
        // The results are compared as exact texts, so a change in number formatting fails here.
        QTest::mouseClick(control(example.button), Qt::LeftButton);
        for (const auto &[name, text] : example.results)
            EXPECT_EQ(window->read(name), text) << name;
    }
}

TEST_F(WindowTest, AnEditBoxEnteredByTabHasItsTextSelected)
{
    for (const cases::TabEntryCase &c : cases::tab_entries) {
        SCOPED_TRACE(c.from);
        // Writing 12.5 first gives the target box text to select; with the caret merely at the
        // end, typing 7 would read "12.57" instead of "7".
        window->write(c.to, "12.5");
        // A mouse click, not setFocus, so that the focus arrives the way a user gives it before
        // Tab is pressed.
        QTest::mouseClick(control(c.from), Qt::LeftButton, {}, {5, 5});
        ASSERT_EQ(QApplication::focusWidget(), control(c.from));
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, which is how it is sent
        // here.
        if (c.forward)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), control(c.to));
        QTest::keyClicks(QApplication::focusWidget(), u"7"_s);
        EXPECT_EQ(window->read(c.to), "7");
    }
}

TEST_F(WindowTest, TabFollowsTheFixedOrderAndWraps)
{
    // After SetUp the first control of the tab order holds the focus.
    EXPECT_EQ(QApplication::focusWidget(), control("按钮1"));
    const auto order = tab_order();
    // i runs from 1 to the order's size, so the last step expects order[size % size] = order[0]:
    // with 40 controls, step 40 must land back on the first.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const char *expected = order[i % order.size()];
        ASSERT_EQ(QApplication::focusWidget(), control(expected))
            << "step " << i << ": " << expected;
    }
    // From the first control, Shift+Tab wraps backwards to the last one in the order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control("简单超文本框2"));
    control("长")->setFocus();
    QTest::keyClick(control("长"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control("高"));
}

TEST_F(WindowTest, TheWindowsKeysMoveTheFocusAsTheCoreSays)
{
    constexpr Qt::Key keys[]
        = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    // A Qt push button would hand the focus on by an arrow; the window's keys go by the core.
    for (const cases::KeyCase &c : cases::window_key_cases) {
        SCOPED_TRACE(c.said());
        // keys is indexed by CaseKey's value, so its entries must stay in the enum's order: Tab,
        // Enter, ArrowLeft, ArrowRight, ArrowUp, ArrowDown.
        const Qt::Key key = keys[static_cast<int>(c.key)];
        control(c.focus)->setFocus();
        // Shift is applied only with Tab, because no case pairs Shift with another key.
        if (c.shift && key == Qt::Key_Tab)
            QTest::keyClick(control(c.focus), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(control(c.focus), key);
        EXPECT_EQ(QApplication::focusWidget(), control(c.focus_after));
        // No key in these cases may close or hide the window.
        EXPECT_TRUE(window->isVisible());
    }
    // In an edit box an arrow moves the caret.
    edit("高")->setFocus();
    // After typing "12" the caret sits at 2; Left must move it to 1, which shows the arrow went to
    // the caret and not to focus handling.
    QTest::keyClicks(edit("高"), u"12"_s);
    QTest::keyClick(edit("高"), Qt::Key_Left);
    EXPECT_EQ(edit("高")->cursorPosition(), 1);
}

TEST_F(WindowTest, EscapeClosesFromAnEditBox)
{
    edit("高")->setFocus();
    QTest::keyClick(edit("高"), Qt::Key_Escape);
    // The window is hidden rather than destroyed, so isVisible is the observable sign of closing.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, DragToMoveStartsOnlyFromBackgroundLabelsAndGroupBoxes)
{
    for (const cases::DragCase &c : cases::drag_cases) {
        SCOPED_TRACE(c.control ? c.control : "background");
        // A case with no control name presses the window's own background.
        QWidget *target = c.control ? control(c.control) : window.get();
        const QPoint pos(c.x, c.y);
        // The focus is put on 按钮16 first, so the last check can tell whether the pressed control
        // took it.
        control("按钮16")->setFocus();
        const int before = moves;
        QTest::mousePress(target, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
        // A press that starts a move must start exactly one, never one per press and release.
        EXPECT_EQ(moves - before, c.moves ? 1 : 0);
        // childAt at the pressed point must be the target itself, or nothing for the background,
        // so the case really hit the intended widget and not a child drawn over it.
        EXPECT_EQ(window->childAt(target->mapTo(window.get(), pos)), c.control ? target : nullptr);
        EXPECT_EQ(QApplication::focusWidget(), control(c.takes_focus ? c.control : "按钮16"));
    }
}

TEST_F(WindowTest, BannerOpensItsPageOncePerPress)
{
    QWidget *banner = control("图片框1");
    // The double and right clicks go to the native window handle, so the point is mapped into
    // window coordinates.
    const QPoint inside = banner->mapTo(window.get(), QPoint(50, 40));

    // A Control-modified click still opens the page, once.
    QTest::mouseClick(banner, Qt::LeftButton, Qt::ControlModifier, {5, 5});
    EXPECT_EQ(desktop.pages, std::vector<std::string>{banner_address});

    // Through the window system, as a real double click arrives.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, inside);
    // The whole double click adds exactly one page, bringing the total to 2.
    EXPECT_EQ(desktop.pages.size(), 2u);

    // The right button opens nothing and starts no move, so both counts stay as they were.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, inside);
    EXPECT_EQ(desktop.pages.size(), 2u);
    EXPECT_EQ(moves, 0);
}

TEST_F(WindowTest, CalculatorButtonStartsOneCalculatorPerClickAndFailsSilently)
{
    QTest::mouseClick(control("按钮10"), Qt::LeftButton);
    // The second start is made to fail, and the test checks that the failure stays silent.
    desktop.succeed = false;
    QTest::mouseClick(control("按钮10"), Qt::LeftButton);
    // Both attempts reach the platform, the failed one included.
    EXPECT_EQ(desktop.calculators, 2);
    // Nothing to report: no other window appeared.
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_TRUE(w == window.get() || !w->isVisible()) << w->metaObject()->className();
    EXPECT_TRUE(window->isActiveWindow());
}

TEST_F(WindowTest, LayoutAsTheTableSays)
{
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Tolvenar Parvelo V" PARVELO_VERSION));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // fixed size
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Every control where the table puts it, in its container, in its font.
    for (const ControlRow &row : window_layout()) {
        // Timers appear in the layout table but have no widget, so they are checked separately at
        // the end.
        if (row.kind == Kind::Timer)
            continue;
        SCOPED_TRACE(row.name);
        QWidget *w = control(row.name);
        ASSERT_NE(w, nullptr);
        // A row without a container belongs directly to the main window.
        EXPECT_EQ(w->parentWidget(), row.container ? control(row.container) : window.get());
        if (row.look != Look::Scrolling) { // the link bar is placed when the window is built
            EXPECT_EQ(w->geometry(), QRect(row.left, row.top, row.width, row.height));
        }
        // The pixel size and the weight of each control's font must both match the table's font
        // entry.
        EXPECT_EQ(w->font().pixelSize(), font_of(row.font).pixels);
        EXPECT_EQ(w->font().bold(), font_of(row.font).bold);
    }
    // Drawn above the results group.
    EXPECT_EQ(window->childAt(QPoint(750, 130)), control("标签27"));
    EXPECT_EQ(window->childAt(QPoint(800, 200)), control("按钮10"));

    EXPECT_EQ(qobject_cast<QPushButton *>(control("按钮12"))->text(), u"P12.5 4590 边框"_s);
    EXPECT_EQ(edit("报价")->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
    // Only the horizontal bits of the alignment are compared, so a vertical alignment flag cannot
    // break the check.
    EXPECT_EQ(edit("长")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(edit("板长")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(qobject_cast<QLabel *>(control("标签4"))->palette().color(QPalette::WindowText),
              QColor(0xFF, 0x00, 0x00));

    // "宋体" maps to a face with SimSun's metrics at 12 px.
    const QFontMetrics metrics(control("按钮1")->font());
    EXPECT_EQ(metrics.horizontalAdvance(u"A"_s), 6);
    EXPECT_EQ(metrics.horizontalAdvance(u"框"_s), 12);

    // The banner decoded from the built-in bytes, drawn at its own size.
    const auto *banner = dynamic_cast<BannerView *>(control("图片框1"));
    ASSERT_NE(banner, nullptr);
    // The picture keeps its decoded size of 440 × 75, not the size of its control.
    EXPECT_EQ(banner->picture().size(), QSize(440, 75));

    EXPECT_NE(window->timer(u"时钟1"_s), nullptr);
    EXPECT_NE(window->timer(u"时钟2"_s), nullptr);
}

// A screen reader tells 长 from 高 and 成本 from 总价 by the labels beside them.
TEST_F(WindowTest, ScreenReadersHearEachControlsName)
{
    // Each control's accessible name must equal the case text exactly; 标签22's case expects an
    // empty name.
    for (const cases::SpokenName &c : cases::spoken_names) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface *said
            = QAccessible::queryAccessibleInterface(window->control(QString::fromUtf8(c.control)));
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
}

// The notes read as text, each link of the bar as a link that a screen reader can press,
// and a separator as a separator with nothing to read.
TEST_F(WindowTest, ScreenReadersReadTheNotesAndPressTheLinks)
{
    QAccessibleInterface *notes
        = QAccessible::queryAccessibleInterface(window->control(u"简单超文本框2"_s));
    ASSERT_NE(notes, nullptr);
    // Only the start of the notes is compared, so later lines may change without failing this
    // test.
    EXPECT_TRUE(notes->text(QAccessible::Value).startsWith(u"使用说明：\n     1、A项必填"_s));
    // The notes are plain text to a screen reader, with no children to step through.
    EXPECT_EQ(notes->childCount(), 0);

    QAccessibleInterface *bar
        = QAccessible::queryAccessibleInterface(window->control(u"简单超文本框1"_s));
    ASSERT_NE(bar, nullptr);
    // The bar exposes its links and separators as 8 children; indexOfChild must return the same
    // index child gave.
    ASSERT_EQ(bar->childCount(), 8);
    QAccessibleInterface *first = bar->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Link);
    EXPECT_EQ(first->text(QAccessible::Name), u"官方主页"_s);
    EXPECT_EQ(bar->indexOfChild(bar->child(4)), 4);
    EXPECT_EQ(bar->child(4)->text(QAccessible::Name), u"QQ客服在线  "_s);
    QAccessibleActionInterface *action = first->actionInterface();
    ASSERT_NE(action, nullptr);
    // Pressing the link through its action interface must open it through the platform, as a click
    // would.
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(desktop.links, std::vector<std::string>{"http://www.tolvenar.example/"});

    QAccessibleInterface *separator
        = QAccessible::queryAccessibleInterface(window->control(u"标签22"_s));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->role(), QAccessible::Separator);
    // A separator has an empty name, so nothing is read for it.
    EXPECT_EQ(separator->text(QAccessible::Name), QString());

    QAccessibleInterface *banner
        = QAccessible::queryAccessibleInterface(window->control(u"图片框1"_s));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->role(), QAccessible::Link);
    ASSERT_NE(banner->actionInterface(), nullptr);
    // The banner is pressed through accessibility and must open the same page as a click.
    banner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(desktop.pages, std::vector<std::string>{banner_address});
}

TEST_F(WindowTest, LongResultShowsItsBeginning)
{
    const cases::LongResultCase &c = cases::long_result;
    for (const auto &[name, text] : c.inputs) {
        edit(name.c_str())->setFocus();
        // No selectAll is needed here, because each test starts with a fresh window.
        QTest::keyClicks(edit(name.c_str()), QString::fromStdString(text));
    }
    QTest::mouseClick(control(c.button), Qt::LeftButton);
    QLineEdit *result = edit(c.field);
    // The result must really be wider than its box, or the cursor check below would prove nothing.
    ASSERT_GT(result->fontMetrics().horizontalAdvance(result->text()), result->width());
    // A cursor at 0 makes the box show the beginning of the result, not its end.
    EXPECT_EQ(result->cursorPosition(), 0);
    edit("其它费用")->setText(u"  12.5  "_s);
    // read returns the text as the box holds it, with the surrounding spaces kept.
    EXPECT_EQ(window->read("其它费用"), "  12.5  ");
}

} // namespace
