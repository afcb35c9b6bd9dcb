#pragma once

#include "input.h"
#include "layout.h"
#include "tool_frame.h"
#include "window_host.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace parvelo {

class HypertextView;
class QtTimer;

void system_window_move(QWindow *window);

// The one window: its controls come from the layout table, and every rule it follows is
// the core's. It starts hidden; start-up shows it.
class MainWindow : public QWidget, public WindowHost
{
public:
    explicit MainWindow(Platform &platform, WindowMove move = system_window_move);
    ~MainWindow() override;

    // Puts the client area into a frame that the program draws, for a desktop whose window
    // manager draws none. The window's top level is then that frame.
    void draw_own_frame();

    QWidget *control(const QString &name) const { return controls.value(name); }
    QtTimer *timer(const QString &name) const { return timers.value(name); }
    HypertextView *hypertext(std::string_view name) const;

    // Fields
    std::string read(std::string_view name) const override;
    void write(std::string_view name, std::string_view text) override;

    // ControlHost
    // The layout's size, whatever size a window manager forces on the window.
    Size client_size() const override { return {width(), height()}; }
    Rect window_frame() const override;
    Rect control_rect(std::string_view control) const override;
    void set_control_rect(std::string_view control, Rect rect) override;
    void set_content(std::string_view hypertext, std::string_view html) override;
    void set_timer_period(std::string_view timer, int milliseconds) override;
    // The toolkit's pointer, in the same logical pixels as the window: it is right on
    // Wayland and on scaled screens, where the display server's pointer is not.
    std::optional<Point> pointer() const override;

    // WindowHost
    bool ask_system(const SystemRequest &request) override { return carry_out(desktop, request); }
    Size screen_size() const override;
    void move_window(Point top_left) override { window()->move(top_left.x, top_left.y); }
    void window_action(WindowAction action) override;
    void set_picture(std::string_view picture, std::span<const unsigned char> jpeg) override;
    std::string focused_control() const override;
    bool can_take_focus(std::string_view control) const override;
    void show_control(std::string_view control, bool shown) override;
    void focus_control(std::string_view control, bool select_text) override;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *build(const ControlRow &row, QWidget *container);
    QWidget *find(std::string_view name) const;

    Platform &desktop;
    WindowMove move_by_system;
    HypertextView *link_bar_view = nullptr; // moved at every scroll tick
    FocusMemory focus_memory;
    std::unique_ptr<ToolFrame> own_frame;
    // Whether the toolkit learns where the pointer is only while it is over the window.
    const bool pointer_seen_only_over_window;
    QHash<QString, QWidget *> controls;
    QHash<QString, QtTimer *> timers;
    QHash<QString, QLineEdit *> fields;
};

} // namespace parvelo
