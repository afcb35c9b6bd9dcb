/*
 * Tests read_board_type and preset_of. read_board_type turns a list of named field texts into
 * either a BoardType or a list of per-field errors; preset_of turns a BoardType into a BoardPreset
 * that compute_estimate accepts. The helper `with` rewrites one field, so each case differs from
 * the P2.5 baseline by only that field. The AsP10On4090 fixture reads a type sized like preset
 * 按钮1. It then checks that an estimate run with preset_of(type) writes the same field texts as the
 * built-in preset, over the worked examples, edge inputs and 3000 seeded random inputs.
 */
#include "board_type.h"
#include "estimate.h"
#include "null_fields.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace parvelo;

namespace {

// The P2.5 board sellers sell most: 320 x 160 mm, 128 x 64 pixels, no frame.
const BoardTexts p25
    = {{"name", "P2.5 室内"}, {"width", "320"},  {"height", "160"}, {"allowance", "0"},
       {"across", "128"},     {"down", "64"},    {"power", "36"},   {"weight", "0.5"},
       {"per-supply", "8"},   {"per-card", "8"}, {"price", "58.5"}};

// Takes the list by value, so the caller's list stays as it was. It replaces the first entry named
// `field`, or appends one when there is none; with(p25, "pitch", "2.5") appends, because p25 has
// no pitch.
BoardTexts with(BoardTexts texts, const std::string &field, const std::string &text)
{
    for (auto &[name, value] : texts)
        if (name == field) {
            value = text;
            return texts;
        }
    texts.emplace_back(field, text);
    return texts;
}

TEST(ReadBoardType, TakesWhatIsRight)
{
    const BoardTypeRead read = read_board_type(p25);
    // The streamed message is built only when the assertion fails, so errors.front() is read only
    // when no type came back.
    ASSERT_TRUE(read.type) << read.errors.front().message;
    const BoardType &t = *read.type;
    EXPECT_EQ(t.name, "P2.5 室内");
    EXPECT_EQ(t.width_mm, 320);
    EXPECT_EQ(t.height_mm, 160);
    EXPECT_EQ(t.allowance_mm, 0);
    EXPECT_EQ(t.pixels_across, 128);
    EXPECT_EQ(t.pixels_down, 64);
    // Power and weight are kept as integer thousandths: 36 W becomes 36000 mW and 0.5 kg becomes
    // 500 g, while the price stays as the text typed.
    EXPECT_EQ(t.power_mw, 36000);
    EXPECT_EQ(t.weight_g, 500);
    EXPECT_EQ(t.boards_per_supply, 8);
    EXPECT_EQ(t.boards_per_card, 8);
    EXPECT_EQ(t.price, "58.5");
}

TEST(ReadBoardType, PixelsFollowFromThePitchWhereTheSizeDividesEvenly)
{
    struct Case
    {
        const char *pitch;
        int across, down;
    };
    // Pixels are the size divided by the pitch: 320 / 2.5 = 128 and 160 / 2.5 = 64. A pitch of 3
    // gives 106.67 across, which is not whole, so both counts stay 0; 1.538 likewise.
    const Case cases[] = {{"2.5", 128, 64}, {"1.25", 256, 128}, {"4", 80, 40},
                          {"10", 32, 16},   {"3", 0, 0},        {"1.538", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pitch);
        // Across and down are left out, so any pixel count can only come from the pitch.
        BoardTexts texts = {{"name", "x"}, {"width", "320"}, {"height", "160"}, {"allowance", "0"}};
        const BoardTypeRead read = read_board_type(with(texts, "pitch", c.pitch));
        ASSERT_TRUE(read.type);
        EXPECT_EQ(read.type->pixels_across, c.across);
        EXPECT_EQ(read.type->pixels_down, c.down);
        // Pixels typed win over the pitch.
        texts = with(with(with(texts, "pitch", c.pitch), "across", "100"), "down", "50");
        // This holds even for the pitches that yield no count, such as 3.
        EXPECT_EQ(read_board_type(texts).type->pixels_across, 100);
    }
}

// A wrong value is refused beside its field, in words; with any field wrong, no type.
TEST(ReadBoardType, RefusesEachWrongFieldBesideIt)
{
    struct Case
    {
        const char *field, *text;
        const char *refused; // the field refused
        const char *message;
    };
    // Each case changes one p25 field, so exactly one error is expected. A 31-character name and a
    // name with a line break both get the length message. 99999999999 gets the integer message,
    // not the range message that 2001 gets. Emptying only down is reported on down, since across
    // is still filled.
    const Case cases[] = {
        {"name", "", "name", "请填写名称"},
        {"name", "  ", "name", "请填写名称"},
        {"name", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一", "name",
         "名称最多 30 个字"},
        {"name", "a\nb", "name", "名称最多 30 个字"},
        {"width", "", "width", "请填写宽（毫米）"},
        {"width", "abc", "width", "宽（毫米）须为整数"},
        {"width", "320.5", "width", "宽（毫米）须为整数"},
        {"width", "-320", "width", "宽（毫米）须为整数"},
        {"width", "9", "width", "宽（毫米）须在 10 到 2000 之间"},
        {"width", "2001", "width", "宽（毫米）须在 10 到 2000 之间"},
        {"width", "99999999999", "width", "宽（毫米）须为整数"},
        {"allowance", "501", "allowance", "边框余量（毫米）须在 0 到 500 之间"},
        {"pitch", "2.5555", "pitch", "点间距（毫米）须为数字，最多三位小数"},
        {"pitch", "0.2", "pitch", "点间距（毫米）须在 0.3 到 50 之间"},
        {"power", "0", "power", "最大功率（瓦/张）须在 0.001 到 2000 之间"},
        {"weight", "1e3", "weight", "重量（千克/张）须为数字，最多三位小数"},
        {"per-supply", "0", "per-supply", "每个电源带板数须在 1 到 64 之间"},
        {"price", "五十", "price", "单价（元/张）须为数字，如 60 或 58.5"},
        {"down", "", "down", "请同时填写横向和纵向像素"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        const BoardTypeRead read = read_board_type(with(p25, c.field, c.text));
        EXPECT_FALSE(read.type);
        ASSERT_EQ(read.errors.size(), 1u);
        EXPECT_EQ(read.errors[0].field, c.refused);
        EXPECT_EQ(read.errors[0].message, c.message);
    }
    // Every wrong field is named at once.
    const BoardTypeRead read = read_board_type(with(with(p25, "width", "x"), "height", "1"));
    ASSERT_EQ(read.errors.size(), 2u);
    EXPECT_EQ(read.errors[0].field, "width");
    EXPECT_EQ(read.errors[1].field, "height");
}

// A 320 x 160 type with an 80 mm allowance is "P10 4090边框" to the last digit.
class AsP10On4090 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the name and sizes are typed; the 80 mm allowance must give the same frame double
        // as 按钮1.
        const BoardTypeRead read = read_board_type(
            {{"name", "我的 P10"}, {"width", "320"}, {"height", "160"}, {"allowance", "80"}});
        ASSERT_TRUE(read.type);
        type = *read.type;
    }

    // The texts both make of the same inputs.
    void expect_alike(const std::vector<std::pair<std::string, std::string>> &inputs)
    {
        // Two field sets take identical inputs, so any difference in the written texts comes from
        // the preset alone.
        null::NullFields fixed, mine;
        for (const auto &[name, text] : inputs)
            fixed.write(name, text), mine.write(name, text);
        compute_estimate(*find_preset("按钮1"), fixed);
        compute_estimate(preset_of(type), mine);
        EXPECT_EQ(mine.texts, fixed.texts);
    }

    BoardType type;
};

TEST_F(AsP10On4090, TheSameDoubles)
{
    // EXPECT_EQ on doubles is exact equality, so the mm-to-metre conversion must land on the very
    // bits of the tabled preset.
    const BoardPreset p = preset_of(type), &fixed = *find_preset("按钮1");
    EXPECT_EQ(p.board_width, fixed.board_width);
    EXPECT_EQ(p.board_height, fixed.board_height);
    EXPECT_EQ(p.frame_allowance, fixed.frame_allowance);
    EXPECT_EQ(p.caption, "我的 P10");
}

TEST_F(AsP10On4090, WorkedExamplesAndEdges)
{
    for (const cases::WorkedExample &example : cases::worked_examples)
        expect_alike({example.inputs.begin(), example.inputs.end()});
    // The edge cases are: a whole multiple of the board, a length under one board, a leading
    // point, a negative length, an overflowing exponent, units with full-width digits, a count
    // past the integer range, and no input at all.
    const std::vector<std::vector<std::pair<std::string, std::string>>> edges = {
        {{"长", "9.28"}, {"高", "2"}},         {{"长", "0.3"}, {"高", "2"}},
        {{"长", ".8"}, {"高", "2"}},           {{"长", "-5"}, {"高", "2"}},
        {{"长", "1e400"}, {"报价", "1"}},      {{"长", "  5米"}, {"高", "２ "}},
        {{"长", "1200000000"}, {"高", "0.2"}}, {},
    };
    for (const auto &inputs : edges)
        expect_alike(inputs);
}

TEST_F(AsP10On4090, RandomInputs)
{
    // The fixed seed makes all 3000 cases repeat exactly; the traced index names the failing one.
    std::mt19937_64 bits(20261214);
    const auto number = [&] {
        // The text has up to five digits. Half the time a point goes up to three places from the
        // end: "12345" with 2 gives "123.45" and with 0 gives "12345.". The min keeps "7" with 3
        // at ".7".
        std::string text = std::to_string(bits() % 100000);
        if (bits() % 2)
            text.insert(text.size() - std::min<std::size_t>(text.size(), bits() % 4), ".");
        return text;
    };
    const char *const inputs[]
        = {"长", "高", "板单价", "控制卡", "电源单价", "边框单价", "其它费用", "报价"};
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::pair<std::string, std::string>> typed;
        // Each input is typed with odds of three in four, so missing fields are covered too.
        for (const char *name : inputs)
            if (bits() % 4)
                typed.emplace_back(name, number());
        SCOPED_TRACE(i);
        expect_alike(typed);
        // Stops at the first failing case instead of reporting up to 3000.
        if (HasFailure())
            return;
    }
}

} // namespace
