/*
 * Builds the JSON texts the web page reads by joining literal keys with json_string for each
 * string value. document_json, configuration_json and board_kept_json write arrays of small
 * records; seller_view_json nests configuration_json, and boards_json splits a BoardLibrary into
 * the company's names and the seller's own types with their field texts. page_description gathers
 * the core's static tables, from the layout and tab order to the quote's controls, dialogs, keys,
 * fields and texts, into one object.
 */
#include "page_description.h"

#include "arrangement.h"
#include "field_table.h"
#include "frame.h"
#include "input.h"
#include "layout.h"
#include "link_bar.h"
#include "quote_header.h"
#include "quote_record.h"
#include "text.h"

namespace parvelo {

std::string document_json(std::span<const QuoteLine> document)
{
    // Indexed by LineRole's value; the static_assert keeps the name count at Note's value plus
    // one, so these names must follow the enum's order with Note last.
    static constexpr std::string_view roles[]
        = {"title", "party", "detail", "line", "total", "words", "note"};
    static_assert(std::size(roles) == static_cast<std::size_t>(LineRole::Note) + 1);
    std::string out = "[";
    for (const QuoteLine &line : document)
        out += "{\"role\":" + json_string(roles[static_cast<std::size_t>(line.role)])
               + ",\"label\":" + json_string(line.label) + ",\"value\":" + json_string(line.value)
               + "},";
    // Drops the trailing comma only when some line was written; an empty document gives "[]".
    if (out.size() > 1)
        out.pop_back();
    return out + ']';
}

std::string seller_view_json(const QuoteDesk::SellerView &view)
{
    // The view's state indexes these names, so their order must match that enum's values.
    static constexpr std::string_view states[] = {"none", "current", "stale"};
    return "{\"state\":" + json_string(states[static_cast<std::size_t>(view.state)])
           + ",\"margin\":" + json_string(view.margin) + ",\"below\":"
           + (view.below_cost ? "true" : "false") + ",\"warning\":" + json_string(view.warning)
           + ",\"line\":" + json_string(view.line) + ",\"why\":" + json_string(view.why_not)
           + ",\"configuration\":" + configuration_json(view.configuration) + '}';
}

std::string configuration_json(std::span<const ConfigurationLine> lines)
{
    std::string out = "[";
    for (const ConfigurationLine &line : lines)
        out += "{\"label\":" + json_string(line.label) + ",\"value\":" + json_string(line.value)
               + ",\"customer\":" + (line.customer ? "true}," : "false},");
    if (out.size() > 1)
        out.pop_back();
    return out + ']';
}

std::string boards_json(const BoardLibrary &library)
{
    std::string out = "{\"company\":[";
    // A type that gives a preset's facts is no button of its own.
    for (const BoardType &type : library.company())
        if (!gives_preset_facts(type))
            out += json_string(type.name) + ',';
    // The last character is a comma only if some name was written; otherwise it is the '[' and
    // stays.
    if (out.back() == ',')
        out.pop_back();
    out += "],\"own\":[";
    for (const BoardType &type : library.own()) {
        out += "{\"name\":" + json_string(type.name)
               + ",\"preset\":" + (gives_preset_facts(type) ? "true" : "false") + ",\"texts\":{";
        for (const auto &[field, text] : board_texts(type))
            out += json_string(field) + ':' + json_string(text) + ',';
        // Overwrites the comma after the last text with the brace that closes texts; the next line
        // closes the type's object.
        out.back() = '}';
        out += "},";
    }
    if (out.back() == ',')
        out.pop_back();
    return out + "]}";
}

std::string board_kept_json(const BoardTypeRead &read)
{
    // kept is true when the read produced a type; errors lists each refused field with its
    // message.
    std::string out = std::string("{\"kept\":") + (read.type ? "true" : "false") + ",\"errors\":[";
    for (const BoardFieldError &error : read.errors)
        out += "{\"field\":" + json_string(error.field)
               + ",\"message\":" + json_string(error.message) + "},";
    if (out.back() == ',')
        out.pop_back();
    return out + "]}";
}

std::string page_description()
{
    std::string out = "{\"title\":" + json_string(window_title) + ",\"controls\":[";
    for (const ControlRow &row : window_layout())
        if (row.kind != Kind::Timer)
            out += json_string(row.name) + ',';
    // Each list below ends this way: its trailing comma is overwritten with the closing bracket.
    out.back() = ']';
    out += ",\"bar\":" + json_string(link_bar);
    out += ",\"windowScreen\":" + json_string(window_screen_query());
    out += ",\"handScreen\":" + json_string(hand_screen_query());
    out += ",\"tabs\":[";
    for (const char *name : tab_order())
        out += json_string(name) + ',';
    out.back() = ']';
    out += ",\"around\":[";
    for (const std::string_view name : page_capabilities.around_window)
        out += json_string(name) + ',';
    out.back() = ']';
    static constexpr std::string_view groups[]
        = {"boards", "summary", "tools", "received", "form", "mine", "actions", "row", "records"};
    // Group names indexed by QuoteGroup, whose last value must be RecordsActions for the count to
    // match.
    static_assert(std::size(groups) == static_cast<std::size_t>(QuoteGroup::RecordsActions) + 1);
    out += ",\"quote\":[";
    for (const QuoteControl &row : quote_controls)
        out += "{\"name\":" + json_string(row.name)
               + ",\"group\":" + json_string(groups[static_cast<std::size_t>(row.group)])
               + ",\"text\":" + json_string(row.text) + "},";
    out.back() = ']';
    out += ",\"dialogs\":[";
    for (const std::string_view name : dialog_names)
        out += json_string(name) + ',';
    out.back() = ']';
    out += ",\"keys\":[";
    for (const std::string_view key : key_names)
        out += json_string(key) + ',';
    out.back() = ']';
    out += ",\"fields\":[";
    for (const FieldInfo &field : field_table)
        out += "{\"key\":" + json_string(field.key) + ",\"label\":" + json_string(field.quote_label)
               + ",\"unit\":" + json_string(field.unit) + ",\"kind\":\""
               + (field.kind == FieldKind::Input ? "input" : "result")
               + "\",\"price\":" + (field.price ? "true}," : "false},");
    out.back() = ']';
    out += ",\"headline\":[";
    for (const std::string_view key : headline_fields)
        out += json_string(key) + ',';
    out.back() = ']';
    // The longest kept price input and header text are written as JSON numbers, not strings.
    out += ",\"kept\":{\"price\":" + integer_to_text(longest_input_text)
           + ",\"header\":" + integer_to_text(longest_header_text()) + '}';
    out += ",\"files\":{\"table\":" + json_string(quotes_csv_file_name)
           + ",\"backup\":" + json_string(backup_file_name) + '}';
    out += ",\"boardFields\":[";
    for (const BoardField &field : board_fields)
        out += json_string(field.name) + ',';
    out.back() = ']';
    // texts is an object keyed by name rather than an array, closed below by overwriting the last
    // comma with '}'.
    out += ",\"texts\":{";
    for (const auto &[name, text] : quote_texts)
        out += json_string(name) + ':' + json_string(text) + ',';
    out.back() = '}';
    return out + '}';
}

} // namespace parvelo
