#include "page_description.h"

#include "events.h"
#include "fields.h"
#include "hypertext.h"
#include "input.h"
#include "layout.h"

#include <array>
#include <charconv>

namespace parvelo {

namespace {

void add_number(std::string &out, int value)
{
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

constexpr const char *kind_names[]
    = {"label", "edit", "button", "group", "picture", "hypertext", "timer"};

void add_control(std::string &out, const ControlRow &row)
{
    const StoredFont font = font_of(row.font);
    out += "{\"kind\":\"";
    out += kind_names[static_cast<int>(row.kind)];
    out += "\",\"name\":" + json_string(row.name);
    out += ",\"container\":" + (row.container ? json_string(row.container) : "null");
    out += ",\"rect\":[";
    for (const int value : {row.left, row.top, row.width, row.height}) {
        add_number(out, value);
        out += ',';
    }
    out.back() = ']';
    out += ",\"text\":" + json_string(row.text);
    out += ",\"colour\":";
    add_number(out, row.colour);
    out += ",\"font\":[";
    add_number(out, font.pixels);
    out += font.bold ? ",true]" : ",false]";
    out += ",\"look\":\"";
    out += look_name(row.look);
    out += "\",\"namedBy\":" + (row.named_by ? json_string(row.named_by) : "null");
    out += ",\"said\":" + json_string(accessible_name(row));
    out += ",\"shown\":";
    out += shows_control(row.name, page_capabilities) ? "true}" : "false}";
}

} // namespace

std::string json_string(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<') { // '<': the text may sit inside a page's <script>
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c; // UTF-8 passes through: JSON is UTF-8 too
        }
    }
    return out + '"';
}

std::string page_description()
{
    std::string out = "{\"title\":" + json_string(window_title) + ",\"outer\":[";
    add_number(out, window_outer_width);
    out += ',';
    add_number(out, window_outer_height);
    out += "],\"frame\":[";
    add_number(out, frame_border);
    out += ',';
    add_number(out, title_bar_height);
    out += "],\"controls\":[";
    for (const ControlRow &row : window_layout()) {
        add_control(out, row);
        out += ',';
    }
    out.back() = ']';
    out += ",\"tabs\":[";
    for (const char *name : tab_order())
        out += json_string(name) + ',';
    out.back() = ']';
    out += ",\"hand\":[";
    for (const HandRow &row : hand_layout()) {
        out += '[';
        for (const char *name : row.controls)
            if (name)
                out += json_string(name) + ',';
        out.back() = ']';
        out += ',';
    }
    out.back() = ']';
    // A link's look, as the hypertext views' style sheet gives it.
    const HyperStyles styles = read_style_sheet(default_style_sheet);
    out += ",\"link\":{";
    for (const auto &[name, style] :
         {std::pair{"normal", &styles.link}, {"hover", &styles.hover}}) {
        out += json_string(name) + ":{\"colour\":";
        add_number(out, static_cast<int>(style->colour));
        out += style->underline ? ",\"underline\":true}," : ",\"underline\":false},";
    }
    out.back() = '}';
    out += ",\"keys\":[";
    for (const std::string_view key : key_names)
        out += json_string(key) + ',';
    out.back() = ']';
    out += ",\"fields\":[";
    for (const FieldInfo &field : field_table)
        out += "{\"key\":" + json_string(field.key) + ",\"label\":" + json_string(field.label)
               + ",\"unit\":" + json_string(field.unit) + ",\"kind\":\""
               + (field.kind == FieldKind::Input ? "input" : "result")
               + "\",\"price\":" + (field.price ? "true}," : "false},");
    out.back() = ']';
    out += ",\"headline\":[";
    for (const std::string_view key : headline_fields)
        out += json_string(key) + ',';
    out.back() = ']';
    out += ",\"texts\":{";
    for (const auto &[name, text] : page_texts)
        out += json_string(name) + ':' + json_string(text) + ',';
    out.back() = '}';
    return out + '}';
}

std::string_view look_name(Look look)
{
    constexpr std::string_view names[] = {"plain", "centred", "bordered", "scrolling", "separator"};
    return names[static_cast<int>(look)];
}

} // namespace parvelo
