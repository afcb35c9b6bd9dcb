#include "quote.h"

#include "text.h"

#include <algorithm>

namespace parvelo {

namespace {

// Longer than any quote's link: eight inputs of 24 characters and a preset, named.
constexpr std::size_t longest_link = 400;
constexpr std::size_t longest_value = 24;

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, at most nine before a point and one point: what every engine and every phone's
// keypad types alike.
bool plain_number(std::string_view text)
{
    if (text.empty() || text.size() > longest_value)
        return false;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    return whole.size() <= 9 && std::all_of(whole.begin(), whole.end(), is_digit)
           && std::all_of(fraction.begin(), fraction.end(), is_digit)
           && whole.size() + fraction.size() > 0;
}

bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

std::string preset_link_name(const BoardPreset &preset)
{
    return std::string(preset.board_type) + '-' + std::string(preset.frame_profile);
}

std::string write_quote_link(const Fields &fields, const BoardPreset &preset)
{
    std::string link = "preset=" + preset_link_name(preset);
    for (const FieldInfo &field : field_table) {
        if (field.kind != FieldKind::Input)
            continue;
        const std::string typed = fields.read(field.key);
        if (blank(typed))
            continue;
        // A plain number goes as it was typed, every digit; anything else as the number the
        // estimate read from it, so that the other end reads the same.
        const std::size_t first = typed.find_first_not_of(" \t");
        const std::string_view trimmed
            = std::string_view(typed).substr(first, typed.find_last_not_of(" \t") - first + 1);
        const std::string value
            = plain_number(trimmed) ? std::string(trimmed) : number_to_text(text_to_number(typed));
        if (plain_number(value))
            link.append("&").append(field.link_key).append("=").append(value);
    }
    return link;
}

QuoteLink read_quote_link(std::string_view link)
{
    QuoteLink quote;
    if (!link.empty() && link.front() == '#')
        link.remove_prefix(1);
    if (link.size() > longest_link)
        return quote;
    bool preset_seen = false;
    while (!link.empty()) {
        const std::size_t end = std::min(link.find('&'), link.size());
        const std::string_view part = link.substr(0, end);
        link.remove_prefix(std::min(end + 1, link.size()));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (name == "preset") {
            if (preset_seen)
                continue;
            preset_seen = true;
            for (const BoardPreset &preset : board_preset_table)
                if (preset_link_name(preset) == value)
                    quote.preset = &preset;
            continue;
        }
        const auto field
            = std::find_if(field_table.begin(), field_table.end(), [&](const FieldInfo &f) {
                  return !f.link_key.empty() && f.link_key == name;
              });
        if (field == field_table.end())
            continue;
        const bool named_before
            = std::any_of(quote.inputs.begin(), quote.inputs.end(),
                          [&](const auto &input) { return input.first == field->key; });
        if (!named_before && plain_number(value))
            quote.inputs.emplace_back(field->key, std::string(value));
    }
    return quote;
}

std::string quote_text(const Fields &fields, const BoardPreset &preset, std::string_view date)
{
    std::string text = "LED电子屏报价\n单元板及边框：";
    text.append(preset.caption).append("\n");
    for (const FieldInfo &field : field_table) {
        const std::string value = fields.read(field.key);
        if (blank(value))
            continue;
        text.append(field.label).append("：").append(value).append(" ").append(field.unit);
        text += '\n';
    }
    return text.append("日期：").append(date).append("\n");
}

} // namespace parvelo
