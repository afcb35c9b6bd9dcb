#pragma once

#include "hypertext.h"
#include "input.h"
#include "quote_controls.h"
#include "timer_period.h"
#include "window_host.h"

#include <map>
#include <memory>
#include <string>

namespace parvelo {

// The window as a web page: every verb is done by the page's script (`Module.page`), which
// made one element per row of the layout table and of the quote's. Decisions stay here and
// in the core.
class WebWindow final : public WindowHost, public QuoteHost
{
public:
    WebWindow();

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
    bool ask_system(const SystemRequest &request) override { return carry_out(*browser, request); }
    Size screen_size() const override;
    void move_window(Point top_left) override;
    void window_action(WindowAction action) override;
    void set_picture(std::string_view picture, std::span<const unsigned char> jpeg) override;
    std::string focused_control() const override;
    bool can_take_focus(std::string_view control) const override;
    // Whether the page shows the hand's column now, rather than the desktop window.
    bool hand_layout() const;
    void show_control(std::string_view control, bool shown) override;
    void focus_control(std::string_view control, bool select_text) override;

    // QuoteHost
    QuoteRef quote_focus() const override;
    bool can_focus_quote(const QuoteRef &control) const override;
    void focus_quote(const QuoteRef &control) override;
    int quotes_listed() const override;
    void close_dialog(QuotePlace dialog) override;

    // A press on link `link` of a hypertext view, found by the page.
    void press_link(std::string_view hypertext, int link);

    FocusMemory focus_memory;

private:
    Rect client_area() const;

    std::unique_ptr<Platform> browser;
    std::map<std::string, Rect, std::less<>> rects;
    std::map<std::string, TimerPeriod, std::less<>> timers;
    std::map<std::string, HyperDocument, std::less<>> documents;
};

} // namespace parvelo
