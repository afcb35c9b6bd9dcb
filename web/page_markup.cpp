#include "page_markup.h"

#include "accessible_name.h"
#include "arrangement.h"
#include "board_type.h"
#include "events.h"
#include "field_table.h"
#include "frame.h"
#include "hand_layout.h"
#include "layout.h"
#include "link_bar.h"
#include "page_description.h"
#include "style_sheet.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace parvelo {

namespace {

// How a control of `look` is drawn, as the page's style sheet names it.
std::string_view look_name(Look look)
{
    constexpr std::string_view names[] = {"plain", "centred", "bordered", "scrolling", "separator"};
    return names[static_cast<int>(look)];
}

std::string colour(int rgb)
{
    static constexpr char hex[] = "0123456789abcdef";
    if (rgb < 0)
        return "inherit";
    std::string out = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        out += hex[(rgb >> shift) & 15];
    return out;
}

const ControlRow *edit_named_by(const ControlRow &label)
{
    for (const ControlRow &row : window_layout())
        if (row.named_by && std::string_view(row.named_by) == label.name)
            return &row;
    return nullptr;
}

// The window's layout nests controls in their group boxes; the page places every one in
// the client area, the group's corner added.
Rect client_rect(const ControlRow &row)
{
    Rect rect{row.left, row.top, row.width, row.height};
    if (const ControlRow *holder = row.container ? find_control(row.container) : nullptr) {
        rect.left += holder->left;
        rect.top += holder->top;
    }
    return rect;
}

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + html_text(value) + '"';
}

// What every control's element carries: its name, classes, spoken name and whether shown.
std::string opening(const char *tag, const ControlRow &row, std::string_view kind_class,
                    std::string_view more = {})
{
    std::string out = "<" + std::string(tag) + attribute("id", std::string("c-") + row.name)
                      + attribute("data-control", row.name);
    std::string classes = "control " + std::string(kind_class) + ' ';
    classes += look_name(row.look);
    if (font_of(row.font).bold)
        classes += " bold";
    out += attribute("class", classes);
    const std::string said = accessible_name(row);
    if (!said.empty() && row.kind != Kind::Label)
        out += attribute("aria-label", said);
    if (!shows_control(row.name, page_capabilities))
        out += " hidden";
    return out + std::string(more) + '>';
}

// `enter`: what a phone's keypad offers on an edit box, "next" or "done"; empty for none.
std::string control_element(const ControlRow &row, std::string_view enter)
{
    switch (row.kind) {
    case Kind::Label: {
        const ControlRow *edit = edit_named_by(row);
        std::string more = edit ? attribute("for", std::string("c-") + edit->name) : "";
        if (accessible_name(row).empty())
            more += " aria-hidden=\"true\""; // a separator's line says nothing
        const char *tag = edit ? "label" : "div";
        return opening(tag, row, "label", more) + html_text(row.text) + "</" + tag + '>';
    }
    case Kind::Edit: {
        // A phone's number keys; an input method never makes "。8".
        std::string more = " type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" "
                           "spellcheck=\"false\"";
        if (!enter.empty())
            more += attribute("enterkeyhint", enter);
        return opening("input", row, "edit", more);
    }
    case Kind::Button:
        return opening("button", row, "button", " type=\"button\"") + html_text(row.text)
               + "</button>";
    case Kind::GroupBox:
        return opening("div", row, "group", " role=\"group\"")
               + "<span class=\"caption\" aria-hidden=\"true\">" + html_text(row.text)
               + "</span></div>";
    case Kind::Picture:
        // The picture is drawn at the box's top left once the program has it.
        return opening("div", row, "picture", " role=\"link\"") + "<canvas"
               + attribute("width", integer_to_text(row.width))
               + attribute("height", integer_to_text(row.height)) + "></canvas></div>";
    case Kind::Hypertext:
        return opening("div", row, "hypertext", " tabindex=\"-1\"")
               + hypertext_markup(parse_hypertext(row.text)) + "</div>";
    case Kind::Timer:
        break;
    }
    return {};
}

// A result as the hand reads it: an output that wraps, standing in for its edit box.
std::string result_output(const ControlRow &row)
{
    return "<output" + attribute("id", std::string("o-") + row.name)
           + attribute("data-control", row.name) + " class=\"control result\""
           + attribute("aria-label", accessible_name(row)) + "></output>";
}

// A figure of the seller's, under the presets in the hand layout.
std::string figure(std::string_view id, std::string_view label, std::string_view unit)
{
    return "<p class=\"figure\"><span class=\"name\">" + html_text(label)
           + "</span><output class=\"value\"" + attribute("id", "h-" + std::string(id))
           + attribute("aria-label", label) + "></output><span class=\"unit\">" + html_text(unit)
           + "</span></p>";
}

std::string quote_controls_in(QuoteGroup group);

std::string summary()
{
    std::string out = "<div id=\"summary\"><div id=\"figures\" role=\"status\">";
    for (const std::string_view key : headline_fields) {
        const auto field = std::find_if(field_table.begin(), field_table.end(),
                                        [&](const FieldInfo &f) { return f.key == key; });
        out += figure(key, field->quote_label, field->unit);
    }
    out += figure("margin", quote_says("margin"), "元");
    return out + "</div>" + quote_controls_in(QuoteGroup::Summary)
           + "<p id=\"summary-note\" class=\"note\" role=\"status\"></p></div>";
}

std::string text_of(std::string_view control)
{
    return html_text(find_quote_control(control)->text);
}

// A box the quote's header is typed in: as long as a link may carry its text.
std::string typed_box(const QuoteControl &row, std::string_view mark, std::string_view enter)
{
    std::size_t most = 3; // the days a quote holds: 0 to 365
    for (const HeaderTextPart &part : header_text_parts)
        if (part.name == row.part)
            most = part.most_characters;
    std::string more = attribute("maxlength", integer_to_text(static_cast<int>(most)));
    if (row.kind == QuoteKind::Phone)
        more += " type=\"tel\"";
    else if (row.kind == QuoteKind::Number)
        more += " type=\"text\" inputmode=\"numeric\""
                + attribute("placeholder", integer_to_text(default_valid_days));
    else
        more += " type=\"text\"";
    return "<label" + std::string(mark) + '>' + html_text(row.text) + "<input"
           + attribute("id", row.name) + more + attribute("enterkeyhint", enter)
           + " autocomplete=\"off\"></label>";
}

// A control of the quote's as the page first draws it: hidden where the page cannot do what
// it needs. `enter`: what a phone's keypad offers on a typed box.
std::string quote_element(const QuoteControl &row, std::string_view enter)
{
    // Its outermost element carries its name, for the script to show or hide it.
    const std::string mark = attribute("data-quote-row", row.name)
                             + (shows_quote_control(row, page_capabilities) ? "" : " hidden");
    switch (row.kind) {
    case QuoteKind::Button:
        return "<button" + attribute("id", row.name) + " type=\"button\"" + mark + '>'
               + html_text(row.text) + "</button>";
    case QuoteKind::Text:
    case QuoteKind::Phone:
    case QuoteKind::Number:
        return typed_box(row, mark, enter);
    case QuoteKind::Choice:
        return "<label" + mark + '>' + html_text(row.text) + "<select" + attribute("id", row.name)
               + "><option value=\"\">" + html_text(quote_says("taxUnsaid"))
               + "</option><option value=\"1\">" + html_text(quote_says("taxIncluded"))
               + "</option><option value=\"0\">" + html_text(quote_says("taxExcluded"))
               + "</option></select></label>";
    case QuoteKind::Group:
        return "<details" + attribute("id", std::string(row.name) + "-group") + mark + "><summary"
               + attribute("id", row.name) + '>' + html_text(row.text) + "</summary>"
               + quote_controls_in(QuoteGroup::Mine) + "</details>";
    case QuoteKind::FilePick:
        // The file box is the label's: read by it, drawn by it.
        return "<label class=\"button\"" + mark + '>' + html_text(row.text) + "<input"
               + attribute("id", row.name) + " type=\"file\" accept=\".txt,text/plain\""
               + attribute("aria-label", row.text) + "></label>";
    case QuoteKind::Buttons:
        break; // the board types' buttons, drawn by board_buttons
    case QuoteKind::TextBox:
        // The text to copy where no clipboard takes it, shown then.
        return "<textarea" + attribute("id", row.name) + mark + " readonly hidden rows=\"8\""
               + attribute("aria-label", row.text) + "></textarea>";
    }
    return {};
}

// The quote's controls of one group, in the table's order; a typed box offers "next" on a
// phone's keypad, the group's last "done".
std::string quote_controls_in(QuoteGroup group)
{
    const auto typed = [](const QuoteControl &row) {
        return row.kind == QuoteKind::Text || row.kind == QuoteKind::Phone
               || row.kind == QuoteKind::Number;
    };
    const QuoteControl *last = nullptr;
    for (const QuoteControl &row : quote_controls)
        if (place_of(row.group) == place_of(group) && typed(row))
            last = &row;
    std::string out;
    for (const QuoteControl &row : quote_controls)
        if (row.group == group)
            out += quote_element(row, typed(row) ? (&row == last ? "done" : "next") : "");
    return out;
}

// Beside the window: the seller's margin and the quote's tools; the quote's picture with who
// it is for, its text where no clipboard takes it, and its buttons; the quotes kept, which
// the script lists; the page that prints the quote.
std::string quote_tools_markup()
{
    return "<div id=\"tools\"><p id=\"seller\" role=\"status\"></p>"
           + quote_controls_in(QuoteGroup::Tools)
           + "<p id=\"note\" class=\"note\" role=\"status\"></p></div><dialog id=\"quote\""
           + attribute("aria-label", find_quote_control("share")->text)
           + "><img id=\"quote-picture\"" + attribute("alt", find_quote_control("share")->text)
           + "><div class=\"side\"><div class=\"form\">" + quote_controls_in(QuoteGroup::Form)
           + "</div><p id=\"quote-keep\">" + html_text(quote_says("keep"))
           + "</p><p id=\"quote-note\" class=\"note\" role=\"status\"></p><div class=\"actions\">"
           + quote_controls_in(QuoteGroup::QuoteActions)
           + "</div></div></dialog><dialog id=\"records-dialog\""
           + attribute("aria-label", find_quote_control("records")->text) + "><h2>"
           + text_of("records") + "</h2><ol id=\"records-list\"></ol><p id=\"records-empty\">"
           + html_text(quote_says("noRecords"))
           + "</p><p id=\"records-note\" class=\"note\" role=\"status\"></p><div class=\"actions\">"
           + quote_controls_in(QuoteGroup::RecordsActions)
           + "</div></dialog><div id=\"print\" class=\"document\"></div>";
}

// The board types after the fifteen presets: the company's, read-only, then the seller's own,
// whose buttons the script adds as the types are read; and the way to add one.
std::string board_buttons()
{
    return "<div id=\"boards\" role=\"group\""
           + attribute("aria-label", find_quote_control("boards")->text)
           + "><div id=\"company-boards\" class=\"types\" hidden"
           + attribute("aria-label", quote_says("companyBoards")) + "><h3>"
           + html_text(quote_says("companyBoards"))
           + "</h3><div class=\"list\"></div></div><div id=\"own-boards\" class=\"types\""
           + attribute("aria-label", quote_says("ownBoards")) + "><h3>"
           + html_text(quote_says("ownBoards"))
           + "</h3><div class=\"list\"></div><button id=\"boards-open\" type=\"button\">"
           + html_text(quote_says("addBoard")) + "</button></div></div>";
}

// The screen's configuration for the seller, which the script fills in while the quote is
// current.
std::string configuration()
{
    return "<section id=\"configuration\" hidden"
           + attribute("aria-label", quote_says("configuration")) + "><h3>"
           + html_text(quote_says("configuration")) + "</h3><dl></dl></section>";
}

// 我的单元板: the types kept, each to edit or delete; a box for each field, with the
// field's message beside it; save, new, export, import, close.
std::string boards_dialog()
{
    std::string form;
    for (const BoardField &field : board_fields) {
        const bool last = &field == &board_fields.back();
        const std::string id = "b-" + std::string(field.name);
        std::string more
            = field.value == BoardValue::Text
                  ? attribute("maxlength", integer_to_text(static_cast<int>(field.most)))
                  : std::string(" inputmode=\"decimal\"");
        // What a box left empty means: nothing known, or the count the presets take.
        if (field.required)
            more += " required";
        else
            more += attribute("placeholder", field.name == "per-supply"
                                                 ? integer_to_text(BoardType{}.boards_per_supply)
                                                 : std::string(quote_says("optional")));
        form += "<label" + attribute("data-board-field", field.name) + "><span>"
                + html_text(field.label) + "</span><input" + attribute("id", id)
                + attribute("name", field.name) + " type=\"text\" autocomplete=\"off\""
                + attribute("enterkeyhint", last ? "done" : "next")
                + attribute("aria-describedby", id + "-note") + more + "><span"
                + attribute("id", id + "-note") + " class=\"field-note\"></span></label>";
    }
    const auto button = [](std::string_view id, std::string_view text) {
        return "<button" + attribute("id", id) + " type=\"button\">" + html_text(text)
               + "</button>";
    };
    return "<dialog id=\"boards-dialog\"" + attribute("aria-label", quote_says("ownBoards"))
           + "><h2>" + html_text(quote_says("ownBoards")) + "</h2><ul id=\"boards-list\"></ul><p"
           + " id=\"boards-empty\">" + html_text(quote_says("noOwnBoards"))
           + "</p><p class=\"hint\">" + html_text(quote_says("presetFactsHow"))
           + "</p><div id=\"board-form\" class=\"form\">" + form
           + "</div><p id=\"boards-note\" class=\"note\" role=\"status\"></p><div "
             "class=\"actions\">"
           + button("board-save", quote_says("boardSave"))
           + button("board-new", quote_says("boardNew"))
           + button("boards-export", quote_says("boardsExport")) + "<label class=\"button\">"
           + html_text(quote_says("boardsImport"))
           + "<input id=\"boards-import\" type=\"file\" accept=\".json,application/json\""
           + attribute("aria-label", quote_says("boardsImport")) + "></label>"
           + button("boards-close", quote_says("close")) + "</div></dialog>";
}

// A quote's link opened: the customer's document alone, which the script fills in, and the
// way to the calculator.
std::string received_quote()
{
    return "<section id=\"received\" hidden" + attribute("aria-label", quote_says("received"))
           + "><div id=\"received-document\" class=\"document\"></div><div class=\"actions\">"
           + quote_controls_in(QuoteGroup::Received) + "</div></section>";
}

// The hand's rows, top to bottom; the figures right after the buttons that make them,
// before the results and the group caption above them.
std::string hand_rows()
{
    const auto rows = hand_layout();
    const auto at = rows.begin() + static_cast<std::ptrdiff_t>(hand_summary_row());
    std::string out;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (row == at)
            out += board_buttons() + summary() + configuration();
        int count = 0;
        bool strip = false;
        std::string inner;
        for (const char *name : row->controls) {
            if (!name)
                continue;
            ++count;
            strip = strip || std::string_view(name) == link_bar;
            const ControlRow &control = *find_control(name);
            static constexpr std::string_view enter_keys[] = {"", "next", "done"};
            const std::string_view enter = enter_keys[static_cast<std::size_t>(enter_hint(name))];
            inner
                += is_result_field(name) ? result_output(control) : control_element(control, enter);
        }
        out += "<div class=\"row of-" + integer_to_text(count) + (strip ? " strip" : "") + "\">"
               + inner + "</div>";
    }
    if (at == rows.end())
        out += board_buttons() + summary() + configuration();
    return out;
}

// The controls the hand leaves out, and the results' edit boxes: the desktop window's.
std::string desktop_only()
{
    std::string out;
    for (const ControlRow &row : window_layout()) {
        bool in_hand = false;
        for (const HandRow &hand : hand_layout())
            for (const char *name : hand.controls)
                in_hand = in_hand || (name && std::string_view(name) == row.name);
        if (!in_hand || is_result_field(row.name))
            out += control_element(row, {});
    }
    return out;
}

} // namespace

std::string css_string(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '<' || byte < 0x20 || byte == 0x7f) {
            constexpr char hex[] = "0123456789abcdef";
            out += '\\';
            if (byte >= 0x10)
                out += hex[byte >> 4];
            out += hex[byte & 15];
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string html_text(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string hypertext_markup(const HyperDocument &document)
{
    std::string out;
    for (const auto &line : document.lines) {
        out += "<div class=\"line\">";
        for (const HyperRun &run : line) {
            if (run.link < 0) {
                out += "<span>" + html_text(run.text) + "</span>";
                continue;
            }
            const bool opens = run.link < static_cast<int>(document.targets.size())
                               && !document.targets[run.link].empty();
            out += std::string("<a class=\"link") + (opens ? " opens" : "") + "\" data-link=\""
                   + integer_to_text(run.link) + "\" role=\"link\">" + html_text(run.text) + "</a>";
        }
        out += "</div>";
    }
    return out;
}

PageMarkup page_markup()
{
    PageMarkup out;
    const HyperStyles styles = read_style_sheet(default_style_sheet);
    out.style = ":root{";
    for (const auto &[state, style] : {std::pair{"link", &styles.link}, {"hover", &styles.hover}})
        out.style += std::string("--") + state
                     + "-colour:" + colour(static_cast<int>(style->colour)) + ";--" + state
                     + "-decoration:" + (style->underline ? "underline" : "none") + ';';
    out.style += "}#window{--border:" + integer_to_text(frame_border)
                 + "px;--title-bar:" + integer_to_text(title_bar_height)
                 + "px;--outer-width:" + integer_to_text(window_outer_width)
                 + "px;--outer-height:" + integer_to_text(window_outer_height)
                 + "px;--title-left:" + colour(active_title_bar.left)
                 + ";--title-right:" + colour(active_title_bar.right)
                 + ";--title-text:" + colour(active_title_bar.title) + '}';
    int z = 0;
    for (const ControlRow &row : window_layout()) {
        ++z; // later ones draw above
        if (row.kind == Kind::Timer)
            continue;
        const Rect at = client_rect(row);
        const int pixels = font_of(row.font).pixels;
        out.style
            += "[data-control=" + css_string(row.name) + "]{--colour:" + colour(row.colour)
               + ";--font-size:" + integer_to_text(pixels) + "px;--font-rem:calc("
               + integer_to_text(pixels) + "rem / 16);--left:" + integer_to_text(at.left)
               + "px;--top:" + integer_to_text(at.top) + "px;--width:" + integer_to_text(at.width)
               + "px;--height:" + integer_to_text(at.height) + "px;--z:" + integer_to_text(z) + '}';
    }
    out.body = received_quote() + "<div id=\"window\"><h1 id=\"title\">" + html_text(window_title)
               + "</h1><div id=\"client\"><div id=\"hand\">" + hand_rows()
               + "</div><div id=\"desk\">" + desktop_only() + "</div></div></div>"
               + "<div id=\"around\"></div>" + quote_tools_markup() + boards_dialog();
    return out;
}

} // namespace parvelo
