/*
 * A child window that shows one hypertext view. The view lays out and styles the boxes; this
 * window paints them, follows the pointer for hover and cursor, and reports clicks and
 * screen-reader link presses through `pressed`. Painting is double-buffered: a change only marks
 * the off-screen picture stale and invalidates the window. WM_PAINT then redraws the whole picture
 * if it is stale or the wrong size, and copies just the dirty rectangle to the screen. The
 * procedure finds its object through GWLP_USERDATA, which is set at WM_NCCREATE from the pointer
 * given to CreateWindowExW and cleared by the destructor.
 */
#include "hypertext_window.h"

#include "wide.h"

#include <oleacc.h>
#include <windowsx.h>

namespace parvelo::win32 {

namespace {

constexpr wchar_t class_name[] = L"ParveloHypertext";

void register_class(WNDPROC procedure)
{
    // Registered only once per process, so the procedure from the first call is the one used; the
    // atom itself is not needed.
    static const ATOM atom = [procedure] {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = class_name;
        return RegisterClassExW(&wc);
    }();
    (void)atom;
}

COLORREF colour_ref(std::uint32_t rgb)
{
    // Splits 0xRRGGBB into a COLORREF: 0x336699 gives RGB(0x33, 0x66, 0x99).
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

} // namespace

HypertextWindow::HypertextWindow(HWND parent, RECT rect, const ControlRow &row, LinkPressed pressed,
                                 int dpi)
    : view(measure, row, dpi)
    , pressed(std::move(pressed))
{
    register_class(&procedure);
    // Passing `this` as the creation parameter lets WM_NCCREATE store it before any other message
    // arrives.
    window
        = CreateWindowExW(0, class_name, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                          rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                          parent, nullptr, GetModuleHandleW(nullptr), this);
}

HypertextWindow::~HypertextWindow()
{
    // Clears the back pointer so that later messages find no object and go to DefWindowProcW.
    if (IsWindow(window))
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
}

// Its text as its name, its links as its children, a press of one as a press with the mouse.
AccessibleFacts HypertextWindow::accessible_facts() const
{
    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_STATICTEXT;
    // The name and links are read from the current document each time a reader asks, not captured
    // now.
    facts.name = [this] { return widen(document_text(view.document())); };
    facts.links = [this] {
        std::vector<AccessibleLink> links;
        for (int i = 0; i < static_cast<int>(view.document().targets.size()); ++i) {
            // link_area is in client coordinates; MapWindowPoints converts both corners of the
            // RECT, as two POINTs, to screen coordinates.
            const Rect area = link_area(view.boxes(), i);
            RECT screen = {area.left, area.top, area.left + area.width, area.top + area.height};
            MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&screen), 2);
            links.push_back({widen(link_label(view.document(), i)), screen});
        }
        return links;
    };
    facts.press_link = [this](int link) { pressed(view.document(), link); };
    return facts;
}

void HypertextWindow::changed()
{
    stale = true;
    InvalidateRect(window, nullptr, FALSE);
}

void HypertextWindow::set_dpi(int dpi)
{
    view.set_dpi(dpi);
    changed();
}

void HypertextWindow::set_content(std::string_view content)
{
    view.set_content(content);
    changed();
    // Paints now rather than at the next idle WM_PAINT.
    UpdateWindow(window); // the whole view at once, background included
}

void HypertextWindow::pointer_moved(int x, int y)
{
    // WM_MOUSELEAVE arrives only after a TrackMouseEvent request, and one request covers one
    // leave. The flag prevents asking again until WM_MOUSELEAVE clears it.
    if (!tracking) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window, 0};
        tracking = TrackMouseEvent(&track) != FALSE;
    }
    if (view.pointer_moved(x, y))
        changed();
}

void HypertextWindow::render(HDC screen, int width, int height)
{
    // The memory DC and bitmap are made again only when there are none yet or the size has
    // changed.
    if (!picture || picture_size.cx != width || picture_size.cy != height) {
        picture.reset(CreateCompatibleDC(screen));
        picture_bits.reset(CreateCompatibleBitmap(screen, width, height));
        SelectObject(picture.get(), picture_bits.get());
        picture_size = {width, height};
    }
    const HDC dc = picture.get();
    RECT client = {0, 0, width, height};
    // Clears the clip left by IntersectClipRect on an earlier render, because the DC is reused
    // between renders.
    SelectClipRgn(dc, nullptr);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (view.bordered()) {
        DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
        // Inside a border, text is clipped to stay off the one-pixel edge.
        IntersectClipRect(dc, 1, 1, width - 1, height - 1);
    }
    SetBkMode(dc, TRANSPARENT);
    // Baseline alignment makes each box's baseline the y given to TextOutW.
    SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    for (const HyperBox &box : view.boxes()) {
        const TextStyle &style = view.style_of(box);
        const Selection font(dc, measure.font(style));
        SetTextColor(dc, colour_ref(style.colour));
        const std::wstring text = widen(box.text);
        TextOutW(dc, box.left, box.baseline, text.c_str(), static_cast<int>(text.size()));
    }
    stale = false;
}

void HypertextWindow::paint()
{
    PAINTSTRUCT ps = {};
    const HDC screen = BeginPaint(window, &ps);
    RECT client = {};
    GetClientRect(window, &client);
    // A window of zero width or height has nothing to draw and no bitmap to make.
    if (client.right > 0 && client.bottom > 0) {
        if (stale || picture_size.cx != client.right || picture_size.cy != client.bottom)
            render(screen, client.right, client.bottom);
        const RECT &r = ps.rcPaint;
        BitBlt(screen, r.left, r.top, r.right - r.left, r.bottom - r.top, picture.get(), r.left,
               r.top, SRCCOPY);
    }
    EndPaint(window, &ps);
}

LRESULT CALLBACK HypertextWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<HypertextWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, w, l);
    switch (message) {
    case WM_ERASEBKGND:
        // Nonzero tells Windows the background is handled, which avoids a flicker before the
        // bitmap copy.
        return 1; // the paint covers every pixel
    case WM_PAINT:
        self->paint();
        return 0;
    case WM_MOUSEMOVE:
        self->pointer_moved(GET_X_LPARAM(l), GET_Y_LPARAM(l));
        return 0;
    case WM_MOUSELEAVE:
        self->tracking = false;
        if (self->view.pointer_left())
            self->changed();
        return 0;
    case WM_SETCURSOR:
        // Only over the client area; over any other part the default cursor handling applies.
        if (LOWORD(l) == HTCLIENT) {
            POINT p = {};
            GetCursorPos(&p);
            ScreenToClient(window, &p);
            const bool hand = self->view.hand_at(static_cast<int>(p.x), static_cast<int>(p.y));
            SetCursor(LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_GETOBJECT:
        // An answer of 0 means the question was not about the client area, so the default handling
        // answers it.
        if (const LRESULT answer = answer_get_object(window, w, l, self->accessible_facts()))
            return answer;
        break;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        // Every left press is reported, with whatever link_at finds under the point.
        self->pressed(self->view.document(), self->view.link_at(GET_X_LPARAM(l), GET_Y_LPARAM(l)));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, w, l);
}

} // namespace parvelo::win32
