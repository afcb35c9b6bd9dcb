/*
 * Builds the program's one top-level window and one native child per layout row, and serves the
 * core's WindowHost requests by converting between the core's 96-dpi pixels and device pixels at
 * the current scale. The constructor passes `this` as the create parameter, so procedure can store
 * the object in GWLP_USERDATA. create_control then fills two maps, row name to HWND and HWND to
 * row, which every later lookup uses. Messages reach handlers through the routes table, and
 * container_procedure forwards group-box children's notifications up to it. filter must see each
 * message before dispatch so that keys and left presses reach the core first. Timers have no
 * window of their own: they are ids on the main window, started and stopped by set_timer_period
 * and turned into Tick events by on_timer.
 */
#include "main_window.h"

#include "accessible_name.h"
#include "events.h"
#include "frame.h"
#include "hypertext_window.h"
#include "input.h"
#include "jpeg.h"
#include "picture_window.h"
#include "platform.h"
#include "resources.h"
#include "wide.h"

#include <oleacc.h>

#include <algorithm>

namespace parvelo::win32 {

namespace {

constexpr wchar_t class_name[] = L"ParveloMain";

// Unpacks 0xRRGGBB into a COLORREF, for example 0x336699 becomes RGB(0x33, 0x66, 0x99); the
// default_colour value selects the system colour `system_default` instead.
COLORREF colour_ref(int rgb, int system_default)
{
    return rgb == default_colour ? GetSysColor(system_default)
                                 : RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The native class and styles of a row; hypertext views and the picture have their own.
struct NativeKind
{
    // Null for kinds that get no native control here.
    const wchar_t *window_class;
    DWORD style;
    DWORD extended;
};

NativeKind native_kind(const ControlRow &row)
{
    // WS_CLIPSIBLINGS keeps overlapping siblings from painting over one another; create_control
    // raises each new control to the top so that the later row wins.
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (row.kind) {
    case Kind::Label:
        // SS_NOTIFY: a label takes its own presses, which start the window's move.
        return {L"STATIC", child | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX | SS_NOTIFY, 0};
    case Kind::Edit:
        // WS_EX_CLIENTEDGE gives the sunken border; ES_AUTOHSCROLL lets typing run past the right
        // edge instead of stopping there.
        return {L"EDIT",
                child | WS_TABSTOP | ES_AUTOHSCROLL
                    | (row.look == Look::Centred ? ES_CENTER : ES_LEFT),
                WS_EX_CLIENTEDGE};
    case Kind::Button:
        return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0};
    case Kind::GroupBox:
        // WS_CLIPCHILDREN keeps the group box's own background fill in container_procedure from
        // painting over its children.
        return {L"BUTTON", child | WS_CLIPCHILDREN | BS_GROUPBOX, 0};
    // create_control deals with hypertext, picture and timer rows before it would call this.
    default:
        return {nullptr, 0, 0};
    }
}

// A button's caption in its lines. The system draws no empty last line after a final line
// break; a blank on that line keeps it, so the caption is centred with it.
std::wstring native_text(const ControlRow &row)
{
    if (row.kind != Kind::Button)
        return widen(row.text);
    const std::vector<std::string_view> lines = caption_lines(row.text);
    std::wstring text = widen(lines.front());
    // For example, if caption_lines yields {"Go", ""}, the result is L"Go\r\n ".
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += L"\r\n" + widen(lines[i]);
    if (lines.size() > 1 && lines.back().empty())
        text += L' ';
    return text;
}

Key key_of(WPARAM virtual_key)
{
    switch (virtual_key) {
    case VK_ESCAPE:
        return Key::Escape;
    case VK_RETURN:
        return Key::Enter;
    case VK_TAB:
        return Key::Tab;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    default:
        // Keys the core does not tell apart still reach it as Other, together with the modifier
        // states.
        return Key::Other;
    }
}

bool held(int virtual_key)
{
    // GetKeyState sets the high bit of its SHORT result while the key is down, which makes the
    // value negative.
    return GetKeyState(virtual_key) < 0;
}

} // namespace

// procedure scans this table in order. The first matching handler's return value is the message
// result, and unlisted messages go to DefWindowProcW.
const MainWindow::Route MainWindow::routes[] = {
    {WM_COMMAND, &MainWindow::on_command},
    {WM_CTLCOLORSTATIC, &MainWindow::on_colour_static},
    {WM_CTLCOLOREDIT, &MainWindow::on_colour_edit},
    {WM_TIMER, &MainWindow::on_timer},
    {WM_GETMINMAXINFO, &MainWindow::on_min_max_info},
    {WM_DPICHANGED, &MainWindow::on_dpi_changed},
    {WM_ACTIVATE, &MainWindow::on_activate},
    {WM_SETFOCUS, &MainWindow::on_set_focus},
    {WM_CLOSE, &MainWindow::on_close},
    {WM_DESTROY, &MainWindow::on_destroy},
};

// Screen coordinates in device pixels; pointer() converts them to the core's pixels.
std::optional<Point> system_pointer()
{
    POINT p = {};
    if (!GetCursorPos(&p))
        return std::nullopt;
    return Point{static_cast<int>(p.x), static_cast<int>(p.y)};
}

void system_window_move(HWND window)
{
    // A control that holds mouse capture would keep the mouse, so capture is released first. Then
    // a title-bar press at the last message's position makes the system run its own move loop.
    ReleaseCapture();
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, static_cast<LPARAM>(GetMessagePos()));
}

MainWindow::MainWindow(Platform &platform, int dpi, WindowMove move, Annotate annotate,
                       ReadPointer pointer)
    : desktop(platform)
    , scale(dpi)
    , move_by_system(std::move(move))
    , annotate(std::move(annotate))
    , read_pointer(std::move(pointer))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // The function-local static registers the class once per process, however many windows are
    // made.
    static const ATOM atom = [instance] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS; // the second press of a double click is no press
        wc.lpfnWndProc = &procedure;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // One 32 x 32 image for the large and the small icon.
        wc.hIcon = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(PARVELO_ICON), IMAGE_ICON, 32, 32, 0));
        wc.hIconSm = wc.hIcon;
        // COLOR_BTNFACE + 1 is the Win32 way to name a system-colour brush in a class.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = class_name;
        return RegisterClassExW(&wc);
    }();
    (void)atom;

    // Scaled by dpi/96, so at 144 dpi an outer width of 400 becomes 600.
    const int width = scaled(window_outer_width, dpi), height = scaled(window_outer_height, dpi);
    // A tool window's narrow title bar, and still a button on the taskbar. Start-up places it.
    window = CreateWindowExW(
        WS_EX_TOOLWINDOW | WS_EX_APPWINDOW, class_name, widen(window_title).c_str(),
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0, width,
        height, nullptr, nullptr, instance, this);
    // Its size was limited to the screen's before the window could answer for its own
    // limits: set it again now that it can.
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    // Rows are made in table order, and a row naming a container looks that container up by name,
    // so the container must come earlier in the table.
    for (const ControlRow &row : window_layout())
        create_control(row);
    // The focus goes to its first control when the window is first activated.
}

MainWindow::~MainWindow()
{
    if (IsWindow(window)) {
        // Clearing the object pointer first sends the messages that DestroyWindow raises to
        // DefWindowProcW, so on_destroy and its PostQuitMessage do not run on this path.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

HFONT MainWindow::font_for(StoredFont stored)
{
    // Fonts are cached by pixel height and weight. Each distinct pair makes one font at the
    // current scale, and on_dpi_changed empties the cache.
    const StoredFont wanted = font_of(stored);
    for (const auto &[made, font] : fonts)
        if (made.pixels == wanted.pixels && made.bold == wanted.bold)
            return font.get();
    fonts.emplace_back(wanted, make_font(scaled(wanted.pixels, scale), wanted.bold));
    return fonts.back().second.get();
}

RECT MainWindow::scaled_rect(Rect r) const
{
    // Left/top and width/height are scaled separately and then added. At 192 dpi, {10, 20, 100,
    // 30} becomes left 20, top 40, right 220, bottom 100.
    const int l = scaled(r.left, scale), t = scaled(r.top, scale);
    return {l, t, l + scaled(r.width, scale), t + scaled(r.height, scale)};
}

void MainWindow::create_control(const ControlRow &row)
{
    if (row.kind == Kind::Timer) {
        // Ids run 1, 2, 3 in table order, since the size is read before the push. on_timer matches
        // on them, and no timer runs until set_timer_period starts it.
        timers.push_back({row.name, timers.size() + 1, {}});
        return;
    }
    // Rows inside a group box are children of that box, so their coordinates are relative to it.
    const HWND parent = row.container ? control(row.container) : window;
    const Rect at = {row.left, row.top, row.width, row.height};
    const RECT r = scaled_rect(at);
    HWND made = nullptr;
    if (row.kind == Kind::Hypertext) {
        auto pressed = [this, name = row.name](const HyperDocument &document, int link) {
            press_link(*this, name, document, link);
        };
        // The views vector owns each hypertext window; the row's HWND is only a handle to it.
        views.push_back(std::make_unique<HypertextWindow>(parent, r, row, pressed, scale));
        made = views.back()->handle();
        // The scrolling view is the link bar. Its rectangle starts from the table and is then kept
        // unscaled, so set_control_rect and on_dpi_changed use it instead of the table's.
        if (row.look == Look::Scrolling) {
            link_bar_view = views.back().get();
            link_bar_rect = at;
        }
    } else if (row.kind == Kind::Picture) {
        banner = std::make_unique<PictureWindow>(parent, r, scale);
        made = banner->handle();
        // A link, named by what it shows, whose press opens its page as the mouse's does.
        AccessibleFacts facts;
        facts.role = ROLE_SYSTEM_LINK;
        // The name is widened once, here, and handed back on every query.
        facts.name = [name = widen(accessible_name(row))] { return name; };
        facts.press = [this, name = row.name] { raise_event(*this, name, Event::LeftPress); };
        banner->set_accessible(std::move(facts));
    } else {
        const NativeKind native = native_kind(row);
        made = CreateWindowExW(native.extended, native.window_class, native_text(row).c_str(),
                               native.style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                               parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (row.kind == Kind::Edit)
            SendMessageW(made, EM_SETLIMITTEXT, 0, 0); // no length limit
        if (row.kind == Kind::GroupBox) {
            // A container: its children's notifications belong to the window.
            group_box_procedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                made, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&container_procedure)));
            // container_procedure finds this object through the box's user data.
            SetWindowLongPtrW(made, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        }
        // FALSE asks for no immediate redraw.
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(row.font)), FALSE);
        // An edit box is named by its caption, a caption without its shaping line breaks; a
        // separator is not read.
        if (row.look == Look::Separator)
            annotate(made, {}, true);
        else if (const std::string name = accessible_name(row); !name.empty())
            annotate(made, widen(name), false);
    }
    // Later rows draw above earlier ones.
    SetWindowPos(made, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Both maps are needed: controls serves the core's name-based calls, and rows serves messages
    // that arrive with only an HWND.
    controls.emplace(row.name, made);
    rows.emplace(made, &row);
}

HWND MainWindow::control(std::string_view name) const
{
    // The transparent comparator lets a string_view search the map without building a std::string.
    const auto it = controls.find(name);
    return it == controls.end() ? nullptr : it->second;
}

const ControlRow *MainWindow::spec_of(HWND control) const
{
    // Null for the main window itself, for timers and for any window not made from a row.
    const auto it = rows.find(control);
    return it == rows.end() ? nullptr : it->second;
}

std::string MainWindow::name_of(HWND control) const
{
    const ControlRow *row = spec_of(control);
    return row ? row->name : std::string();
}

const HypertextWindow *MainWindow::hypertext(std::string_view name) const
{
    // Null when the name belongs to no hypertext row, since no view's handle matches.
    for (const auto &view : views)
        if (view->handle() == control(name))
            return view.get();
    return nullptr;
}

int MainWindow::timer_period(std::string_view timer) const
{
    for (const Timer &t : timers)
        if (t.name == timer)
            return t.period.period();
    // 0 for a name that is no timer row.
    return 0;
}

bool MainWindow::filter(const MSG &message)
{
    // Only these three messages can be swallowed; everything else goes straight to dispatch.
    if (message.message != WM_KEYDOWN && message.message != WM_LBUTTONDOWN
        && message.message != WM_LBUTTONDBLCLK)
        return false; // the rest, ticks and paints included, go on at once
    // Messages for other top-level windows are left alone.
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return false;
    switch (message.message) {
    case WM_KEYDOWN:
        return key_press(*this,
                         {key_of(message.wParam), held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)});
    case WM_LBUTTONDOWN:
        // left_press answers whether the press may go on to the control, so its answer is inverted
        // into filter's "dealt with". A press on the window itself arrives with an empty name.
        return !left_press(*this, name_of(message.hwnd));
    case WM_LBUTTONDBLCLK: // the second press, where the class asks for double clicks
        return !left_press(*this, name_of(message.hwnd), Click::SecondOfDouble);
    default:
        return false;
    }
}

std::string MainWindow::read(std::string_view name) const
{
    const HWND edit = control(name);
    const ControlRow *row = spec_of(edit);
    // Names that are no edit row read as empty.
    if (!row || row->kind != Kind::Edit)
        return {};
    // The extra character leaves room for the terminating null. The string is then cut to the
    // count actually copied, so "abc" needs a buffer of 4 and ends at length 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

void MainWindow::write(std::string_view name, std::string_view text)
{
    const HWND edit = control(name);
    const ControlRow *row = spec_of(edit);
    // Writes to names that are no edit row are ignored.
    if (row && row->kind == Kind::Edit)
        SetWindowTextW(edit, widen(text).c_str()); // shows the beginning of a long text
}

Size MainWindow::client_size() const
{
    RECT r = {};
    GetClientRect(window, &r);
    // unscaled turns device pixels back into the core's pixels; at 192 dpi an 800-pixel client
    // width reads as 400.
    return {unscaled(r.right, scale), unscaled(r.bottom, scale)};
}

Rect MainWindow::window_frame() const
{
    RECT r = {};
    GetWindowRect(window, &r);
    // Screen coordinates, in the core's pixels.
    return {unscaled(r.left, scale), unscaled(r.top, scale), unscaled(r.right - r.left, scale),
            unscaled(r.bottom - r.top, scale)};
}

Rect MainWindow::control_rect(std::string_view name) const
{
    if (name == link_bar)
        return link_bar_rect;
    const HWND w = control(name);
    if (!w)
        return {};
    RECT r = {};
    GetWindowRect(w, &r);
    // The RECT's two corners are mapped from screen to the parent's client area, so a row inside a
    // group box reports box-relative coordinates, just as set_control_rect takes them.
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT *>(&r), 2);
    return {unscaled(r.left, scale), unscaled(r.top, scale), unscaled(r.right - r.left, scale),
            unscaled(r.bottom - r.top, scale)};
}

void MainWindow::set_control_rect(std::string_view name, Rect rect)
{
    const HWND w = name == link_bar ? link_bar_view->handle() : control(name);
    if (!w)
        return;
    // The link bar's own rectangle is kept in the core's pixels, so that its 5 px steps
    // add up exactly at any scale; a move alone, as at every scroll tick, is cheapest.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (name == link_bar) {
        // With an unchanged size, only the position changes.
        if (rect.width == link_bar_rect.width && rect.height == link_bar_rect.height)
            flags |= SWP_NOSIZE;
        link_bar_rect = rect;
    }
    const RECT r = scaled_rect(rect);
    SetWindowPos(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}

void MainWindow::set_content(std::string_view name, std::string_view html)
{
    // Names of other rows match no view and do nothing.
    for (const auto &view : views)
        if (view->handle() == control(name))
            view->set_content(html);
}

void MainWindow::set_timer_period(std::string_view timer, int milliseconds)
{
    for (Timer &t : timers) {
        if (t.name != timer)
            continue;
        // A SetTimer call with an id that is already running replaces its period, so Start needs
        // no KillTimer first.
        switch (t.period.set(milliseconds)) {
        case TimerPeriod::Change::None:
            break;
        case TimerPeriod::Change::Stop:
            KillTimer(window, t.id);
            break;
        case TimerPeriod::Change::Start:
            SetTimer(window, t.id, static_cast<UINT>(t.period.period()), nullptr);
            break;
        }
    }
}

std::optional<Point> MainWindow::pointer() const
{
    const std::optional<Point> p = read_pointer();
    // No pointer stays none; a pointer is turned from device pixels into the core's pixels.
    if (!p)
        return std::nullopt;
    return Point{unscaled(p->x, scale), unscaled(p->y, scale)};
}

Size MainWindow::screen_size() const
{
    // These metrics describe the primary screen.
    return {unscaled(GetSystemMetrics(SM_CXSCREEN), scale),
            unscaled(GetSystemMetrics(SM_CYSCREEN), scale)};
}

void MainWindow::move_window(Point top_left)
{
    SetWindowPos(window, nullptr, scaled(top_left.x, scale), scaled(top_left.y, scale), 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void MainWindow::window_action(WindowAction action)
{
    switch (action) {
    case WindowAction::Show:
        // show_command defaults to SW_SHOW unless set_show_command changed it; UpdateWindow paints
        // at once instead of waiting for the queue.
        ShowWindow(window, show_command);
        UpdateWindow(window);
        break;
    case WindowAction::Close:
        // This goes through on_close and on_destroy, which posts the quit message.
        SendMessageW(window, WM_CLOSE, 0, 0);
        break;
    case WindowAction::StartMove:
        move_by_system(window);
        break;
    }
}

void MainWindow::set_picture(std::string_view name, std::span<const unsigned char> jpeg)
{
    // Only the picture row takes a picture; other names are ignored.
    if (banner && banner->handle() == control(name))
        banner->set_picture(decode_jpeg(jpeg));
}

bool MainWindow::can_take_focus(std::string_view name) const
{
    // Shown and enabled, itself and its container, whether or not the window is shown yet.
    for (HWND w = control(name); w && w != window; w = GetParent(w)) {
        const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED))
            return false;
    }
    // Reached after a clean walk; an unknown name never enters the loop and answers false here.
    return control(name) != nullptr;
}

void MainWindow::show_control(std::string_view name, bool shown)
{
    if (const HWND w = control(name))
        ShowWindow(w, shown ? SW_SHOWNA : SW_HIDE);
}

void MainWindow::focus_control(std::string_view name, bool select_text)
{
    const HWND w = control(name);
    if (!w)
        return;
    SetFocus(w);
    const ControlRow *row = spec_of(w);
    if (select_text && row && row->kind == Kind::Edit)
        SendMessageW(w, EM_SETSEL, 0, -1);
}

LRESULT MainWindow::on_command(WPARAM w, LPARAM l)
{
    // `l` holds the sending control; commands without one find no row and are ignored.
    const ControlRow *row = spec_of(reinterpret_cast<HWND>(l));
    if (row && row->kind == Kind::Button && HIWORD(w) == BN_CLICKED)
        raise_event(*this, row->name, Event::Clicked);
    return 0;
}

LRESULT MainWindow::on_colour_static(WPARAM w, LPARAM l)
{
    const HDC dc = reinterpret_cast<HDC>(w);
    const ControlRow *row = spec_of(reinterpret_cast<HWND>(l));
    // Labels take their row's colour on the button-face background; the returned system brush
    // paints the rest of the control.
    SetTextColor(dc, colour_ref(row ? row->colour : default_colour, COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT MainWindow::on_colour_edit(WPARAM w, LPARAM l)
{
    const HDC dc = reinterpret_cast<HDC>(w);
    const ControlRow *row = spec_of(reinterpret_cast<HWND>(l));
    SetTextColor(dc, colour_ref(row ? row->colour : default_colour, COLOR_WINDOWTEXT));
    // Edits keep a white background whatever the system colours are.
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

LRESULT MainWindow::on_timer(WPARAM w, LPARAM)
{
    // `w` is the timer id that create_control assigned.
    for (const Timer &t : timers)
        if (t.id == w)
            raise_event(*this, t.name, Event::Tick);
    return 0;
}

LRESULT MainWindow::on_min_max_info(WPARAM, LPARAM l)
{
    // The window keeps its size on a screen smaller than itself, and is centred all the same.
    auto *limits = reinterpret_cast<MINMAXINFO *>(l);
    const LONG width = scaled(window_outer_width, scale),
               height = scaled(window_outer_height, scale);
    // Raising the maximum to the window's own size stops the system from shrinking it to fit a
    // smaller screen; at 144 dpi an outer height of 300 stays 450.
    limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, width);
    limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, height);
    return 0;
}

// Moved to a monitor of another scale: every control, font and picture at the new scale,
// the window where the system suggests, as if the window had been opened there. The link
// bar keeps its place in the core's pixels.
LRESULT MainWindow::on_dpi_changed(WPARAM w, LPARAM l)
{
    // The high word of wParam is the new dpi.
    const int dpi = HIWORD(w);
    if (dpi > 0 && dpi != scale) {
        scale = dpi;
        // The controls take their new fonts before the old ones go.
        std::vector<std::pair<StoredFont, Font>> old_fonts = std::move(fonts);
        fonts.clear();
        for (const ControlRow &row : window_layout()) {
            const HWND made = control(row.name);
            if (!made)
                continue;
            // The link bar returns to its current place, not the table's.
            const RECT r = scaled_rect(row.look == Look::Scrolling
                                           ? link_bar_rect
                                           : Rect{row.left, row.top, row.width, row.height});
            SetWindowPos(made, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            // Hypertext views and the picture draw their own text and images, and set_dpi rescales
            // them below.
            if (row.kind != Kind::Hypertext && row.kind != Kind::Picture)
                SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(row.font)), FALSE);
        }
        for (const auto &view : views)
            view->set_dpi(dpi);
        if (banner)
            banner->set_dpi(dpi);
    }
    // The suggested rectangle is in device pixels at the new dpi. It is applied even when the dpi
    // is unchanged.
    const RECT *suggested = reinterpret_cast<const RECT *>(l);
    SetWindowPos(window, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Every child is invalidated because each one's geometry or font may have changed.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return 0;
}

LRESULT MainWindow::on_activate(WPARAM w, LPARAM)
{
    // Activation while minimised is skipped; WM_SETFOCUS calls activated again once the window
    // takes focus.
    if (LOWORD(w) == WA_INACTIVE)
        focus_memory.deactivated(*this);
    else if (!IsIconic(window))
        focus_memory.activated(*this);
    return 0;
}

LRESULT MainWindow::on_set_focus(WPARAM, LPARAM)
{
    focus_memory.activated(*this);
    return 0;
}

LRESULT MainWindow::on_close(WPARAM, LPARAM)
{
    // Destroys the window directly rather than through DefWindowProcW, which leads to on_destroy.
    DestroyWindow(window);
    return 0;
}

LRESULT MainWindow::on_destroy(WPARAM, LPARAM)
{
    for (const Timer &t : timers)
        KillTimer(window, t.id);
    // Ends the message loop; only this window's destruction through its own messages gets here.
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    // WM_NCCREATE is where the object is first known. Messages before it, such as
    // WM_GETMINMAXINFO, find no object and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto *self
            = static_cast<MainWindow *>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        for (const Route &route : routes)
            if (route.message == message)
                return (self->*route.handler)(w, l);
    return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK MainWindow::container_procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // Forwarded with the child's HWND still in `l`, so the main window's handlers find the
        // child's row. WM_CTLCOLORBTN has no route there and ends in DefWindowProcW.
        return SendMessageW(self->window, message, w, l);
    case WM_NCHITTEST:
        return HTCLIENT; // its empty interior is the group box's, not the window's behind it
    case WM_ERASEBKGND: {
        // The window does not paint under its children, so the group box fills its own.
        RECT r = {};
        GetClientRect(window, &r);
        FillRect(reinterpret_cast<HDC>(w), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    default:
        return CallWindowProcW(self->group_box_procedure, window, message, w, l);
    }
}

} // namespace parvelo::win32
