// What the page's script calls: one entry per kind of input, each handed to the core's
// rules as the desktop front-ends hand theirs.
#include "events.h"
#include "input.h"
#include "link_bar.h"
#include "open_window.h"
#include "page_host.h"
#include "quote.h"

#include <emscripten.h>

#include <memory>
#include <string>

using namespace parvelo;

namespace {

std::unique_ptr<PageHost> window;
std::string answer; // a text handed back to the page, kept until the next

const char *answered(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

extern "C" {

// The window made: the banner's picture and the created event. The page lets the browser
// draw before it is shown, each step a short task on a slow phone.
EMSCRIPTEN_KEEPALIVE void parvelo_prepare()
{
    window = std::make_unique<PageHost>();
    prepare_main_window(*window);
}

// The window shown and the first control focused.
EMSCRIPTEN_KEEPALIVE void parvelo_show()
{
    if (window)
        show_main_window(*window);
}

EMSCRIPTEN_KEEPALIVE void parvelo_click(const char *control)
{
    raise_event(*window, control, Event::Clicked);
}

EMSCRIPTEN_KEEPALIVE void parvelo_tick(const char *timer)
{
    raise_event(*window, timer, Event::Tick);
}

// A left press on `control` (empty: the window outside every control), `second` when it is
// the second of a double click. True when the press goes on to the control as usual.
EMSCRIPTEN_KEEPALIVE int parvelo_press(const char *control, int second)
{
    return left_press(*window, control, second ? Click::SecondOfDouble : Click::Single) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void parvelo_press_link(const char *hypertext, int link)
{
    window->press_link(hypertext, link);
}

// `key` is a Key; true when the window dealt with it and the browser must not.
EMSCRIPTEN_KEEPALIVE int parvelo_key(int key, int shift, int ctrl, int alt)
{
    if (key < 0 || key > static_cast<int>(Key::Other))
        key = static_cast<int>(Key::Other);
    return key_press(*window, {static_cast<Key>(key), shift != 0, ctrl != 0, alt != 0}) ? 1 : 0;
}

// The page changed between its layouts: what the core placed by the client area's shape
// follows it.
EMSCRIPTEN_KEEPALIVE void parvelo_relayout()
{
    if (window)
        fit_link_bar(*window);
}

// After a click on `button`: the link of the quote it made, or nothing when it applies no
// preset.
EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_link(const char *button)
{
    const BoardPreset *preset = find_preset(button);
    return answered(window && preset ? write_quote_link(*window, *preset) : "");
}

// The quote `button` made, as text, dated `date`; nothing when it applies no preset.
EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_text(const char *button, const char *date)
{
    const BoardPreset *preset = find_preset(button);
    return answered(window && preset ? quote_text(*window, *preset, date) : "");
}

// The page was opened at a quote's link: its inputs typed in, its preset pressed. The
// button pressed, or nothing.
EMSCRIPTEN_KEEPALIVE const char *parvelo_open_quote(const char *link)
{
    if (!window)
        return answered("");
    const QuoteLink quote = read_quote_link(link);
    for (const auto &[key, text] : quote.inputs)
        window->write(key, text);
    if (!quote.preset)
        return answered("");
    raise_event(*window, quote.preset->button, Event::Clicked);
    return answered(std::string(quote.preset->button));
}

EMSCRIPTEN_KEEPALIVE void parvelo_deactivated()
{
    window->focus_memory.deactivated(*window);
}

EMSCRIPTEN_KEEPALIVE void parvelo_activated()
{
    window->focus_memory.activated(*window);
}

} // extern "C"
