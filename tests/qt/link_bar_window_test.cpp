#include "frame.h"
#include "front_end_cases.h"
#include "hypertext_view.h"
#include "link_bar.h"
#include "main_window.h"
#include "null_platform.h"
#include "open_window.h"
#include "qt_timer.h"
#include "startup.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace parvelo;
using namespace Qt::StringLiterals;

namespace {

class LinkBarWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(-10000, -10000); // far from any window
        window = create_main_window(desktop);
    }

    QWidget *bar() const { return window->control(u"简单超文本框1"_s); }
    QtTimer *scroll() const { return window->timer(u"时钟1"_s); }
    QtTimer *hover() const { return window->timer(u"时钟2"_s); }

    // The logic tests tick the timers themselves, as their timeouts would: the real
    // timers are not waited for, and a tick of theirs in between changes nothing checked.
    void tick(QtTimer *timer) { emit timer->ticked(); }

    // Left edges of the bar after each of `n` scroll ticks.
    std::vector<int> lefts_after_ticks(int n)
    {
        std::vector<int> lefts;
        for (int i = 0; i < n; ++i) {
            tick(scroll());
            lefts.push_back(bar()->x());
        }
        return lefts;
    }

    null::NullPlatform desktop;
    std::unique_ptr<MainWindow> window;
};

TEST_F(LinkBarWindowTest, BuiltBeforeTheWindowShows)
{
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(bar()->geometry(), QRect(window->width(), window->height() - 20, 792, 16));
    EXPECT_EQ(scroll()->period(), 180);
    EXPECT_EQ(hover()->period(), 180);
    const HyperDocument &doc = window->hypertext("简单超文本框1")->document();
    ASSERT_EQ(doc.targets.size(), 8u);
    EXPECT_TRUE(doc.targets[4].starts_with("tencent://message/?uin="));
}

TEST_F(LinkBarWindowTest, ScrollsFivePixelsPerTick)
{
    show_main_window(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const std::vector<int> lefts = lefts_after_ticks(4);
    ASSERT_EQ(lefts.size(), 4u);
    EXPECT_LT(lefts[0], window->width());
    for (std::size_t i = 1; i < lefts.size(); ++i)
        EXPECT_EQ(lefts[i], lefts[i - 1] - 5);
}

TEST_F(LinkBarWindowTest, TicksNeverComeEarly)
{
    // A coarse timer may wake up to 5 % early: 171 ms instead of 180.
    QSignalSpy ticks(scroll(), &QtTimer::ticked);
    QElapsedTimer clock;
    std::vector<qint64> at;
    const auto c = QObject::connect(scroll(), &QtTimer::ticked, window.get(),
                                    [&] { at.push_back(clock.elapsed()); });
    scroll()->set_period(0);
    clock.start();
    scroll()->set_period(180);
    while (at.size() < 4 && ticks.wait(5000)) {
    }
    QObject::disconnect(c);
    ASSERT_EQ(at.size(), 4u);
    // Each tick on its 180 ms grid or later (a late one does not move the grid).
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_GE(at[i], 180 * static_cast<qint64>(i + 1)) << "tick " << i;
}

TEST_F(LinkBarWindowTest, PausesWhileThePointerIsInTheBand)
{
    show_main_window(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const Rect frame = window->window_frame();
    EXPECT_EQ(frame.top, window->geometry().top() - frame_border - title_bar_height);
    const int band_bottom = frame.top + bar()->y() + 2 * bar()->height();
    QCursor::setPos(frame.left + 100, band_bottom - 8);
    tick(hover());
    EXPECT_EQ(scroll()->period(), 0);
    const int paused_at = bar()->x();
    tick(hover());
    tick(hover());
    EXPECT_EQ(scroll()->period(), 0);
    EXPECT_EQ(bar()->x(), paused_at);

    QCursor::setPos(frame.left + 100, band_bottom); // the first row below the band
    tick(hover());
    EXPECT_EQ(scroll()->period(), 180);
    const std::vector<int> lefts = lefts_after_ticks(2);
    EXPECT_EQ(lefts[0], paused_at - 5); // the cycle goes on from where it stood
}

TEST_F(LinkBarWindowTest, TicksRepaintOnlyTheBar)
{
    show_main_window(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    lefts_after_ticks(1);
    QCoreApplication::processEvents();
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } others, bar_paints;
    for (const char *name : {"分组框1", "分组框2", "简单超文本框2", "按钮1"})
        window->control(QString::fromUtf8(name))->installEventFilter(&others);
    bar()->installEventFilter(&bar_paints);
    lefts_after_ticks(3);
    QCoreApplication::processEvents(); // the repaints that the ticks asked for
    EXPECT_EQ(others.paints, 0);
    EXPECT_GE(bar_paints.paints, 1);
}

TEST_F(LinkBarWindowTest, PressesOnTheBarOpenOnlyALinksTarget)
{
    show_main_window(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Held still at the left edge: the pointer in the band pauses the scrolling.
    const Rect frame = window->window_frame();
    QCursor::setPos(frame.left + 100, frame.top + bar()->y() + bar()->height() + 8);
    tick(hover());
    ASSERT_EQ(scroll()->period(), 0);
    window->set_control_rect(link_bar, {0, bar()->y(), bar()->width(), bar()->height()});
    for (const cases::LinkPressCase &c : cases::link_bar_presses) {
        SCOPED_TRACE(c.x);
        desktop.links.clear();
        QTest::mouseClick(bar(), c.left_button ? Qt::LeftButton : Qt::RightButton, {}, {c.x, c.y});
        EXPECT_EQ(desktop.links, c.opened);
    }
}

} // namespace
