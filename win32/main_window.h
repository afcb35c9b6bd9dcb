#pragma once

#include "accessible.h"
#include "gdi.h"
#include "input.h"
#include "layout.h"
#include "timer_period.h"
#include "window_host.h"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace parvelo::win32 {

class HypertextWindow;
class PictureWindow;

// Asks the window system to move `window` as if its title bar had been pressed.
using WindowMove = std::function<void(HWND window)>;
void system_window_move(HWND window);

// Where the pointer is on the screen, in device pixels; none on a desktop without one, or
// one we may not read.
using ReadPointer = std::function<std::optional<Point>()>;
std::optional<Point> system_pointer();

// The one window: one native window per row of the layout table, every geometry and font
// height scaled by dpi/96. The core sees 96-dpi pixels; this class scales at the boundary.
class MainWindow final : public WindowHost
{
public:
    MainWindow(Platform &platform, int dpi, WindowMove move = system_window_move,
               Annotate annotate = system_annotations(), ReadPointer pointer = system_pointer);
    ~MainWindow() override;
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    HWND handle() const { return window; }
    // The native control of a row, or nullptr (the timers have none).
    HWND control(std::string_view name) const;
    // The row name of a native control; empty for the window itself or a stranger.
    std::string name_of(HWND control) const;
    const HypertextWindow *hypertext(std::string_view name) const;
    const PictureWindow *picture() const { return banner.get(); }
    int timer_period(std::string_view timer) const;
    int dpi() const { return scale; }
    // How the window is first shown: as the program was asked to start (SW_SHOW, or
    // minimised, or maximised from a shortcut).
    void set_show_command(int command) { show_command = command; }

    // The window's rules that come before a message is dispatched: its keys and left
    // presses. True when the message has been dealt with and goes no further.
    bool filter(const MSG &message);

    // Fields
    std::string read(std::string_view name) const override;
    void write(std::string_view name, std::string_view text) override;

    // ControlHost
    Size client_size() const override;
    Rect window_frame() const override;
    Rect control_rect(std::string_view control) const override;
    void set_control_rect(std::string_view control, Rect rect) override;
    void set_content(std::string_view hypertext, std::string_view html) override;
    void set_timer_period(std::string_view timer, int milliseconds) override;
    std::optional<Point> pointer() const override;

    // WindowHost
    bool ask_system(const SystemRequest &request) override { return carry_out(desktop, request); }
    Size screen_size() const override;
    void move_window(Point top_left) override;
    void window_action(WindowAction action) override;
    void set_picture(std::string_view picture, std::span<const unsigned char> jpeg) override;
    std::string focused_control() const override { return name_of(GetFocus()); }
    bool can_take_focus(std::string_view control) const override;
    void show_control(std::string_view control, bool shown) override;
    void focus_control(std::string_view control, bool select_text) override;

private:
    struct Timer
    {
        std::string_view name;
        UINT_PTR id;
        TimerPeriod period;
    };
    using Handler = LRESULT (MainWindow::*)(WPARAM, LPARAM);
    struct Route
    {
        UINT message;
        Handler handler;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK container_procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    static const Route routes[];

    void create_control(const ControlRow &row);
    HFONT font_for(StoredFont stored);
    RECT scaled_rect(Rect r) const;
    const ControlRow *spec_of(HWND control) const;

    LRESULT on_command(WPARAM w, LPARAM l);
    LRESULT on_colour_static(WPARAM w, LPARAM l);
    LRESULT on_colour_edit(WPARAM w, LPARAM l);
    LRESULT on_timer(WPARAM w, LPARAM l);
    LRESULT on_min_max_info(WPARAM w, LPARAM l);
    LRESULT on_dpi_changed(WPARAM w, LPARAM l);
    LRESULT on_activate(WPARAM w, LPARAM l);
    LRESULT on_set_focus(WPARAM w, LPARAM l);
    LRESULT on_close(WPARAM w, LPARAM l);
    LRESULT on_destroy(WPARAM w, LPARAM l);

    Platform &desktop;
    int scale;
    WindowMove move_by_system;
    Annotate annotate;
    ReadPointer read_pointer;
    HWND window = nullptr;
    WNDPROC group_box_procedure = nullptr;
    std::map<std::string, HWND, std::less<>> controls;
    std::map<HWND, const ControlRow *> rows;
    std::vector<std::pair<StoredFont, Font>> fonts;
    std::vector<std::unique_ptr<HypertextWindow>> views;
    std::unique_ptr<PictureWindow> banner;
    std::vector<Timer> timers; // one a timer row of the table
    // The link bar, kept at hand with its rectangle: it moves at every scroll tick.
    HypertextWindow *link_bar_view = nullptr;
    Rect link_bar_rect = {};
    FocusMemory focus_memory;
    int show_command = SW_SHOW;
};

} // namespace parvelo::win32
