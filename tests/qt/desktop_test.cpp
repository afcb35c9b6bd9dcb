// The window on a real desktop, as scripts/with-desktop starts one: a compositor or window
// manager of its own, the real pointer moved on the display that the desktop takes its input
// from, the toolkit's own platform. Run outside such a desktop, the suite skips.
#include "convert.h"
#include "frame.h"
#include "link_bar.h"
#include "main_window.h"
#include "null_platform.h"
#include "open_window.h"
#include "qt_timer.h"
#include "startup.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QProcess>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace parvelo;
using namespace Qt::StringLiterals;

namespace {

QPoint point_from(const QString &text)
{
    const QStringList parts = text.split(u',');
    return parts.size() == 2 ? QPoint(parts[0].toInt(), parts[1].toInt()) : QPoint();
}

QRect rect_from(const QString &text)
{
    const QStringList parts = text.split(u',');
    return parts.size() == 4
               ? QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt())
               : QRect();
}

// The real pointer, moved with xdotool on the outer display. Device pixels there are
// origin + scale × the toolkit's logical pixels; the origin is learnt by pointing once.
class Pointer
{
public:
    Pointer()
        : display(qEnvironmentVariable("PARVELO_POINTER_DISPLAY"))
        , outside(point_from(qEnvironmentVariable("PARVELO_POINTER_OUTSIDE")))
        , output(rect_from(qEnvironmentVariable("PARVELO_OUTPUT")))
    {}

    bool available() const { return !display.isEmpty() && output.isValid(); }

    // Onto `device` from outside the output, so that a nested compositor takes the position
    // as it is (it follows later moves relatively), then one pixel, so that it tells its
    // clients.
    void enter(QPoint device)
    {
        move(outside);
        move(device - QPoint(0, 1));
        move(device);
    }

    void move(QPoint device)
    {
        xdotool(
            {u"mousemove"_s, u"--"_s, QString::number(device.x()), QString::number(device.y())});
    }

    void click() { xdotool({u"click"_s, u"1"_s}); }

    // A drag with `button` held and the Super key down: the compositor's own gestures.
    void super_drag(int button, QPoint by)
    {
        const QString b = QString::number(button);
        xdotool({u"keydown"_s, u"super"_s, u"mousedown"_s, b});
        for (int step = 0; step < 8; ++step)
            xdotool({u"mousemove_relative"_s, u"--"_s, QString::number(by.x() / 8),
                     QString::number(by.y() / 8)});
        xdotool({u"mouseup"_s, b, u"keyup"_s, u"super"_s});
    }

    // Points at the output's centre, which the window covers wherever it was put, and learns
    // where the toolkit's logical pixels lie on the outer display.
    bool calibrate(QWidget *window, qreal ratio)
    {
        scale = ratio;
        const QPoint centre = output.center();
        // A compositor tells a surface that it was entered at the pointer's next move after
        // the surface appeared: until then, enter again.
        bool entered = false;
        QPoint last;
        for (int attempt = 0; attempt < 5 && !entered; ++attempt) {
            last = centre + QPoint(attempt, 0);
            enter(last);
            entered = QTest::qWaitFor([&] { return window->underMouse(); }, 1000);
        }
        if (!entered)
            return false;
        // Where a move was taken to lie predicts where the next one is seen; a reading of a
        // move that the toolkit has not been told of yet fails that, and the next try starts
        // from the later reading.
        for (int step = 1; step <= 6; ++step) {
            origin = QPointF(last) - QPointF(QCursor::pos()) * scale;
            const QPoint next = centre + QPoint(step % 2 ? 40 : 0, 30 * step % 120);
            move(next);
            const QPoint expected = logical(next);
            if (QTest::qWaitFor([&] { return (QCursor::pos() - expected).manhattanLength() <= 2; },
                                1000))
                return true;
            last = next;
        }
        return false;
    }

    QPoint logical(QPoint device) const { return ((QPointF(device) - origin) / scale).toPoint(); }

    QPoint device(QPoint logical) const { return (origin + QPointF(logical) * scale).toPoint(); }

    // A point of the output off the window's outer rectangle `frame` (logical pixels).
    std::optional<QPoint> away_from(const Rect &frame) const
    {
        const QRect on(device({frame.left, frame.top}),
                       device({frame.left + frame.width, frame.top + frame.height}));
        const QPoint middle = on.center();
        for (const QPoint candidate :
             {QPoint(on.left() - 40, middle.y()), QPoint(on.right() + 40, middle.y()),
              QPoint(middle.x(), on.top() - 40), QPoint(middle.x(), on.bottom() + 40)}) {
            if (output.adjusted(2, 2, -2, -2).contains(candidate))
                return candidate;
        }
        return std::nullopt;
    }

private:
    void xdotool(const QStringList &arguments)
    {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, display);
        xdotool.setProcessEnvironment(environment);
        xdotool.start(u"xdotool"_s, arguments);
        ASSERT_TRUE(xdotool.waitForFinished(10000));
        ASSERT_EQ(xdotool.exitCode(), 0);
    }

    QString display;
    QPoint outside;
    QRect output;
    QPointF origin;
    qreal scale = 1;
};

// The actions that the window manager allows on an X window, if it says.
std::optional<QStringList> allowed_actions(WId window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    };
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window),
                         atom("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64),
        nullptr);
    std::optional<QStringList> names;
    if (reply && reply->type == XCB_ATOM_ATOM) {
        names.emplace();
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            xcb_get_atom_name_reply_t *name = xcb_get_atom_name_reply(
                connection, xcb_get_atom_name(connection, atoms[i]), nullptr);
            if (name)
                names->append(QString::fromLatin1(xcb_get_atom_name_name(name),
                                                  xcb_get_atom_name_name_length(name)));
            std::free(name);
        }
    }
    std::free(reply);
    return names;
}

class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Run only by scripts/with-desktop, which says where its pointer is.
        ASSERT_TRUE(pointer.available()) << "PARVELO_POINTER_DISPLAY or PARVELO_OUTPUT unset";
        window = create_main_window(desktop);
        show_main_window(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top()));
    }

    QWidget *top() const { return window->window(); }
    QWidget *bar() const { return window->control(u"简单超文本框1"_s); }
    QtTimer *scroll() const { return window->timer(u"时钟1"_s); }
    QtTimer *hover() const { return window->timer(u"时钟2"_s); }
    bool wayland() const { return QGuiApplication::platformName().startsWith(u"wayland"_s); }

    // The point on the bar's `row`, halfway across, from where the window says its frame is.
    QPoint on_bar_row(int row) const
    {
        const Rect frame = window->window_frame();
        return {frame.left + frame.width / 2,
                frame.top + frame_border + title_bar_height + bar()->y() + row};
    }

    // Whether the toolkit, told by the display, has the pointer over `widget`: the truth
    // that the window's own reckoning is checked against.
    static bool pointer_over(QWidget *widget)
    {
        return QTest::qWaitFor([&] { return widget->underMouse(); }, 5000);
    }

    // Waits for the hover timer's verdict on where the pointer now is.
    bool paused_becomes(bool paused)
    {
        return QTest::qWaitFor([&] { return (scroll()->period() == 0) == paused; }, 5000);
    }

    // Whether the bar stays where it is for three ticks of the hover timer.
    bool bar_stands_still()
    {
        const int left = bar()->x();
        QSignalSpy ticks(hover(), &QtTimer::ticked);
        while (ticks.size() < 3 && ticks.wait(2000)) {
        }
        return ticks.size() >= 3 && bar()->x() == left;
    }

    bool bar_moves()
    {
        const int left = bar()->x();
        return QTest::qWaitFor([&] { return bar()->x() != left; }, 3000);
    }

    void shoot(const QString &name) const
    {
        const QString grab = qEnvironmentVariable("PARVELO_GRAB");
        const QString shots = qEnvironmentVariable("PARVELO_SHOTS");
        if (grab.isEmpty() || shots.isEmpty())
            return;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, qEnvironmentVariable("PARVELO_POINTER_DISPLAY"));
        environment.remove(u"QT_SCALE_FACTOR"_s);
        process.setProcessEnvironment(environment);
        process.start(grab, {QDir(shots).filePath(name + u".png"_s), u"--grab-screen"_s});
        process.waitForFinished(10000);
    }

    null::NullPlatform desktop;
    std::unique_ptr<MainWindow> window;
    Pointer pointer;
};

TEST_F(DesktopTest, BarPausesOnlyWithThePointerInTheBand)
{
    ASSERT_TRUE(pointer.calibrate(top(), top()->windowHandle()->devicePixelRatio()));
    // The bar's links in sight under the pointer, not yet beyond the right edge.
    window->set_control_rect(link_bar, {0, bar()->y(), bar()->width(), bar()->height()});
    // The band lies over the bar's upper ten rows, as under Windows' frame.
    pointer.enter(pointer.device(on_bar_row(4)));
    ASSERT_TRUE(pointer_over(bar())) << "the bar is not where the window says it is";
    ASSERT_TRUE(paused_becomes(true)) << "the pointer on the bar's upper rows";
    EXPECT_TRUE(bar_stands_still());
    shoot(u"paused"_s);

    // Straight off the window from the band: a pointer that the toolkit saw last in the
    // band is no reason to stay paused.
    const std::optional<QPoint> away = pointer.away_from(window->window_frame());
    ASSERT_TRUE(away.has_value()) << "the window covers the whole output";
    pointer.move(*away);
    ASSERT_TRUE(paused_becomes(false)) << "the pointer off the window";
    EXPECT_TRUE(bar_moves());

    pointer.enter(pointer.device(on_bar_row(4)));
    ASSERT_TRUE(pointer_over(bar()));
    ASSERT_TRUE(paused_becomes(true)) << "the pointer back on the bar";

    // Its lowest rows lie below the band.
    pointer.move(pointer.device(on_bar_row(13)));
    ASSERT_TRUE(paused_becomes(false)) << "the pointer on the bar's lowest rows";
    EXPECT_TRUE(bar()->underMouse());
    EXPECT_TRUE(bar_moves());
    shoot(u"scrolling"_s);
}

TEST_F(DesktopTest, KeepsItsSizeAndOffersNoMaximise)
{
    const QSize client(client_width, client_height);
    EXPECT_EQ(window->size(), client);
    if (wayland()) {
        // The program's own frame, without the toolkit's title bar and its maximise button.
        EXPECT_NE(top(), window.get());
        EXPECT_TRUE(top()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(top()->windowHandle()->frameMargins(), QMargins());
        EXPECT_EQ(top()->size(), QSize(window_outer_width, window_outer_height));
        EXPECT_EQ(window->pos(), QPoint(frame_border, frame_border + title_bar_height));
        ASSERT_TRUE(pointer.calibrate(top(), top()->windowHandle()->devicePixelRatio()));
        // Every size the window takes from here on.
        struct Sizes : QObject
        {
            QList<QSize> seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Resize)
                    seen.append(static_cast<QResizeEvent *>(event)->size());
                return false;
            }
        } sizes;
        top()->installEventFilter(&sizes);
        // The compositor's resize (Super and the right button, dragged): it asks, the window
        // keeps its size and goes on. A refused resize says nothing, so the close below is
        // what shows it done: the compositor tells of the click after anything it said of
        // the drag.
        pointer.super_drag(3, {160, 120});
        // Its close button, pressed with the real pointer.
        const QPoint button = qt_rect(close_button_rect).center();
        pointer.enter(pointer.device(top()->mapToGlobal(button)));
        pointer.click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !top()->isVisible(); }, 5000));
        for (const QSize &size : sizes.seen)
            EXPECT_EQ(size, QSize(window_outer_width, window_outer_height));
        EXPECT_EQ(window->size(), client);
        return;
    }
    EXPECT_EQ(top()->windowHandle()->minimumSize(), client);
    EXPECT_EQ(top()->windowHandle()->maximumSize(), client);
    // What the window manager offers, where it says (openbox does; weston's does not).
    if (const std::optional<QStringList> actions = allowed_actions(top()->winId())) {
        EXPECT_FALSE(actions->contains(u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s))
            << actions->join(u' ').toStdString();
        EXPECT_FALSE(actions->contains(u"_NET_WM_ACTION_MAXIMIZE_VERT"_s))
            << actions->join(u' ').toStdString();
        EXPECT_FALSE(actions->contains(u"_NET_WM_ACTION_RESIZE"_s))
            << actions->join(u' ').toStdString();
    }
    // A window manager that maximises or fills the screen anyway: the window is put back.
    // Its verdict comes as a state change of its own (the toolkit's are not spontaneous);
    // one that refuses says nothing.
    struct Verdicts : QObject
    {
        Qt::WindowStates states;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::WindowStateChange && event->spontaneous())
                states |= static_cast<QWidget *>(watched)->windowState();
            return false;
        }
    } verdicts;
    top()->installEventFilter(&verdicts);
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(static_cast<int>(state));
        verdicts.states = {};
        top()->windowHandle()->setWindowStates(state);
        if (QTest::qWaitFor([&] { return verdicts.states.testFlag(state); }, 2000)) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return top()->windowState() == Qt::WindowNoState && window->size() == client;
                },
                5000));
        }
        EXPECT_EQ(window->size(), client);
        EXPECT_EQ(window->client_size().width, client_width);
        EXPECT_EQ(window->client_size().height, client_height);
    }
}

} // namespace
