#include "web_window.h"

#include "events.h"
#include "frame.h"
#include "layout.h"
#include "page_description.h"
#include "page_markup.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>
#include <string>

// The page's side of each verb. Texts cross as UTF-8; a text coming back is allocated
// with malloc by the page and freed here.
// clang-format off
EM_JS(char *, page_read, (const char *name), {
    return allocateUTF8(Module.page.read(UTF8ToString(name)));
});
EM_JS(void, page_write, (const char *name, const char *text), {
    Module.page.write(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, page_bar_area, (int *area), { HEAP32.set(Module.page.barArea(), area >> 2); });
EM_JS(int, page_desktop, (), { return Module.page.desktop() ? 1 : 0; });
// The page's pointer, or none (a touch screen, the pointer outside the page): 0 then.
EM_JS(int, page_pointer, (int *at), {
    const p = Module.page.pointer();
    if (!p) return 0;
    HEAP32[at >> 2] = p.x;
    HEAP32[(at >> 2) + 1] = p.y;
    return 1;
});
EM_JS(void, page_show_control, (const char *name, int shown), {
    Module.page.showControl(UTF8ToString(name), shown !== 0);
});
EM_JS(void, page_place, (const char *name, int left, int top, int width, int height), {
    Module.page.place(UTF8ToString(name), left, top, width, height);
});
EM_JS(void, page_set_content, (const char *name, const char *markup), {
    Module.page.setContent(UTF8ToString(name), UTF8ToString(markup));
});
EM_JS(void, page_start_timer, (const char *name, int milliseconds), {
    Module.page.startTimer(UTF8ToString(name), milliseconds);
});
EM_JS(void, page_stop_timer, (const char *name), {
    Module.page.stopTimer(UTF8ToString(name));
});
EM_JS(void, page_show, (), { Module.page.show(); });
EM_JS(void, page_set_picture, (const char *name, const unsigned char *jpeg, int size), {
    Module.page.setPicture(UTF8ToString(name), HEAPU8.slice(jpeg, jpeg + size));
});
EM_JS(char *, page_focused, (), { return allocateUTF8(Module.page.focused()); });
EM_JS(int, page_can_focus, (const char *name), {
    return Module.page.canFocus(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(void, page_focus, (const char *name, int select_text), {
    Module.page.focus(UTF8ToString(name), select_text !== 0);
});
EM_JS(char *, page_quote_focus, (), { return allocateUTF8(Module.page.quoteFocus()); });
EM_JS(int, page_can_focus_quote, (const char *name, int item), {
    return Module.page.canFocusQuote(UTF8ToString(name), item) ? 1 : 0;
});
EM_JS(void, page_focus_quote, (const char *name, int item), {
    Module.page.focusQuote(UTF8ToString(name), item);
});
EM_JS(int, page_quotes_listed, (), { return Module.page.quotesListed(); });
EM_JS(void, page_close_dialog, (const char *name), {
    Module.page.closeDialog(UTF8ToString(name));
});
// clang-format on

namespace parvelo {

namespace {

std::string taken(char *text)
{
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

} // namespace

WebWindow::WebWindow()
    : browser(make_browser_platform())
{
    for (const ControlRow &row : window_layout()) {
        rects.emplace(row.name, Rect{row.left, row.top, row.width, row.height});
        // A hypertext view starts with the content the table gives it, which the page
        // already shows: the build wrote it in.
        if (row.kind == Kind::Hypertext)
            documents.insert_or_assign(row.name, parse_hypertext(row.text));
    }
}

std::string WebWindow::read(std::string_view name) const
{
    return taken(page_read(std::string(name).c_str()));
}

void WebWindow::write(std::string_view name, std::string_view text)
{
    page_write(std::string(name).c_str(), std::string(text).c_str());
}

// The client area in page pixels. The page says where the link bar is drawn and what holds
// it; the bar's top as placed then gives the area's top, in either layout.
Rect WebWindow::client_area() const
{
    int area[4];
    page_bar_area(area);
    return {area[0], area[1] - control_rect(link_bar).top, area[2], area[3]};
}

// The desktop window's client area is the table's whatever the page's size; asking the page
// would cost a layout before the window is first drawn.
Size WebWindow::client_size() const
{
    if (page_desktop())
        return {client_width, client_height};
    const Rect area = client_area();
    return {area.width, area.height};
}

// The page draws the frame of a Windows tool window around the client area, or, in the
// narrow layout, none: either way the frame is reckoned from where the client area is.
Rect WebWindow::window_frame() const
{
    return frame_around(client_area());
}

Rect WebWindow::control_rect(std::string_view control) const
{
    const auto it = rects.find(control);
    return it == rects.end() ? Rect{} : it->second;
}

void WebWindow::set_control_rect(std::string_view control, Rect rect)
{
    rects.insert_or_assign(std::string(control), rect);
    page_place(std::string(control).c_str(), rect.left, rect.top, rect.width, rect.height);
}

void WebWindow::set_content(std::string_view hypertext, std::string_view html)
{
    // Read once: kept for the presses, described for the page.
    const auto kept
        = documents.insert_or_assign(std::string(hypertext), parse_hypertext(html)).first;
    page_set_content(kept->first.c_str(), hypertext_markup(kept->second).c_str());
}

void WebWindow::set_timer_period(std::string_view timer, int milliseconds)
{
    const std::string name(timer);
    switch (timers[name].set(milliseconds)) {
    case TimerPeriod::Change::Start:
        page_start_timer(name.c_str(), milliseconds);
        break;
    case TimerPeriod::Change::Stop:
        page_stop_timer(name.c_str());
        break;
    case TimerPeriod::Change::None:
        break;
    }
}

// In the page's pixels: the same as the window's frame that it is compared with.
std::optional<Point> WebWindow::pointer() const
{
    int at[2] = {};
    if (!page_pointer(at))
        return std::nullopt;
    return Point{at[0], at[1]};
}

// The page is as wide as the browser shows it; it centres the window itself.
Size WebWindow::screen_size() const
{
    return {window_outer_width, window_outer_height};
}

void WebWindow::move_window(Point) {}

// A page can't close the browser's window, nor move it: Escape and drag-to-move do nothing.
void WebWindow::window_action(WindowAction action)
{
    if (action == WindowAction::Show)
        page_show();
}

// The browser decodes it, off the page's main work: the page carries no JPEG decoder.
void WebWindow::set_picture(std::string_view picture, std::span<const unsigned char> jpeg)
{
    page_set_picture(std::string(picture).c_str(), jpeg.data(), static_cast<int>(jpeg.size()));
}

void WebWindow::show_control(std::string_view control, bool shown)
{
    page_show_control(std::string(control).c_str(), shown ? 1 : 0);
}

bool WebWindow::hand_layout() const
{
    return !page_desktop();
}

std::string WebWindow::focused_control() const
{
    return taken(page_focused());
}

bool WebWindow::can_take_focus(std::string_view control) const
{
    return page_can_focus(std::string(control).c_str()) != 0;
}

void WebWindow::focus_control(std::string_view control, bool select_text)
{
    page_focus(std::string(control).c_str(), select_text);
}

// The page names a row of 报价记录 as "name#item".
QuoteRef WebWindow::quote_focus() const
{
    const std::string focus = taken(page_quote_focus());
    const std::size_t mark = focus.find('#');
    if (mark == std::string::npos)
        return {focus};
    QuoteRef ref{focus.substr(0, mark), -1};
    std::from_chars(focus.data() + mark + 1, focus.data() + focus.size(), ref.item);
    return ref;
}

bool WebWindow::can_focus_quote(const QuoteRef &control) const
{
    return page_can_focus_quote(control.name.c_str(), control.item) != 0;
}

void WebWindow::focus_quote(const QuoteRef &control)
{
    page_focus_quote(control.name.c_str(), control.item);
}

int WebWindow::quotes_listed() const
{
    return page_quotes_listed();
}

void WebWindow::close_dialog(QuotePlace dialog)
{
    page_close_dialog(std::string(dialog_names[static_cast<std::size_t>(dialog)]).c_str());
}

void WebWindow::press_link(std::string_view hypertext, int link)
{
    if (const auto it = documents.find(hypertext); it != documents.end())
        parvelo::press_link(*this, hypertext, it->second, link);
}

} // namespace parvelo
