#include "quote.h"

#include "capital.h"
#include "decimal.h"
#include "estimate.h"
#include "text.h"

#include <algorithm>
#include <map>

namespace parvelo {

namespace {

// Longer than any quote's link: the inputs of 24 characters, a preset or a type's facts,
// named, and a header whose texts are all as long as they may be, each byte encoded.
constexpr std::size_t longest_link = 3200;

// A type's facts in a link, by the board field each is: the customer's link carries what
// its quote shows (the estimate's sizes, the resolution, power, weight); the seller's record
// the rest too. Never the price: it is the seller's cost.
struct TypePart
{
    std::string_view field;
    Audience audience;
};
constexpr TypePart type_parts[] = {
    {"name", Audience::Customer},   {"width", Audience::Customer},
    {"height", Audience::Customer}, {"allowance", Audience::Customer},
    {"across", Audience::Customer}, {"down", Audience::Customer},
    {"power", Audience::Customer},  {"weight", Audience::Customer},
    {"pitch", Audience::Seller},    {"per-supply", Audience::Seller},
    {"per-card", Audience::Seller}, {"card-pixels", Audience::Seller},
};

// What a preset fixes of its board: a link beside a preset carries none of them.
bool sized_by_preset(std::string_view field)
{
    return field == "name" || field == "width" || field == "height" || field == "allowance";
}

std::string type_link_name(std::string_view field)
{
    return field == "name" ? "type" : "type-" + std::string(field);
}

// A board field's name as a type's part of a link is named; empty for any other part.
std::string_view type_field_of(std::string_view part, Audience audience)
{
    for (const TypePart &p : type_parts)
        if ((audience == Audience::Seller || p.audience == audience)
            && type_link_name(p.field) == part)
            return p.field;
    return {};
}

// The held texts as fields, for what reads an estimate's results.
struct HeldFields : Fields
{
    const HeldEstimate &held;
    explicit HeldFields(const HeldEstimate &h)
        : held(h)
    {}
    std::string read(std::string_view name) const override { return std::string(held.text(name)); }
    void write(std::string_view, std::string_view) override {}
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Edit boxes that exist for one estimate only.
struct ScratchFields : Fields
{
    std::map<std::string, std::string, std::less<>> texts;
    std::string read(std::string_view name) const override
    {
        const auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    }
    void write(std::string_view name, std::string_view text) override
    {
        texts.insert_or_assign(std::string(name), std::string(text));
    }
};

const FieldInfo &field(std::string_view key)
{
    return *std::find_if(field_table.begin(), field_table.end(),
                         [&](const FieldInfo &f) { return f.key == key; });
}

} // namespace

// Digits, at most nine before a point and one point: what every engine and every phone's
// keypad types alike.
bool plain_number(std::string_view text)
{
    if (text.empty() || text.size() > longest_input_text)
        return false;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    return whole.size() <= 9 && std::all_of(whole.begin(), whole.end(), is_digit)
           && std::all_of(fraction.begin(), fraction.end(), is_digit)
           && whole.size() + fraction.size() > 0;
}

std::string_view HeldEstimate::text(std::string_view key) const
{
    for (std::size_t i = 0; i < field_table.size(); ++i)
        if (field_table[i].key == key)
            return texts[i];
    return {};
}

namespace {

// Every field's text as it stands.
HeldEstimate held_texts(const Fields &fields)
{
    HeldEstimate held;
    for (std::size_t i = 0; i < field_table.size(); ++i)
        held.texts[i] = fields.read(field_table[i].key);
    return held;
}

} // namespace

HeldEstimate hold_estimate(const BoardPreset &preset, const Fields &fields, const BoardType *facts)
{
    HeldEstimate held = held_texts(fields);
    held.preset = &preset;
    if (facts && gives_facts_of(*facts, preset))
        held.board = *facts;
    return held;
}

HeldEstimate hold_estimate(const BoardType &board, const Fields &fields)
{
    HeldEstimate held = held_texts(fields);
    held.board = board;
    return held;
}

std::string_view held_caption(const HeldEstimate &held)
{
    return held.preset ? held.preset->caption : held.board ? held.board->name : std::string_view();
}

std::vector<ConfigurationLine> held_configuration(const HeldEstimate &held)
{
    if (!held.preset && !held.board)
        return {};
    // A preset's board is known by its size alone, and by what the seller keeps of it:
    // nothing else is invented for it.
    return screen_configuration(held.board ? *held.board : BoardType{}, HeldFields(held));
}

bool inputs_unchanged(const HeldEstimate &held, const Fields &fields)
{
    for (std::size_t i = 0; i < field_table.size(); ++i)
        if (field_table[i].kind == FieldKind::Input
            && fields.read(field_table[i].key) != held.texts[i])
            return false;
    return true;
}

std::string preset_link_name(const BoardPreset &preset)
{
    return std::string(preset.board_type) + '-' + std::string(preset.frame_profile);
}

std::string write_quote_link(const HeldEstimate &held, const QuoteHeader &header, Audience audience)
{
    std::string link = held.preset ? "preset=" + preset_link_name(*held.preset) : "";
    if (held.board) {
        const BoardTexts facts = board_texts(*held.board);
        for (const TypePart &part : type_parts) {
            // Beside a preset, what its board's name and sizes say is the preset's.
            if ((audience == Audience::Customer && part.audience != audience)
                || (held.preset && sized_by_preset(part.field)))
                continue;
            const auto fact = std::find_if(facts.begin(), facts.end(),
                                           [&](const auto &f) { return f.first == part.field; });
            if (fact == facts.end() || fact->second.empty())
                continue;
            link.append(link.empty() ? "" : "&").append(type_link_name(part.field)).append("=");
            link += part.field == "name" ? link_text(fact->second) : fact->second;
        }
    } else if (!held.preset) {
        link = "preset=";
    }
    for (std::size_t i = 0; i < field_table.size(); ++i) {
        const FieldInfo &info = field_table[i];
        const std::string &typed = held.texts[i];
        if (info.link_key.empty() || (audience == Audience::Customer && info.audience != audience)
            || blank(typed))
            continue;
        // A plain number goes as it was typed, every digit; anything else as the number the
        // estimate read from it, so that the other end reads the same.
        const std::size_t first = typed.find_first_not_of(" \t");
        const std::string_view trimmed
            = std::string_view(typed).substr(first, typed.find_last_not_of(" \t") - first + 1);
        const std::string value
            = plain_number(trimmed) ? std::string(trimmed) : number_to_text(text_to_number(typed));
        if (plain_number(value))
            link.append("&").append(info.link_key).append("=").append(value);
    }
    const std::string header_link = write_header_link(header);
    if (!header_link.empty())
        link.append("&").append(header_link);
    return link;
}

QuoteLink read_quote_link(std::string_view link, Audience audience)
{
    QuoteLink quote;
    if (!link.empty() && link.front() == '#')
        link.remove_prefix(1);
    if (link.size() > longest_link)
        return quote;
    bool preset_seen = false;
    BoardTexts type;
    while (!link.empty()) {
        const std::size_t end = std::min(link.find('&'), link.size());
        const std::string_view part = link.substr(0, end);
        link.remove_prefix(std::min(end + 1, link.size()));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view name = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (read_header_part(quote.header, name, value))
            continue;
        if (const std::string_view field = type_field_of(name, audience); !field.empty()) {
            const bool named_before = std::any_of(type.begin(), type.end(),
                                                  [&](const auto &f) { return f.first == field; });
            const auto text = field == "name"       ? read_link_text(value, 4 * longest_type_name)
                              : plain_number(value) ? std::optional<std::string>(value)
                                                    : std::nullopt;
            if (!named_before && text)
                type.emplace_back(field, *text);
            continue;
        }
        if (name == "preset") {
            if (preset_seen)
                continue;
            preset_seen = true;
            for (const BoardPreset &preset : board_preset_table)
                if (preset_link_name(preset) == value)
                    quote.preset = &preset;
            continue;
        }
        const auto info
            = std::find_if(field_table.begin(), field_table.end(), [&](const FieldInfo &f) {
                  return !f.link_key.empty() && f.link_key == name
                         && (audience == Audience::Seller || f.audience == audience);
              });
        if (info == field_table.end())
            continue;
        const bool named_before
            = std::any_of(quote.inputs.begin(), quote.inputs.end(),
                          [&](const auto &input) { return input.first == info->key; });
        if (!named_before && plain_number(value))
            quote.inputs.emplace_back(info->key, std::string(value));
    }
    // A type is read as if typed in; one with a fact it would refuse is none. Beside a
    // preset, its board's facts, named and sized as the preset says.
    if (quote.preset)
        std::erase_if(type, [](const auto &fact) { return sized_by_preset(fact.first); });
    if (quote.preset && !type.empty()) {
        const auto [width, height, allowance] = preset_millimetres(*quote.preset);
        type.emplace_back("name", std::string(quote.preset->board_type));
        type.emplace_back("width", std::to_string(width));
        type.emplace_back("height", std::to_string(height));
        type.emplace_back("allowance", std::to_string(allowance));
    }
    if (!type.empty())
        quote.board = read_board_type(type).type;
    return quote;
}

std::optional<HeldEstimate> received_estimate(const QuoteLink &link)
{
    if (!link.preset && !link.board)
        return std::nullopt;
    ScratchFields fields;
    for (const auto &[key, text] : link.inputs)
        fields.write(key, text);
    if (!link.preset) {
        compute_estimate(preset_of(*link.board), fields);
        return hold_estimate(*link.board, fields);
    }
    compute_estimate(*link.preset, fields);
    return hold_estimate(*link.preset, fields, link.board ? &*link.board : nullptr);
}

std::vector<QuoteLine> quote_document(const HeldEstimate &held, const QuoteHeader &header)
{
    const auto with_unit = [&](std::string_view key) {
        return std::string(held.text(key)).append(" ").append(field(key).unit);
    };
    std::vector<QuoteLine> lines{{LineRole::Title, {}, "报价单"}};
    const auto add = [&](LineRole role, std::string_view label, std::string value) {
        if (!value.empty())
            lines.push_back({role, std::string(label), std::move(value)});
    };
    add(LineRole::Party, "", header.company);
    std::string contact = header.contact;
    if (!header.phone.empty())
        contact.append(contact.empty() ? "" : " ").append(header.phone);
    add(LineRole::Party, "联系人", contact);
    add(LineRole::Party, "客户", header.customer);
    add(LineRole::Detail, "报价编号", header.number);
    add(LineRole::Detail, "日期", header.date);
    add(LineRole::Detail, "有效期至", header.valid_until);
    add(LineRole::Line, "单元板及边框", std::string(held_caption(held)));
    add(LineRole::Line, "整屏尺寸",
        std::string(held.text("整屏长")).append(" × ").append(with_unit("整屏高")));
    add(LineRole::Line, field("整屏面积").quote_label, with_unit("整屏面积"));
    add(LineRole::Line, field("单元板").quote_label,
        with_unit("单元板")
            .append("（")
            .append(held.text("板长"))
            .append(" × ")
            .append(held.text("板高"))
            .append("）"));
    for (const ConfigurationLine &line : held_configuration(held))
        if (line.customer)
            add(LineRole::Line, line.label, line.value);
    if (!blank(held.text("报价")))
        add(LineRole::Line, field("报价").quote_label, with_unit("报价"));
    add(LineRole::Total, field("总价").quote_label, with_unit("总价"));
    const std::optional<std::string> words = capital_amount(held.text("总价"));
    add(LineRole::TotalInWords, "大写",
        words ? "人民币" + *words : std::string("（金额过大，无法写成大写）"));
    add(LineRole::Note, "税费",
        header.tax == Tax::Included   ? "含税"
        : header.tax == Tax::Excluded ? "不含税"
                                      : "");
    add(LineRole::Note, "备注", header.remarks);
    return lines;
}

std::string quote_text(std::span<const QuoteLine> document)
{
    std::string text;
    for (const QuoteLine &line : document) {
        if (!line.label.empty())
            text.append(line.label).append("：");
        text.append(line.value).append("\n");
    }
    return text;
}

Margin gross_margin(const HeldEstimate &held)
{
    // From the digits shown, so that 13234.56 less 13234.4 is 0.16; a text with no digits
    // to take (1.#INF) as the estimate reads it.
    const auto total = read_decimal(held.text("总价"));
    const auto cost = read_decimal(held.text("成本"));
    if (total && cost) {
        const std::string margin = decimal_difference(*total, *cost);
        return {number_to_text(text_to_number(margin)), margin.front() == '-'};
    }
    const double difference = text_to_number(held.text("总价")) - text_to_number(held.text("成本"));
    return {number_to_text(difference), difference < 0};
}

} // namespace parvelo
