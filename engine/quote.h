#pragma once

#include "board_type.h"
#include "configuration.h"
#include "field_table.h"
#include "fields.h"
#include "presets.h"
#include "quote_header.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parvelo {

// The estimate a preset press computed, held as it was: the preset (or the seller's board
// type) and every field's text as the estimate read or wrote it, in the order of the field
// table. A quote is made from it alone, never from the fields as they stand later.
struct HeldEstimate
{
    const BoardPreset *preset = nullptr;
    // A type of the seller's, when `preset` is none; beside a preset, the facts the seller
    // keeps of its board (its pixels, power, weight), which its sizes never override.
    std::optional<BoardType> board;
    std::array<std::string, field_table.size()> texts;

    // A field's text as held; empty for a key the table does not know.
    std::string_view text(std::string_view key) const;
};

// The fields as they stand right after `preset`'s estimate (with the facts kept of its
// board, if any), or `board`'s.
HeldEstimate hold_estimate(const BoardPreset &preset, const Fields &fields,
                           const BoardType *facts = nullptr);
HeldEstimate hold_estimate(const BoardType &board, const Fields &fields);

// What the held estimate was made with, as a quote names it: a preset's caption, a type's name.
std::string_view held_caption(const HeldEstimate &held);

// The screen's configuration of the held estimate: from the type's facts, or, for a preset,
// only what its boards say (whole supplies).
std::vector<ConfigurationLine> held_configuration(const HeldEstimate &held);

// Whether every input still reads as the estimate read it: results beside an input edited
// since then are not the inputs' figures.
bool inputs_unchanged(const HeldEstimate &held, const Fields &fields);

// A quote as a link carries it: the preset, what the customer may see of the inputs (the
// screen asked for and its price) and the quote's header, so that the same link shows the
// same quote anywhere. "preset=P10-4090&length=5&height=2&price=3000&customer=…&date=…".
// A seller's board type goes as its facts, each "type-" and the field's name: "type=P2.5
// (encoded)&type-width=320&type-height=160&type-allowance=0&…", never its price; beside a
// preset, the facts kept of its board alone ("preset=P10-4090&type-across=32&…").
struct QuoteLink
{
    const BoardPreset *preset = nullptr; // none in the link
    std::optional<BoardType> board;      // a type's, or the preset's board's facts
    std::vector<std::pair<std::string_view, std::string>> inputs; // field key, its text
    QuoteHeader header;
};

// The longest input text a link carries or a device keeps: no typed price is longer.
inline constexpr std::size_t longest_input_text = 24;

// Digits, at most nine before a point and one point, no longer than longest_input_text:
// what every engine and every phone's keypad types alike.
bool plain_number(std::string_view text);

// The link's text for a held estimate under `header`, for `audience`: the customer's link
// leaves out every input the customer may not see; the seller's own record of the quote
// keeps them. An input left empty is left out.
std::string write_quote_link(const HeldEstimate &held, const QuoteHeader &header,
                             Audience audience = Audience::Customer);

// What a link holds that may be used, part by part, for `audience`: a part of a name it does
// not know (in a customer's link, a seller's price among them, as older links carried), named
// twice, or with a value it cannot use, is ignored; so is all of a link longer than any quote. An
// input is a plain number of at most nine whole digits, nothing decoded; a header's text is decoded
// to text (read_header_part).
QuoteLink read_quote_link(std::string_view link, Audience audience = Audience::Customer);

// The estimate a link's own inputs make, and nothing else: opened on a phone with prices of
// its own, none of them is mixed in. Nothing when the link names no preset and no type.
std::optional<HeldEstimate> received_estimate(const QuoteLink &link);

// A preset's name in a link: "P10-4090".
std::string preset_link_name(const BoardPreset &preset);

// What a line of the customer's quote is, for those who draw it: the title; who quotes and
// to whom; the number and dates; the figures; the total, drawn largest; the total in words;
// the tax and remarks.
enum class LineRole { Title, Party, Detail, Line, Total, TotalInWords, Note };

struct QuoteLine
{
    LineRole role;
    std::string label; // empty for the title and the seller's company
    std::string value;
};

// The quote handed to the customer, line by line: the title, the seller and the customer,
// the number and the dates, the board and frame, the screen with its frame, its area, the
// boards, what the configuration tells a customer (resolution, power, weight), the price per
// square metre, the total and the total in capital numerals, the tax
// and the remarks. Only what the customer may see is in it; a header's empty part says
// nothing.
std::vector<QuoteLine> quote_document(const HeldEstimate &held, const QuoteHeader &header);

// The document as plain text, one line each: "工程总价：29280 元".
std::string quote_text(std::span<const QuoteLine> document);

// The seller's own figure beside the cost and the price: what is left of the price after the
// cost (毛利), and whether the price is below the cost. Never in a customer's quote.
struct Margin
{
    std::string text; // a Number form
    bool below_cost = false;
};
Margin gross_margin(const HeldEstimate &held);

} // namespace parvelo
