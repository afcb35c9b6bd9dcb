// What the build writes into the page, from the core's own tables:
//   parvelo_page_facts texts         every text the window can show, so that the page's
//                                    font is cut to those characters: the layout's texts,
//                                    the title, the notes, the link labels, the banner's
//                                    name, the fields' names and units, the page's
//                                    own texts, the quote's controls and its words, and the
//                                    printable ASCII anyone may type
//   parvelo_page_facts description   the window's description, for the page's script
//   parvelo_page_facts title         the window's title, as the text of an HTML element
//   parvelo_page_facts style         each control's place, colour and font
//   parvelo_page_facts markup        the window's elements, as the page first paints them
#include "capital.h"
#include "events.h"
#include "field_table.h"
#include "fields.h"
#include "frame.h"
#include "layout.h"
#include "links.h"
#include "page_description.h"
#include "page_markup.h"
#include "quote.h"

#include <cstdio>
#include <string>
#include <string_view>

using namespace parvelo;

namespace {

// Fields with nothing in them: a quote's own words, without a number.
struct NoFields : Fields
{
    std::string read(std::string_view) const override { return {}; }
    void write(std::string_view, std::string_view) override {}
};

} // namespace

int main(int argc, char **argv)
{
    const std::string_view what = argc > 1 ? argv[1] : "";
    std::string out;
    if (what == "texts") {
        out = window_title;
        for (const ControlRow &row : window_layout())
            out += row.text;
        out += usage_notes;
        out += shipped_link_list();
        out += banner_title;
        for (const FieldInfo &field : field_table)
            out.append(field.quote_label).append(field.unit);
        for (const auto &[name, text] : quote_texts)
            out += text;
        for (const QuoteControl &row : quote_controls)
            out += row.text;
        // Every line a quote's header can write, so that each label is among the characters.
        QuoteHeader every;
        every.company = every.contact = every.phone = every.customer = every.number = "x";
        every.date = every.valid_until = every.remarks = "x";
        every.tax = Tax::Included;
        out += quote_text(quote_document(hold_estimate(board_preset_table[0], NoFields()), every));
        out += capital_amount("-1234567890.12").value_or("");
        for (char c = ' '; c <= '~'; ++c)
            out += c;
    } else if (what == "description") {
        out = page_description();
    } else if (what == "title") {
        out = html_text(window_title);
    } else if (what == "style") {
        out = page_markup().style;
    } else if (what == "markup") {
        out = page_markup().body;
    } else {
        std::fputs("usage: parvelo_page_facts texts|description|title|style|markup\n", stderr);
        return 2;
    }
    // Under node the runtime hands the output on a line at a time: a last line left
    // unfinished would never be written.
    if (out.back() != '\n')
        out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
