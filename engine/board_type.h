#pragma once

#include "presets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// A board type a seller defines beside the fifteen presets: its name, its size and the
// frame allowance in whole millimetres (0 for a cabinet, which needs no frame), and what is
// known of it. Quantities with a fraction are held in thousandths, so that every figure made
// of them is exact; 0 means not known.
struct BoardType
{
    std::string name;
    int width_mm = 0;
    int height_mm = 0;
    int allowance_mm = 0;
    int pixels_across = 0; // given, or following from the pitch where the size divides evenly
    int pixels_down = 0;
    std::int64_t pitch_um = 0;    // micrometres: 2.5 mm is 2500
    std::int64_t power_mw = 0;    // a board's maximum power, milliwatts
    std::int64_t weight_g = 0;    // a board's weight, grams
    int boards_per_supply = 8;    // as the fifteen presets count
    int boards_per_card = 0;      // boards one receiving card drives, or
    std::int64_t card_pixels = 0; // the pixels it drives
    std::string price;            // a board's price as typed; fills 单元板单价 when chosen
};

// A value held in units of 10^-places as it is typed: (2500, 3) is "2.5", (8100, 3) "8.1".
std::string scaled_text(std::int64_t value, int places);

// The fields a board type is typed in, by name, each with what it is called and the range
// the core takes; a decimal field takes at most three places.
enum class BoardValue { Text, Whole, Decimal, Price };
struct BoardField
{
    std::string_view name;
    std::string_view label;
    BoardValue value;
    bool required;
    std::int64_t least; // in the field's own unit; thousandths for a decimal
    std::int64_t most;
};

// A type's name, in characters.
inline constexpr std::size_t longest_type_name = 30;

inline constexpr std::array<BoardField, 13> board_fields{{
    {"name", "名称", BoardValue::Text, true, 1, longest_type_name},
    {"width", "宽（毫米）", BoardValue::Whole, true, 10, 2000},
    {"height", "高（毫米）", BoardValue::Whole, true, 10, 2000},
    {"allowance", "边框余量（毫米）", BoardValue::Whole, true, 0, 500},
    {"across", "横向像素", BoardValue::Whole, false, 1, 4096},
    {"down", "纵向像素", BoardValue::Whole, false, 1, 4096},
    {"pitch", "点间距（毫米）", BoardValue::Decimal, false, 300, 50000},
    {"power", "最大功率（瓦/张）", BoardValue::Decimal, false, 1, 2000000},
    {"weight", "重量（千克/张）", BoardValue::Decimal, false, 1, 200000},
    {"per-supply", "每个电源带板数", BoardValue::Whole, false, 1, 64},
    {"per-card", "每张接收卡带板数", BoardValue::Whole, false, 1, 256},
    {"card-pixels", "接收卡带载像素", BoardValue::Whole, false, 1, 10000000},
    {"price", "单价（元/张）", BoardValue::Price, false, 0, 0},
}};

// What the seller typed, field by field (a field left out is empty).
using BoardTexts = std::vector<std::pair<std::string, std::string>>;

// A field refused, and why, in words to show beside it.
struct BoardFieldError
{
    std::string_view field;
    std::string message;
};

// The type the texts make, or every field that is wrong and nothing else: a type is made
// only when all of them are right.
struct BoardTypeRead
{
    std::optional<BoardType> type;
    std::vector<BoardFieldError> errors;
};
BoardTypeRead read_board_type(const BoardTexts &texts);

// A type's texts, field by field, as the seller would have typed them (empty: not known):
// read again, they make the same type.
BoardTexts board_texts(const BoardType &type);

// The facts a seller keeps of a preset's board are a type of the board's name and size
// ("P10", 320 x 160 mm): the fifteen presets' configuration and quotes take them from it.
bool gives_facts_of(const BoardType &type, const BoardPreset &preset);
// Whether it gives the facts of any of the fifteen: such a type is no button of its own.
bool gives_preset_facts(const BoardType &type);
// A preset's board in whole millimetres, as a type holds sizes: {width, height, allowance}.
std::array<int, 3> preset_millimetres(const BoardPreset &preset);

// The preset a type's press runs the estimate with: its sizes and allowance as the nearest
// doubles of the millimetres / 1000, its name as the caption. It holds a view of the type's
// name: the type must outlive it.
BoardPreset preset_of(const BoardType &type);

} // namespace parvelo
