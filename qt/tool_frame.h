#pragma once

#include <QWidget>

#include <functional>

class QMenu;
class QWindow;

namespace parvelo {

// Asks the window system to move `window` as if its title bar had been pressed.
using WindowMove = std::function<void(QWindow *window)>;

// The narrow tool-window frame, drawn by the program where no window manager draws one
// (Wayland, where the toolkit's own title bar would offer to maximise the window): a title bar
// with the title and a close button, a thin border, and the client area as its one child.
class ToolFrame : public QWidget
{
public:
    ToolFrame(QWidget *client, WindowMove move);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void set_close_pressed(bool pressed);

    WindowMove move_by_system;
    bool close_pressed = false;
    QMenu *system_menu;
};

} // namespace parvelo
