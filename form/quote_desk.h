#pragma once

#include "board_library.h"
#include "quote.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

class WindowHost;

// What a seller can hand over: the estimate the last preset press computed, held as it was,
// and whether the inputs still read as it read them. A quote is made of the held estimate
// alone, and only while it is current, so that no quote pairs new inputs with old figures.
class QuoteDesk
{
public:
    enum class State { None, Current, Stale };

    // A click, run through the window's event table. True when it was a preset's: its
    // estimate is now the one held, with the facts `library` keeps of its board.
    bool click(WindowHost &window, std::string_view control, const BoardLibrary *library = nullptr);
    // A press on a board type's button (the library's, by name): its price typed in where it
    // has one, its estimate, and that is now the one held. False when there is no such type.
    bool press_board(WindowHost &window, const BoardLibrary &library, std::string_view name,
                     BoardLibrary::Whose whose = BoardLibrary::Whose::Own);

    State state(const Fields &fields) const;
    // The held estimate while it is current; nothing otherwise.
    const HeldEstimate *current(const Fields &fields) const;

    // The seller's own view of the quote held, never in a quote: while it is current, what
    // is left of the price after the cost (毛利) and whether the price is below the cost;
    // the warning under the figures; the line that sums it up ("毛利 16045.6 元"); and,
    // where there is nothing to hand over, why.
    struct SellerView
    {
        State state = State::None;
        std::string margin; // a Number form; empty unless current
        bool below_cost = false;
        std::string_view warning;
        std::string line;
        std::string_view why_not;
        // The screen's configuration, while current: every line, the customer's marked.
        std::vector<ConfigurationLine> configuration;
    };
    SellerView seller_view(const Fields &fields) const;

    // What is handed over of the quote held under `header`, while it is current: the
    // customer's link, the customer's document line by line and as text, and the seller's
    // own record of it (every price kept). Nothing while it is not current.
    struct Handover
    {
        std::string link;
        std::vector<QuoteLine> document;
        std::string text;
        std::string record;
    };
    std::optional<Handover> hand_over(const Fields &fields, const QuoteHeader &header) const;

    // A kept quote (a record) opened again: every input of it typed in and its preset
    // pressed, so that it is the quote held. False, and nothing typed, when it is no quote.
    bool open_record(WindowHost &window, std::string_view record);

private:
    std::optional<HeldEstimate> held;
};

// 清除价格: every price typed is cleared; what the device keeps of them the front-end
// forgets.
void clear_prices(Fields &fields);

// A quote's header as a form hands it over: its parts as a link writes them, valid for
// `days` after its date (a number as typed; anything else, or out of range, the default).
QuoteHeader quote_header(std::string_view parts, std::string_view days);

// From a received quote to the calculator: the link's inputs typed in, no preset pressed, so
// that its figures come from the device's own prices and a press of the seller's.
void type_in_link(Fields &fields, std::string_view link);

// The customer's document a received link carries, computed on the link alone and dated as
// the link says (else `today`); nothing when it names no preset.
std::optional<std::vector<QuoteLine>> received_document(std::string_view link,
                                                        std::string_view today);

} // namespace parvelo
