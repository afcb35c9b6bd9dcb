/*
 * Draws a HypertextModel and routes pointer input to it, repainting only when the model reports a
 * change. Text is measured with QFontMetrics over font_of each style, the same font painting uses,
 * so layout and drawing agree. A still view paints straight to the widget; a moving one keeps a
 * pixmap at device resolution, re-rendered when marked stale or resized and copied piece by piece
 * for each exposed rectangle. Link presses, by mouse or by an accessibility action, go through
 * press, which calls link_pressed only for a real link.
 */
#include "hypertext_view.h"

#include "convert.h"
#include "fonts.h"
#include "layout.h"

#include <QMouseEvent>
#include <QPainter>

namespace parvelo {

int QtTextMeasure::width(std::string_view text, const TextStyle &style) const
{
    return QFontMetrics(font_of(style)).horizontalAdvance(text_of(text));
}

int QtTextMeasure::ascent(const TextStyle &style) const
{
    return QFontMetrics(font_of(style)).ascent();
}

int QtTextMeasure::height(const TextStyle &style) const
{
    return QFontMetrics(font_of(style)).height();
}

// measure is declared before model, so it is constructed before it is passed to the model's
// constructor.
HypertextView::HypertextView(QWidget *parent, bool bordered, bool moving)
    : QWidget(parent)
    , model(measure, bordered)
    , moving(moving)
{
    set_up();
}

void HypertextView::set_up()
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted: nothing to erase first
}

HypertextView::HypertextView(QWidget *parent, const ControlRow &row)
    : QWidget(parent)
    , model(measure, row)
    , moving(row.look == Look::Scrolling)
{
    set_up();
}

void HypertextView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Only a change the model reports causes a redraw; the cursor is set on every move.
    if (model.pointer_moved(p.x(), p.y()))
        changed();
    setCursor(model.hand_at(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void HypertextView::leaveEvent(QEvent *)
{
    if (model.pointer_left())
        changed();
    setCursor(Qt::ArrowCursor);
}

void HypertextView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Other buttons are ignored; a negative result from link_at is dropped in press.
    if (event->button() == Qt::LeftButton)
        press(model.link_at(p.x(), p.y()));
}

void HypertextView::press(int link)
{
    if (link >= 0 && link_pressed)
        link_pressed(link);
}

void HypertextView::changed()
{
    stale = true;
    update();
}

void HypertextView::changeEvent(QEvent *event)
{
    // Palette and style changes alter the colours drawn into the kept picture, so it is marked
    // stale.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        changed();
    QWidget::changeEvent(event);
}

void HypertextView::render(QPainter &painter)
{
    // The whole rectangle is filled first, which the opaque-paint attribute relies on.
    painter.fillRect(rect(), palette().window());
    if (model.bordered()) {
        // A sunken border, dark on top and left and light on bottom and right, then a clip so that
        // text cannot overdraw it.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(1, height() - 1, width() - 1, height() - 1);
        painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
        painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    }
    for (const HyperBox &box : model.boxes()) {
        const TextStyle &style = model.style_of(box);
        painter.setFont(font_of(style));
        painter.setPen(QColor::fromRgb(style.colour));
        // Each box is drawn at its left edge and baseline in its style's font and colour.
        painter.drawText(QPoint(box.left, box.baseline), text_of(box.text));
    }
}

void HypertextView::paintEvent(QPaintEvent *event)
{
    if (!moving) {
        QPainter painter(this);
        render(painter);
        return;
    }
    // E.g. at ratio 2 a 100×20 view gets a 200×40 pixmap whose device-independent size is 100×20
    // again, so only a stale flag or a real resize redraws it.
    if (stale || picture.deviceIndependentSize().toSize() != size()) {
        const qreal ratio = devicePixelRatioF();
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        render(painter);
        stale = false;
    }
    const QRect exposed = event->rect();
    // The exposed rectangle is in logical pixels; scaling its origin and size by the ratio picks
    // the matching region of the pixmap.
    QPainter(this).drawPixmap(exposed, picture,
                              QRectF(exposed.topLeft() * picture.devicePixelRatio(),
                                     exposed.size() * picture.devicePixelRatio()));
}

} // namespace parvelo
