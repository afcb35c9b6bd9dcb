// What the page's script calls: one entry per kind of input, each handed to the core's
// rules as the desktop front-ends hand theirs.
#include "arrangement.h"
#include "board_library.h"
#include "events.h"
#include "input.h"
#include "open_window.h"
#include "page_description.h"
#include "quote_desk.h"
#include "quote_record.h"
#include "web_window.h"

#include <emscripten.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

using namespace parvelo;

namespace {

std::unique_ptr<WebWindow> window;
QuoteDesk desk;
BoardLibrary library;
BoardLibrary::Import import; // a file read, waiting for the seller's answer
QuoteDialogs dialogs;
// What this page can do: the browser says whether the system takes a picture to send.
Capabilities can = page_capabilities;
std::string answer; // a text handed back to the page, kept until the next

// What the page can do, and the layout it shows at this moment.
Capabilities now()
{
    Capabilities c = can;
    c.hand_layout = window && window->hand_layout();
    return c;
}

// What follows an estimate just held, as bits: 1, it is now the quote held, a new quote; 2,
// the prices typed are kept on the device; 4, the figures it made are brought into sight.
int estimated()
{
    const AfterEstimate after = after_estimate(now());
    return 1 | (after.keep_prices ? 2 : 0) | (after.bring_into_sight ? 4 : 0);
}

const char *answered(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

// What is handed over of the quote held under a header (`parts` as a link writes them,
// valid for `days`); nothing before the window is made or while the quote is not current.
std::optional<QuoteDesk::Handover> handover(const char *parts, const char *days)
{
    return window ? desk.hand_over(*window, quote_header(parts, days)) : std::nullopt;
}

std::vector<std::string> lines_of(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0)
            lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &line : lines)
        out.append(out.empty() ? "" : "\n").append(line);
    return out;
}

} // namespace

extern "C" {

// The window made: the banner's picture and the created event. The page lets the browser
// draw before it is shown, each step a short task on a slow phone.
EMSCRIPTEN_KEEPALIVE void parvelo_prepare()
{
    window = std::make_unique<WebWindow>();
    prepare_main_window(*window, now());
}

// The window shown and the first control focused.
EMSCRIPTEN_KEEPALIVE void parvelo_show()
{
    if (window)
        show_main_window(*window, now());
}

// 0 when the click applied no preset; else what follows its estimate (estimated).
EMSCRIPTEN_KEEPALIVE int parvelo_click(const char *control)
{
    return window && desk.click(*window, control, &library) ? estimated() : 0;
}

// A press on a board type's button (`name`; `company`, one of the company's): as
// parvelo_click answers.
EMSCRIPTEN_KEEPALIVE int parvelo_board_press(const char *name, int company)
{
    const auto whose = company ? BoardLibrary::Whose::Company : BoardLibrary::Whose::Own;
    return window && desk.press_board(*window, library, name, whose) ? estimated() : 0;
}

// The company's list as served beside the page, and the seller's own as the device kept
// them: why a file was not taken, else nothing.
EMSCRIPTEN_KEEPALIVE const char *parvelo_boards_company(const char *file)
{
    std::string error = library.take_company_list(file);
    if (window && error.empty())
        library.fill_company_prices(*window);
    return answered(std::move(error));
}

EMSCRIPTEN_KEEPALIVE const char *parvelo_boards_own(const char *file)
{
    return answered(library.take_own_list(file));
}

// The types for the buttons and the form (boards_json); the seller's own as the device
// keeps them and as they are exported.
EMSCRIPTEN_KEEPALIVE const char *parvelo_boards()
{
    return answered(boards_json(library));
}

EMSCRIPTEN_KEEPALIVE const char *parvelo_boards_file()
{
    return answered(library.own_list());
}

// A type typed in, {"name":"…",…}: kept, or every wrong field and why, as
// {"kept":true,"errors":[{"field":"width","message":"…"}]}.
EMSCRIPTEN_KEEPALIVE const char *parvelo_board_keep(const char *typed)
{
    BoardTexts texts;
    if (const auto json = read_json(typed))
        for (const auto &[name, value] : json->members)
            texts.emplace_back(name, value.text);
    return answered(board_kept_json(library.keep(texts)));
}

EMSCRIPTEN_KEEPALIVE void parvelo_board_forget(const char *name)
{
    library.forget(name);
}

// A file picked to import: {"asks":["…"],"error":"…"}; then taken with the seller's answer
// (why not, else nothing).
EMSCRIPTEN_KEEPALIVE const char *parvelo_boards_read_import(const char *file)
{
    import = library.read_import(file);
    std::string out = "{\"asks\":[";
    for (const std::string &name : import.asks)
        out += json_string(name) + ',';
    if (out.back() == ',')
        out.pop_back();
    return answered(out + "],\"count\":" + std::to_string(import.types.size())
                    + ",\"error\":" + json_string(import.error) + '}');
}

EMSCRIPTEN_KEEPALIVE const char *parvelo_boards_take_import(int replace)
{
    std::string error = library.take_import(import, replace != 0);
    import = {};
    return answered(std::move(error));
}

// 清除价格: the prices typed cleared (the page forgets what it kept of them).
EMSCRIPTEN_KEEPALIVE void parvelo_clear_prices()
{
    if (window)
        clear_prices(*window);
}

EMSCRIPTEN_KEEPALIVE void parvelo_tick(const char *timer)
{
    raise_event(*window, timer, Event::Tick);
}

// A left press on `control` (empty: the window outside every control), `second` when it is
// the second of a double click. True when the press goes on to the control as usual.
EMSCRIPTEN_KEEPALIVE int parvelo_press(const char *control, int second)
{
    return left_press(*window, control, second ? Click::SecondOfDouble : Click::Single, now()) ? 1
                                                                                               : 0;
}

EMSCRIPTEN_KEEPALIVE void parvelo_press_link(const char *hypertext, int link)
{
    window->press_link(hypertext, link);
}

// `key` is a Key, wherever the focus is: 0 when it is the focused control's own, 1 when it
// was dealt with and the browser must not, 2 when the focused control is to be pressed.
EMSCRIPTEN_KEEPALIVE int parvelo_key(int key, int shift, int ctrl, int alt)
{
    if (key < 0 || key > static_cast<int>(Key::Other))
        key = static_cast<int>(Key::Other);
    return static_cast<int>(dialogs.key(
        *window, *window, {static_cast<Key>(key), shift != 0, ctrl != 0, alt != 0}, now()));
}

// A dialog of the quote's shown (`place`, a QuotePlace), opened by the tool `opener`.
EMSCRIPTEN_KEEPALIVE void parvelo_dialog_opened(int place, const char *opener)
{
    if (place > 0 && place <= static_cast<int>(QuotePlace::Records))
        dialogs.opened(static_cast<QuotePlace>(place), {opener});
}

// The open dialog closed, however it was: the focus goes back to what opened it.
EMSCRIPTEN_KEEPALIVE void parvelo_dialog_closed()
{
    if (window)
        dialogs.closed(*window);
}

// Whether the system takes a picture to send, as the browser says: the quote's controls
// whose showing changes with it, "name":shown.
EMSCRIPTEN_KEEPALIVE const char *parvelo_shares_files(int shares)
{
    const Capabilities before = can;
    can.shares_files = shares != 0;
    std::string out = "{";
    for (const QuoteControl &row : quote_controls)
        if (const bool shown = shows_quote_control(row, can);
            shown != shows_quote_control(row, before))
            out += json_string(row.name) + (shown ? ":true," : ":false,");
    if (out.size() > 1)
        out.pop_back();
    return answered(out + '}');
}

// The page changed between its layouts: what the core placed by the client area's shape
// follows it.
EMSCRIPTEN_KEEPALIVE void parvelo_relayout()
{
    if (window)
        window_reshaped(*window);
}

// Whether the link bar can be seen: the page scrolled to it and not hidden.
EMSCRIPTEN_KEEPALIVE void parvelo_link_bar_in_sight(int in_sight)
{
    if (window)
        link_bar_seen(*window, in_sight != 0);
}

// A day as quotes write it, from the phone's calendar: YYYY-MM-DD.
EMSCRIPTEN_KEEPALIVE const char *parvelo_date(int year, int month, int day)
{
    return answered(date_text(year, month, day));
}

// The name a quote's picture is saved and sent under.
EMSCRIPTEN_KEEPALIVE const char *parvelo_picture_file(const char *number_or_date)
{
    return answered(quote_picture_file(number_or_date));
}

// Whether there is a quote to hand over: "none" before any preset, "stale" once an input
// reads otherwise than its estimate read it, else "current".
EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_state()
{
    switch (window ? desk.state(*window) : QuoteDesk::State::None) {
    case QuoteDesk::State::Current:
        return "current";
    case QuoteDesk::State::Stale:
        return "stale";
    case QuoteDesk::State::None:
        break;
    }
    return "none";
}

// The held quote under a header (`parts` as a link writes them, valid for `days`), while it
// is current; nothing otherwise. As the address carries it, as the customer's document line
// by line, and as text.
EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_link(const char *parts, const char *days)
{
    const auto quote = handover(parts, days);
    return answered(quote ? quote->link : "");
}

EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_document(const char *parts, const char *days)
{
    const auto quote = handover(parts, days);
    return answered(quote ? document_json(quote->document) : "");
}

EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_text(const char *parts, const char *days)
{
    const auto quote = handover(parts, days);
    return answered(quote ? quote->text : "");
}

// The number of a quote handed over on `date`, the day's `running` one; nothing when either
// cannot make one.
EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_number(const char *date, const char *running)
{
    const std::string_view typed = running;
    int value = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), value);
    return answered(quote_number(date, value));
}

// The held quote as the seller keeps it on the device, with the seller's own prices; nothing
// while it is not current.
EMSCRIPTEN_KEEPALIVE const char *parvelo_quote_record(const char *parts, const char *days)
{
    const auto quote = handover(parts, days);
    return answered(quote ? quote->record : "");
}

// Kept quotes pass as lines of one text. `kept` and `newer` merged: newest first, one a number.
EMSCRIPTEN_KEEPALIVE const char *parvelo_records_merge(const char *kept, const char *newer)
{
    const std::vector<std::string> merged = merge_quote_records(lines_of(kept), lines_of(newer));
    return answered(joined(merged));
}

// What the list shows of each kept quote, as JSON, in their order:
// [{"number":"…","customer":"…","remarks":"…","date":"…","total":"29280"},…].
EMSCRIPTEN_KEEPALIVE const char *parvelo_records_list(const char *records)
{
    std::string out = "[";
    for (const std::string &line : lines_of(records)) {
        const std::optional<RecordSummary> read = read_quote_record(line);
        if (!read)
            continue;
        const QuoteHeader &h = read->quote.header;
        out += "{\"number\":" + json_string(h.number) + ",\"customer\":" + json_string(h.customer)
               + ",\"remarks\":" + json_string(h.remarks) + ",\"date\":" + json_string(h.date)
               + ",\"total\":" + json_string(read->estimate.text("总价")) + "},";
    }
    if (out.size() > 1)
        out.pop_back();
    return answered(out + ']');
}

// A kept quote opened again: every input of it typed in and its preset pressed, so that it is
// the quote held. "1" when it was a quote, else nothing.
EMSCRIPTEN_KEEPALIVE const char *parvelo_record_open(const char *record)
{
    return answered(window && desk.open_record(*window, record) ? "1" : "");
}

// The kept quotes as the seller's backup file, and as a table for WPS and Excel.
EMSCRIPTEN_KEEPALIVE const char *parvelo_records_backup(const char *records)
{
    return answered(write_quote_backup(lines_of(records)));
}

EMSCRIPTEN_KEEPALIVE const char *parvelo_records_csv(const char *records)
{
    return answered(quotes_csv(lines_of(records)));
}

// A backup file read: {"records":"…lines…","error":""}; a damaged one gives no records and
// says why.
EMSCRIPTEN_KEEPALIVE const char *parvelo_records_read_backup(const char *file)
{
    const BackupRead read = read_quote_backup(file);
    return answered("{\"records\":" + json_string(joined(read.records))
                    + ",\"error\":" + json_string(read.error) + "}");
}

// The seller's own view of the quote held, as JSON (seller_view_json).
EMSCRIPTEN_KEEPALIVE const char *parvelo_seller_view()
{
    return answered(window ? seller_view_json(desk.seller_view(*window)) : seller_view_json({}));
}

// The page was opened at a quote's link: the customer's document it carries, computed on
// the link alone, dated as the link says (else `today`); nothing when it names no preset.
EMSCRIPTEN_KEEPALIVE const char *parvelo_received_document(const char *link, const char *today)
{
    const auto document = received_document(link, today);
    return answered(document ? document_json(*document) : "");
}

// From a received quote to the calculator: the link's inputs typed in, no preset pressed, so
// that its figures come from the phone's own prices and a press of the seller's.
EMSCRIPTEN_KEEPALIVE const char *parvelo_open_calculator(const char *link)
{
    if (window)
        type_in_link(*window, link);
    return answered("");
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
