/*
 * Draws a frameless top-level window around a reparented client: a raised border, a gradient title
 * bar with the elided title, and a close button. Mouse presses are sorted by frame_part_at into
 * close button and title bar. A left press on the close button only arms it, and the release
 * closes the window if it is still over the button. A left press on the title bar hands the drag
 * to the window system through move_by_system, and a right press opens a small menu with minimise
 * and close. The close_pressed flag links press, release and painting.
 */
#include "tool_frame.h"

#include "convert.h"
#include "fonts.h"
#include "frame.h"
#include "layout.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace parvelo {

namespace {

// A raised edge as Windows draws one: light above and left, dark below and right.
void draw_raised(QPainter &p, QRect r, const QPalette &palette)
{
    p.setPen(palette.color(QPalette::Light));
    // The light edges stop one pixel short of the far corners, which the shadow lines drawn next
    // take.
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(palette.color(QPalette::Shadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette.color(QPalette::Dark));
    // The dark line sits one pixel inside the shadow, which gives the lower and right sides a
    // two-pixel bevel.
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
}

} // namespace

ToolFrame::ToolFrame(QWidget *client, WindowMove move)
    : move_by_system(std::move(move))
    , system_menu(new QMenu(this))
{
    // The size is fixed at the layout's outer size, and the client is placed below the border and
    // the title bar inside it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(client->windowTitle());
    setWindowIcon(client->windowIcon());
    setFixedSize(window_outer_width, window_outer_height);
    setFont(song_font(12, true));
    setAutoFillBackground(true);
    // Reparenting makes the client a child of this frame, so the frame becomes the top-level
    // window and the client's position is relative to it.
    client->setParent(this);
    client->move(frame_border, frame_border + title_bar_height);
    client->show();
    // The menu a right press on the title bar opens, as the system's would.
    system_menu->addAction(QStringLiteral("最小化(&N)"), this, [this] { showMinimized(); });
    system_menu->addSeparator();
    system_menu->addAction(QStringLiteral("关闭(&C)"), this, [this] { close(); });
}

void ToolFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    draw_raised(p, rect(), palette());

    const TitleBarColours &colours = isActiveWindow() ? active_title_bar : inactive_title_bar;
    // The title bar lies inside the border on both sides and is one pixel shorter than
    // title_bar_height.
    const QRect title_bar(frame_border, frame_border, width() - 2 * frame_border,
                          title_bar_height - 1);
    QLinearGradient gradient(title_bar.topLeft(), title_bar.topRight());
    gradient.setColorAt(0, colour_of(colours.left));
    gradient.setColorAt(1, colour_of(colours.right));
    p.fillRect(title_bar, gradient);

    const QRect button = qt_rect(close_button_rect);
    // The text starts 4 pixels in, and its right edge is pulled in to button.left() - 4, so the
    // title never runs under the close button.
    const QRect title = title_bar.adjusted(4, 0, -(title_bar.right() - button.left() + 4), 0);
    p.setPen(colour_of(colours.title));
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(windowTitle(), Qt::ElideRight, title.width()));

    p.fillRect(button, palette().color(QPalette::Button));
    if (close_pressed) {
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(button.adjusted(0, 0, -1, -1));
    } else {
        draw_raised(p, button, palette());
    }
    // The cross, eight pixels wide and seven high, two pixels thick.
    const QPoint at = button.center() - QPoint(4, 3) + (close_pressed ? QPoint(1, 1) : QPoint());
    p.setPen(palette().color(QPalette::ButtonText));
    for (int dx = 0; dx < 2; ++dx) {
        p.drawLine(at + QPoint(dx, 0), at + QPoint(dx + 6, 6));
        p.drawLine(at + QPoint(dx + 6, 0), at + QPoint(dx, 6));
    }
}

void ToolFrame::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const FramePart part = frame_part_at(at.x(), at.y());
    // A press anywhere else, or with another button, does nothing.
    if (event->button() == Qt::LeftButton && part == FramePart::CloseButton)
        set_close_pressed(true);
    else if (event->button() == Qt::LeftButton && part == FramePart::TitleBar)
        move_by_system(windowHandle());
    else if (event->button() == Qt::RightButton && part == FramePart::TitleBar)
        system_menu->popup(event->globalPosition().toPoint());
}

void ToolFrame::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no armed close button, or of another mouse button, is ignored.
    if (event->button() != Qt::LeftButton || !close_pressed)
        return;
    // The armed state is cleared before the position test, so the button is drawn raised again
    // whether or not the release lands on it.
    set_close_pressed(false);
    const QPoint at = event->position().toPoint();
    if (frame_part_at(at.x(), at.y()) == FramePart::CloseButton)
        close();
}

void ToolFrame::changeEvent(QEvent *event)
{
    // The title bar colours depend on activation and the text comes from windowTitle, so either
    // change repaints the frame.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowTitleChange)
        update();
    QWidget::changeEvent(event);
}

void ToolFrame::set_close_pressed(bool pressed)
{
    close_pressed = pressed;
    // Only the button's rectangle depends on close_pressed, so only that rectangle is repainted.
    update(qt_rect(close_button_rect));
}

} // namespace parvelo
