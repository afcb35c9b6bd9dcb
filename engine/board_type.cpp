/*
 * Turns the texts a seller typed for one board type into a BoardType, and turns a BoardType back
 * into texts. read_board_type checks every field in board_fields and collects all the errors, not
 * just the first. Decimal fields are held as thousandths and whole fields as integers; scaled_text
 * writes thousandths back out. The preset helpers match a type to board_preset_table entries by
 * name and millimetre size, and build a preset from a type.
 */
#include "board_type.h"

#include "quote.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace parvelo {

namespace {

// The first pair with that name wins. An absent field gives an empty view, which read_board_type
// treats as blank.
std::string_view text_of(const BoardTexts &texts, std::string_view field)
{
    for (const auto &[name, text] : texts)
        if (name == field)
            return text;
    return {};
}

std::string_view trimmed(std::string_view text)
{
    // Only spaces and tabs are trimmed, so any other character left at an end makes the text fail
    // the later checks.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Plain digits with at most one point and `places` digits after it, as thousandths (or as
// a whole number when `places` is 0); nothing for anything else, or for a value past any
// range a field takes.
std::optional<std::int64_t> read_plain(std::string_view text, int places)
{
    if (!plain_number(text))
        return std::nullopt;
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Too many decimals are refused, and with places 0 any point is refused. Example: "58.5" with
    // places 3 gives 58500, and "60" with places 9 gives 60000000000.
    if (fraction.size() > static_cast<std::size_t>(places)
        || (places == 0 && point != std::string_view::npos))
        return std::nullopt;
    std::int64_t value = 0;
    // The whole part is read first; each fraction digit, or a 0 past the end of the fraction, then
    // shifts it left by one decimal place.
    std::from_chars(whole.data(), whole.data() + whole.size(), value);
    for (int i = 0; i < places; ++i)
        value
            = value * 10 + (static_cast<std::size_t>(i) < fraction.size() ? fraction[i] - '0' : 0);
    return value;
}

std::size_t characters(std::string_view text)
{
    std::size_t n = 0;
    // Counts UTF-8 characters, not bytes, so a limit of N allows N Chinese characters.
    for (std::size_t i = 0; i < text.size(); i += utf8_char_length(text, i))
        ++n;
    return n;
}

bool has_control_character(std::string_view text)
{
    // The cast to unsigned char keeps bytes of multi-byte UTF-8 characters from counting as
    // control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

} // namespace

// Writes `value` with `places` implied decimals, dropping trailing zeros. Example: 4035 with 3
// places gives "4"; rest is 35, unit+rest is 1035, its tail is "035", so the result is "4.035".
// Adding unit keeps the leading zero of the fraction.
std::string scaled_text(std::int64_t value, int places)
{
    std::int64_t unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    std::string out = std::to_string(value / unit);
    if (const std::int64_t rest = value % unit) {
        std::string fraction = std::to_string(unit + rest).substr(1);
        while (fraction.back() == '0')
            fraction.pop_back();
        out += '.' + fraction;
    }
    return out;
}

BoardTypeRead read_board_type(const BoardTexts &texts)
{
    BoardTypeRead read;
    BoardType type;
    // A refusal only records the error and the loop goes on, so one read reports every bad field
    // at once.
    const auto refuse = [&](const BoardField &field, std::string message) {
        read.errors.push_back({field.name, std::move(message)});
    };
    // values and given are indexed like board_fields. A blank optional field stays 0 and not
    // given.
    std::array<std::int64_t, board_fields.size()> values{};
    std::array<bool, board_fields.size()> given{};
    for (std::size_t i = 0; i < board_fields.size(); ++i) {
        const BoardField &field = board_fields[i];
        const std::string_view text = trimmed(text_of(texts, field.name));
        if (text.empty()) {
            if (field.required)
                refuse(field, "请填写" + std::string(field.label));
            continue;
        }
        switch (field.value) {
        // A text field that passes becomes the type's name, trimmed. It is checked for control
        // characters and for its length in characters.
        case BoardValue::Text:
            if (has_control_character(text)
                || characters(text) > static_cast<std::size_t>(field.most))
                refuse(field,
                       std::string(field.label) + "最多 " + std::to_string(field.most) + " 个字");
            else
                type.name = text;
            continue;
        case BoardValue::Price:
            // A price is kept as the seller's text; read_plain only checks that it is a plain
            // number with at most nine decimals.
            if (!read_plain(text, 9))
                refuse(field, std::string(field.label) + "须为数字，如 60 或 58.5");
            else
                type.price = text;
            continue;
        case BoardValue::Whole:
        case BoardValue::Decimal:
            break;
        }
        const bool decimal = field.value == BoardValue::Decimal;
        // Decimal fields become thousandths, so a pitch of "2.5" is 2500, and least and most are
        // given in the same units.
        const std::optional<std::int64_t> value = read_plain(text, decimal ? 3 : 0);
        const auto shown
            = [&](std::int64_t v) { return decimal ? scaled_text(v, 3) : std::to_string(v); };
        if (!value)
            refuse(field,
                   std::string(field.label) + (decimal ? "须为数字，最多三位小数" : "须为整数"));
        else if (*value < field.least || *value > field.most)
            refuse(field, std::string(field.label) + "须在 " + shown(field.least) + " 到 "
                              + shown(field.most) + " 之间");
        else
            values[i] = *value, given[i] = true;
    }
    // Gives board_fields.size() for a name that is not a field.
    const auto at = [&](std::string_view name) {
        for (std::size_t i = 0; i < board_fields.size(); ++i)
            if (board_fields[i].name == name)
                return i;
        return board_fields.size();
    };
    // Pixels go in pairs: one of them alone says nothing of the screen.
    const bool across = !trimmed(text_of(texts, "across")).empty();
    // When only one of the pair is filled, the error is attached to the blank one.
    if (across != !trimmed(text_of(texts, "down")).empty())
        refuse(board_fields[at(across ? "down" : "across")], "请同时填写横向和纵向像素");
    // Any error means no type is built, so the fields below are read only after every check has
    // passed.
    if (!read.errors.empty())
        return read;

    type.width_mm = static_cast<int>(values[at("width")]);
    type.height_mm = static_cast<int>(values[at("height")]);
    type.allowance_mm = static_cast<int>(values[at("allowance")]);
    type.pitch_um = values[at("pitch")];
    type.power_mw = values[at("power")];
    type.weight_g = values[at("weight")];
    // per-supply is only set when given, else BoardType's own value stays.
    if (given[at("per-supply")])
        type.boards_per_supply = static_cast<int>(values[at("per-supply")]);
    type.boards_per_card = static_cast<int>(values[at("per-card")]);
    type.card_pixels = values[at("card-pixels")];
    if (given[at("across")]) {
        type.pixels_across = static_cast<int>(values[at("across")]);
        type.pixels_down = static_cast<int>(values[at("down")]);
    } else if (type.pitch_um && type.width_mm * 1000LL % type.pitch_um == 0
               && type.height_mm * 1000LL % type.pitch_um == 0) {
        type.pixels_across = static_cast<int>(type.width_mm * 1000LL / type.pitch_um);
        type.pixels_down = static_cast<int>(type.height_mm * 1000LL / type.pitch_um);
    }
    read.type = std::move(type);
    return read;
}

// A board's texts, field by field, as the seller would have typed them.
BoardTexts board_texts(const BoardType &type)
{
    // Zero is written as empty, so values left unknown read back as blank, while width, height,
    // allowance and per-supply are always written as numbers.
    const auto known = [](std::int64_t v) { return v ? std::to_string(v) : std::string(); };
    const auto known_thousandths
        = [](std::int64_t v) { return v ? scaled_text(v, 3) : std::string(); };
    return {{"name", type.name},
            {"width", std::to_string(type.width_mm)},
            {"height", std::to_string(type.height_mm)},
            {"allowance", std::to_string(type.allowance_mm)},
            {"across", known(type.pixels_across)},
            {"down", known(type.pixels_down)},
            {"pitch", known_thousandths(type.pitch_um)},
            {"power", known_thousandths(type.power_mw)},
            {"weight", known_thousandths(type.weight_g)},
            {"per-supply", std::to_string(type.boards_per_supply)},
            {"per-card", known(type.boards_per_card)},
            {"card-pixels", known(type.card_pixels)},
            {"price", type.price}};
}

std::array<int, 3> preset_millimetres(const BoardPreset &preset)
{
    // A preset holds metres; rounding turns 0.32 into 320 millimetres, not 319 from a product just
    // below the integer.
    return {static_cast<int>(std::lround(preset.board_width * 1000)),
            static_cast<int>(std::lround(preset.board_height * 1000)),
            static_cast<int>(std::lround(preset.frame_allowance * 1000))};
}

bool gives_facts_of(const BoardType &type, const BoardPreset &preset)
{
    // A type matches a preset when its name, width and height all match.
    const auto [width, height, allowance] = preset_millimetres(preset);
    return type.name == preset.board_type && type.width_mm == width && type.height_mm == height;
}

bool gives_preset_facts(const BoardType &type)
{
    return std::any_of(board_preset_table.begin(), board_preset_table.end(),
                       [&](const BoardPreset &preset) { return gives_facts_of(type, preset); });
}

BoardPreset preset_of(const BoardType &type)
{
    // An integer over 1000 is correctly rounded: the nearest double of the millimetres in
    // metres, the very double a preset's literal is (320 / 1000.0 == 0.32).
    return {{},
            type.name,
            type.name,
            {},
            type.width_mm / 1000.0,
            type.height_mm / 1000.0,
            type.allowance_mm / 1000.0};
}

} // namespace parvelo
