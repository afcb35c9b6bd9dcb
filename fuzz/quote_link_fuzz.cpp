// The quote link reader over any address fragment: only the inputs a customer may see, each
// once, each a plain number; what it read, written again, reads back as the same numbers, the
// same type or board facts and the same header;
// and the capital numerals of any text are refused or written in their own characters.
#include "capital.h"
#include "check.h"
#include "null_fields.h"
#include "quote.h"
#include "text.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    using namespace parvelo;
    const std::string_view link = text_of(data, size);
    const QuoteLink quote = read_quote_link(link);
    null::NullFields fields;
    for (const auto &input : quote.inputs) {
        const std::string_view key = input.first;
        const std::string &value = input.second;
        const auto field = std::find_if(field_table.begin(), field_table.end(),
                                        [&](const FieldInfo &f) { return f.key == key; });
        check(field != field_table.end() && field->kind == FieldKind::Input
                  && field->audience == Audience::Customer,
              "an input the customer may see", link);
        check(!fields.texts.contains(key), "each field once", link);
        check(!value.empty() && value.size() <= 24
                  && std::all_of(value.begin(), value.end(),
                                 [](char c) { return (c >= '0' && c <= '9') || c == '.'; })
                  && std::count(value.begin(), value.end(), '.') <= 1,
              "a plain number", link);
        fields.texts[std::string(key)] = value;
    }
    // Held as a press would: a preset (with its board's facts), or a type of the seller's.
    const BoardType *board = quote.board ? &*quote.board : nullptr;
    const HeldEstimate held = quote.preset ? hold_estimate(*quote.preset, fields, board)
                              : board      ? hold_estimate(*board, fields)
                                           : hold_estimate(board_preset_table[0], fields);
    const QuoteLink again = read_quote_link(write_quote_link(held, quote.header));
    check(again.preset == held.preset, "the preset again", link);
    check(again.board.has_value() == held.board.has_value()
              && (!held.board || board_texts(*again.board) == board_texts(*held.board)),
          "the type, or the preset's board facts, again", link);
    // Every text of the header read, written again, reads back the same: nothing was taken
    // that a link cannot carry.
    const QuoteHeader &a = quote.header, &b = again.header;
    check(a.company == b.company && a.contact == b.contact && a.phone == b.phone
              && a.customer == b.customer && a.number == b.number && a.date == b.date
              && a.valid_until == b.valid_until && a.tax == b.tax && a.remarks == b.remarks,
          "the header again", link);
    // Each input written again reads back as the same number (one too small for a link's
    // digits, as 1e-22, is left out).
    for (const auto &input : again.inputs) {
        const std::string_view key = input.first;
        const auto first = std::find_if(quote.inputs.begin(), quote.inputs.end(),
                                        [&](const auto &other) { return other.first == key; });
        check(first != quote.inputs.end()
                  && text_to_number(first->second) == text_to_number(input.second),
              "the same number again", link);
    }
    if (const auto words = capital_amount(link)) {
        static constexpr std::string_view characters[]
            = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖",
               "拾", "佰", "仟", "万", "亿", "元", "角", "分", "整", "负"};
        std::string_view rest = *words;
        while (!rest.empty()) {
            const auto known
                = std::find_if(std::begin(characters), std::end(characters),
                               [&](std::string_view c) { return rest.starts_with(c); });
            check(known != std::end(characters), "capital numerals only", link);
            rest.remove_prefix(known->size());
        }
        check(!words->empty(), "some words", link);
    }
    return 0;
}
