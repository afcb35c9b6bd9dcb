#include "convert.h"
#include "frame.h"
#include "layout.h"
#include "main_window.h"
#include "null_platform.h"
#include "open_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace parvelo;
using namespace Qt::StringLiterals;

namespace {

// The window in the frame that the program draws itself, where no window manager draws one.
class ToolFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(desktop, [this](QWindow *w) { moved.push_back(w); });
        window->draw_own_frame();
        prepare_main_window(*window);
        show_main_window(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top()));
    }

    void TearDown() override
    {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }

    QWidget *top() const { return window->window(); }

    null::NullPlatform desktop;
    std::vector<QWindow *> moved;
    std::unique_ptr<MainWindow> window;
};

// The band is measured from the frame that is drawn: the outer rectangle is the window's.
TEST_F(ToolFrameTest, IsTheFrameTheHoverBandAssumes)
{
    ASSERT_NE(top(), window.get());
    EXPECT_TRUE(top()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(top()->windowTitle(), QString::fromUtf8(window_title));
    EXPECT_EQ(top()->size(), QSize(window_outer_width, window_outer_height));
    EXPECT_EQ(window->geometry(),
              QRect(frame_border, frame_border + title_bar_height, client_width, client_height));
    const Rect frame = window->window_frame();
    EXPECT_EQ(qt_rect(frame), top()->geometry());
}

TEST_F(ToolFrameTest, PressesOnTheFrame)
{
    enum class Then { Closes, Moves, Menu, Nothing };
    struct Case
    {
        QPoint press;
        Qt::MouseButton button;
        QPoint release;
        Then then;
    };
    const QPoint close = qt_rect(close_button_rect).center();
    const Case cases[] = {
        {close, Qt::LeftButton, close, Then::Closes},
        {close, Qt::LeftButton, {500, 10}, Then::Nothing}, // released off the button
        {close, Qt::RightButton, close, Then::Nothing},
        {{500, 10}, Qt::LeftButton, {500, 10}, Then::Moves},
        {{500, 10}, Qt::RightButton, {500, 10}, Then::Menu},
        {{1, 200}, Qt::LeftButton, {1, 200}, Then::Nothing},   // the border: no resizing
        {{914, 10}, Qt::LeftButton, {914, 10}, Then::Nothing}, // right of the caption
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.press.x() << "," << c.press.y() << " button " << c.button);
        top()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top()));
        moved.clear();
        QTest::mousePress(top(), c.button, {}, c.press);
        QTest::mouseRelease(top(), c.button, {}, c.release);
        QWidget *menu = QApplication::activePopupWidget();
        EXPECT_EQ(!top()->isVisible(), c.then == Then::Closes);
        EXPECT_EQ(moved.size(), c.then == Then::Moves ? 1u : 0u);
        EXPECT_EQ(menu != nullptr, c.then == Then::Menu);
        if (c.then == Then::Moves && !moved.empty()) {
            EXPECT_EQ(moved.front(), top()->windowHandle());
        }
        if (menu)
            menu->close();
    }
}

// The window's own rules act on the frame: Escape closes it, a drag on the client area moves
// it.
TEST_F(ToolFrameTest, WindowRulesActOnTheWholeWindow)
{
    QTest::mousePress(window->control(u"分组框1"_s), Qt::LeftButton, {}, {5, 40});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front(), top()->windowHandle());
    QTest::keyClick(window->control(u"长"_s), Qt::Key_Escape);
    EXPECT_FALSE(top()->isVisible());
}

// What a screen reader presses reaches the window's rules through the frame as well.
TEST_F(ToolFrameTest, ScreenReadersPressTheBanner)
{
    QAccessibleInterface *banner
        = QAccessible::queryAccessibleInterface(window->control(u"图片框1"_s));
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->actionInterface(), nullptr);
    banner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(desktop.pages.size(), 1u);
}

} // namespace
