#include "quote_controls.h"

#include "window_host.h"

#include <algorithm>
#include <vector>

namespace parvelo {

namespace {

// A dialog's controls in their order, the rows of 报价记录 once for each quote listed.
std::vector<QuoteRef> order_of(QuotePlace dialog, int listed)
{
    std::vector<QuoteRef> order;
    for (int item = 0; item < listed; ++item)
        for (const QuoteControl &row : quote_controls)
            if (row.group == QuoteGroup::RecordRow && dialog == QuotePlace::Records)
                order.push_back({std::string(row.name), item});
    for (const QuoteControl &row : quote_controls)
        if (place_of(row.group) == dialog && row.group != QuoteGroup::RecordRow)
            order.push_back({std::string(row.name)});
    return order;
}

bool presses(QuoteKind kind)
{
    return kind == QuoteKind::Button || kind == QuoteKind::Group || kind == QuoteKind::FilePick
           || kind == QuoteKind::Buttons;
}

bool typed(QuoteKind kind)
{
    return kind == QuoteKind::Text || kind == QuoteKind::Phone || kind == QuoteKind::Number;
}

// The next control of `order` after `from` that can take the focus now, round at the ends;
// `test` says which may.
template<typename Test>
std::optional<QuoteRef> next_in(const std::vector<QuoteRef> &order, const QuoteRef &from,
                                bool forward, const QuoteHost &host, Test test)
{
    const int n = static_cast<int>(order.size());
    const auto found = std::find(order.begin(), order.end(), from);
    const int at = found == order.end() ? (forward ? -1 : n) : int(found - order.begin());
    for (int step = 1; step <= n; ++step) {
        const QuoteRef &next = order[((at + (forward ? step : -step)) % n + n) % n];
        if (test(next) && host.can_focus_quote(next))
            return next;
    }
    return std::nullopt;
}

} // namespace

const QuoteControl *find_quote_control(std::string_view name)
{
    const auto row = std::find_if(quote_controls.begin(), quote_controls.end(),
                                  [&](const QuoteControl &r) { return r.name == name; });
    return row == quote_controls.end() ? nullptr : &*row;
}

bool shows_quote_control(const QuoteControl &row, const Capabilities &can)
{
    switch (row.need) {
    case QuoteNeed::Nothing:
        return true;
    case QuoteNeed::KeepsData:
        return can.keeps_data;
    case QuoteNeed::Prints:
        return can.prints;
    case QuoteNeed::SharesFiles:
        return can.shares_files;
    case QuoteNeed::ReadsFiles:
        return can.reads_files && can.keeps_data;
    }
    return false;
}

void QuoteDialogs::opened(QuotePlace place, QuoteRef by)
{
    if (place == QuotePlace::Around)
        return;
    dialog = place;
    opener = std::move(by);
}

void QuoteDialogs::closed(QuoteHost &host)
{
    if (!dialog)
        return;
    dialog.reset();
    if (!opener.name.empty() && host.can_focus_quote(opener))
        host.focus_quote(opener);
}

KeyAnswer QuoteDialogs::dialog_key(QuoteHost &host, KeyPress key)
{
    const QuoteRef focus = host.quote_focus();
    const QuoteControl *row = find_quote_control(focus.name);
    // A control of the dialog's own, or none of it yet (the dialog itself, its text).
    if (row && place_of(row->group) != *dialog)
        row = nullptr;
    const bool plain = !key.ctrl && !key.alt;
    switch (key.key) {
    case Key::Escape: {
        const QuotePlace place = *dialog;
        host.close_dialog(place);
        closed(host);
        return KeyAnswer::Done;
    }
    case Key::Tab:
        if (!plain)
            return KeyAnswer::Own;
        if (const auto next = next_in(order_of(*dialog, host.quotes_listed()), focus, !key.shift,
                                      host, [](const QuoteRef &) { return true; }))
            host.focus_quote(*next);
        return KeyAnswer::Done; // the focus never leaves a dialog by Tab
    case Key::Enter:
        if (row && typed(row->kind)) {
            // On to the next box typed in, as a phone's keypad says; the last is done.
            const auto order = order_of(*dialog, host.quotes_listed());
            const auto at = std::find(order.begin(), order.end(), focus);
            for (auto next = at == order.end() ? at : at + 1; next != order.end(); ++next) {
                const QuoteControl *after = find_quote_control(next->name);
                if (typed(after->kind) && host.can_focus_quote(*next)) {
                    host.focus_quote(*next);
                    return KeyAnswer::Done;
                }
            }
            return KeyAnswer::Own;
        }
        [[fallthrough]];
    case Key::Space:
        return row && plain && presses(row->kind) ? KeyAnswer::Press : KeyAnswer::Own;
    default:
        return KeyAnswer::Own;
    }
}

KeyAnswer QuoteDialogs::key(WindowHost &window, QuoteHost &host, KeyPress key,
                            const Capabilities &can)
{
    if (dialog)
        return dialog_key(host, key);
    const QuoteControl *row = find_quote_control(host.quote_focus().name);
    // Tab goes on from a tool in the window's order; a received quote's page is the
    // browser's to go round.
    if (row && place_of(row->group) == QuotePlace::Around
        && !(key.key == Key::Tab && is_tool(row->group))) {
        const bool press = (key.key == Key::Enter || key.key == Key::Space) && !key.ctrl && !key.alt
                           && presses(row->kind);
        return press ? KeyAnswer::Press : KeyAnswer::Own;
    }
    return key_press(window, key, can) ? KeyAnswer::Done : KeyAnswer::Own;
}

} // namespace parvelo
