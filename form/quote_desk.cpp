/*
 * Keeps one held estimate and gives out everything made from it. A preset click, a board press or
 * a reopened record replaces the held estimate. state() compares it with the fields as they read
 * now, and seller_view and hand_over act on it only while that comparison says Current. The free
 * functions below work on links and headers alone and never touch the held estimate.
 */
#include "quote_desk.h"

#include "estimate.h"
#include "events.h"
#include "quote_controls.h"
#include "quote_record.h"
#include "window_host.h"

#include <charconv>

namespace parvelo {

bool QuoteDesk::click(WindowHost &window, std::string_view control, const BoardLibrary *library)
{
    // The event goes through the window's event table before the preset lookup, so a click on any
    // control, preset or not, has its usual effect.
    raise_event(window, control, Event::Clicked);
    const BoardPreset *preset = find_preset(control);
    if (!preset)
        return false;
    // Without a library the estimate is held with no kept facts, as open_record's click does.
    held = hold_estimate(*preset, window, library ? library->facts_for(*preset) : nullptr);
    return true;
}

bool QuoteDesk::press_board(WindowHost &window, const BoardLibrary &library, std::string_view name,
                            BoardLibrary::Whose whose)
{
    const BoardType *type = library.press(name, window, whose);
    if (!type)
        return false;
    held = hold_estimate(*type, window);
    return true;
}

QuoteDesk::State QuoteDesk::state(const Fields &fields) const
{
    if (!held)
        return State::None;
    // Any input changed since the press makes it Stale rather than None, so the seller is told to
    // press again instead of being told to pick a board.
    return inputs_unchanged(*held, fields) ? State::Current : State::Stale;
}

const HeldEstimate *QuoteDesk::current(const Fields &fields) const
{
    return state(fields) == State::Current ? &*held : nullptr;
}

QuoteDesk::SellerView QuoteDesk::seller_view(const Fields &fields) const
{
    SellerView view;
    view.state = state(fields);
    if (view.state == State::Current) {
        // Margin and configuration are read only while current; otherwise margin stays empty and
        // below_cost false, so the "below" warning can only appear on a current estimate.
        const Margin margin = gross_margin(*held);
        view.margin = margin.text;
        view.below_cost = margin.below_cost;
        view.configuration = held_configuration(*held);
    }
    constexpr std::string_view stale = quote_says("stale"), below = quote_says("below");
    // Stale outranks below cost; a None state leaves the warning empty.
    view.warning = view.state == State::Stale ? stale : view.below_cost ? below : "";
    if (view.state == State::Current) {
        // For example a margin text of 16045.6 gives "毛利 16045.6 元", with "（报价低于成本）" appended when
        // the price is under cost.
        view.line = std::string(quote_says("margin")) + ' ' + view.margin + ' '
                    + std::string(quote_says("yuan"));
        if (view.below_cost)
            view.line += "（" + std::string(below) + "）";
    } else {
        // Not current, so the line is the warning itself: the stale text, or empty for None.
        view.line = view.warning;
    }
    view.why_not = view.state == State::None    ? quote_says("first")
                   : view.state == State::Stale ? stale
                                                : "";
    return view;
}

void clear_prices(Fields &fields)
{
    for (const FieldInfo &field : field_table)
        if (field.price)
            fields.write(field.key, "");
}

std::optional<QuoteDesk::Handover> QuoteDesk::hand_over(const Fields &fields,
                                                        const QuoteHeader &header) const
{
    const HeldEstimate *quote = current(fields);
    if (!quote)
        return std::nullopt;
    Handover out;
    out.link = write_quote_link(*quote, header);
    // The document is built first because the plain text is made from it rather than from the
    // estimate.
    out.document = quote_document(*quote, header);
    out.text = quote_text(out.document);
    out.record = write_quote_record(*quote, header);
    return out;
}

bool QuoteDesk::open_record(WindowHost &window, std::string_view record)
{
    // The record is read whole before any field is written, so an unreadable record leaves the
    // window untouched.
    const std::optional<RecordSummary> read = read_quote_record(record);
    if (!read)
        return false;
    for (const FieldInfo &field : field_table)
        if (field.kind == FieldKind::Input)
            window.write(field.key, read->estimate.text(field.key));
    // The facts of the preset's board as the record carries them, whatever is kept now.
    if (read->estimate.preset) {
        // The click computes and holds the estimate; its board is then overwritten with the one
        // the record carries.
        click(window, read->estimate.preset->button);
        held->board = read->estimate.board;
        return true;
    }
    // A type of the seller's, as the record carries it, whether or not it is still kept.
    compute_estimate(preset_of(*read->estimate.board), window);
    // The window's figures are computed on the board's preset before the seller's type is held.
    held = hold_estimate(*read->estimate.board, window);
    return true;
}

QuoteHeader quote_header(std::string_view parts, std::string_view days)
{
    QuoteHeader header = read_quote_link(parts).header;
    int valid = default_valid_days;
    const auto [end, error] = std::from_chars(days.data(), days.data() + days.size(), valid);
    // A days value that is empty, not a whole number, followed by other characters, negative or
    // above most_valid_days falls back to the default: "30" gives 30, while "30天" and "-1" give
    // default_valid_days.
    if (days.empty() || error != std::errc() || end != days.data() + days.size() || valid < 0
        || valid > most_valid_days)
        valid = default_valid_days;
    header.valid_until = add_days(header.date, valid);
    return header;
}

void type_in_link(Fields &fields, std::string_view link)
{
    for (const auto &[key, text] : read_quote_link(link).inputs)
        fields.write(key, text);
}

std::optional<std::vector<QuoteLine>> received_document(std::string_view link,
                                                        std::string_view today)
{
    // The link is read once; its header is patched locally before the document is built.
    QuoteLink quote = read_quote_link(link);
    const std::optional<HeldEstimate> received = received_estimate(quote);
    if (!received)
        return std::nullopt;
    // A link with no date is dated `today`.
    if (quote.header.date.empty())
        quote.header.date = today;
    return quote_document(*received, quote.header);
}

} // namespace parvelo
