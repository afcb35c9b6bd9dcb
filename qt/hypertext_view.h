#pragma once

#include "hypertext.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace parvelo {

struct ControlRow;

// Measures in the Qt fonts that the styles name.
class QtTextMeasure final : public TextMeasure
{
public:
    int width(std::string_view text, const TextStyle &style) const override;
    int ascent(const TextStyle &style) const override;
    int height(const TextStyle &style) const override;
};

// Draws a hypertext model and feeds it the pointer; the model decides the rest.
class HypertextView : public QWidget
{
public:
    // `moving`: the view is moved often (the link bar), so its content is drawn once and
    // kept as a picture; a view that stays where it is draws straight to the screen.
    HypertextView(QWidget *parent, bool bordered, bool moving = false);
    // The view of a row of the layout table.
    HypertextView(QWidget *parent, const ControlRow &row);

    // Told of a press on a link (its number in the document), whatever its target.
    std::function<void(int link)> link_pressed;

    void set_style_sheet(const std::string &sheet) { model.set_style_sheet(sheet), changed(); }
    void set_content(std::string_view content) { model.set_content(content), changed(); }

    // The link under the pointer, or -1.
    int hovered_link() const { return model.hovered_link(); }
    const HyperDocument &document() const { return model.document(); }
    const std::vector<HyperBox> &boxes() const { return model.boxes(); }
    // Link `link` pressed by other means than the mouse (a screen reader's action).
    void press(int link);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *) override;

private:
    void set_up();
    void changed();
    void render(QPainter &painter);

    QtTextMeasure measure;
    HypertextModel model;
    // The whole view, drawn once and copied as often as it is exposed: a moving link bar
    // only brings its picture along.
    bool moving;
    QPixmap picture;
    bool stale = true;
};

} // namespace parvelo
