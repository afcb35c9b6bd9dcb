/*
 * Tests the rounding helpers count_up, kilowatts, kilograms and amperes_up, then
 * screen_configuration, which turns a BoardType and the fields compute_estimate filled into
 * labelled lines. The helper `configured` fixes the needed order: it writes 长 and 高, runs
 * compute_estimate with preset_of(type), and only then asks for the configuration from those same
 * fields. The cases cover the full eight-line P2.5 result, which lines drop when the type lacks
 * facts, empty results for no board or too many boards, and the ConfigurationRules a seller sets.
 */
#include "configuration.h"
#include "estimate.h"
#include "null_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace parvelo;

namespace {

TEST(Rounding, EachAsStatedOnce)
{
    struct Count
    {
        std::int64_t things, per_one, up;
    };
    // count_up divides rounding up: 225 boards at 8 a card need 29 cards, since 28 x 8 is only
    // 224. 1843200 pixels at 650000 a port need 3 ports, and 0 things need 0.
    for (const Count &c : std::vector<Count>{{225, 8, 29},
                                             {224, 8, 28},
                                             {1, 8, 1},
                                             {0, 8, 0},
                                             {1843200, 650000, 3},
                                             {1300000, 650000, 2}}) {
        SCOPED_TRACE(c.things);
        EXPECT_EQ(count_up(c.things, c.per_one), c.up);
    }
    struct Text
    {
        std::int64_t value;
        const char *kw, *kg;
    };
    // Hundredths of a kilowatt and tenths of a kilogram, a half up.
    for (const Text &c : std::vector<Text>{{8100000, "8.1", "8100"},
                                           {2700000, "2.7", "2700"},
                                           {4999, "0", "5"},
                                           {5000, "0.01", "5"},
                                           {14999, "0.01", "15"},
                                           {50, "0", "0.1"},
                                           {49, "0", "0"},
                                           {112500, "0.11", "112.5"}}) {
        // Values are in milliwatts and grams. 4999 mW is under half a hundredth of a kilowatt, so
        // it gives "0", while 4999 g gives 5 kg. 50 g is exactly half a tenth and goes up to
        // "0.1".
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kilowatts(c.value), c.kw);
        EXPECT_EQ(kilograms(c.value), c.kg);
    }
    // Tenths of an ampere, up; a tenth computed a hair above itself stays that tenth.
    struct Amps
    {
        double value;
        const char *up;
    };
    // 8096.0 / 220 is 36.8 on paper but is computed a hair above it, and it still gives 36.8;
    // 36.80001 is truly above and goes to 36.9.
    for (const Amps &c : std::vector<Amps>{{36.818, "36.9"},
                                           {36.8, "36.8"},
                                           {8096.0 / 220, "36.8"},
                                           {36.80001, "36.9"},
                                           {0, "0"},
                                           {13.674, "13.7"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(amperes_up(c.value), c.up);
    }
}

// Fields not set here keep BoardType's defaults; OnlyWhatTheTypesFactsTell zeroes parts of this
// type to see which lines drop.
BoardType p25()
{
    BoardType type;
    type.name = "P2.5";
    type.width_mm = 320;
    type.height_mm = 160;
    type.pixels_across = 128;
    type.pixels_down = 64;
    type.power_mw = 36000;
    type.weight_g = 500;
    type.boards_per_card = 8;
    return type;
}

std::vector<ConfigurationLine> configured(const BoardType &type, const char *length,
                                          const char *height, const ConfigurationRules &rules = {})
{
    null::NullFields fields;
    fields.write("长", length);
    fields.write("高", height);
    // The estimate runs first, so its results are in the fields when screen_configuration reads
    // them together with the type.
    compute_estimate(preset_of(type), fields);
    return screen_configuration(type, fields, rules);
}

// A P2.5 screen of 4.8 x 2.4 m: 15 x 15 boards.
TEST(ScreenConfiguration, LineByLine)
{
    // 4.8 / 0.32 and 2.4 / 0.16 give 15 x 15 = 225 boards. That makes 1920 = 15 x 128 by 960 = 15
    // x 64 pixels, 29 cards plus 1 spare = 30, 225 x 36 W = 8.1 kW, and 225 x 0.5 kg = 112.5 kg.
    const std::vector<ConfigurationLine> lines = configured(p25(), "4.8", "2.4");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"分辨率", "1920 × 960（共 1843200 像素）"},
        {"接收卡", "30 张（含备用 1 张）"},
        {"发送端口", "3 个千兆网口"},
        {"电源", "31 个（含备用 2 个）"},
        {"功率", "最大 8.1 千瓦，平均 2.7 千瓦"},
        {"电流", "单相 220 伏 36.9 安；三相 380 伏每相 13.7 安"},
        {"重量", "约 112.5 千克"},
        {"最近观看距离", "约 2.5 米"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(lines[i].label, expected[i].first);
        EXPECT_EQ(lines[i].value, expected[i].second);
        // The customer's quote carries the resolution, the power and the weight.
        EXPECT_EQ(lines[i].customer, i == 0 || i == 4 || i == 6);
    }
}

TEST(ScreenConfiguration, OnlyWhatTheTypesFactsTell)
{
    struct Case
    {
        const char *what;
        BoardType type;
        std::vector<std::string> labels;
    };
    // bare keeps only the sizes, which leaves just the supply line. pitch_only adds pitch_um 3000,
    // which brings back the viewing distance line.
    BoardType bare = p25();
    bare.pixels_across = bare.pixels_down = 0;
    bare.power_mw = bare.weight_g = 0;
    bare.boards_per_card = 0;
    BoardType by_pixels = p25();
    by_pixels.boards_per_card = 0;
    // 32768 pixels a card makes 225 / 4 = 56.25, rounded up to 57, plus 1 spare = 58, as checked
    // below.
    by_pixels.card_pixels = 256 * 128; // four boards a card
    BoardType pitch_only = bare;
    pitch_only.pitch_um = 3000;
    const Case cases[] = {
        {"sizes alone: whole supplies", bare, {"电源"}},
        {"a pitch", pitch_only, {"电源", "最近观看距离"}},
        {"cards by their pixels",
         by_pixels,
         {"分辨率", "接收卡", "发送端口", "电源", "功率", "电流", "重量", "最近观看距离"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> labels;
        for (const ConfigurationLine &line : configured(c.type, "4.8", "2.4"))
            labels.push_back(line.label);
        EXPECT_EQ(labels, c.labels);
    }
    EXPECT_EQ(configured(by_pixels, "4.8", "2.4")[1].value, "58 张（含备用 1 张）");
    // No board, or boards past counting: nothing to configure.
    EXPECT_TRUE(configured(p25(), "0.3", "2.4").empty());
    EXPECT_TRUE(configured(p25(), "-5", "2.4").empty());
    EXPECT_TRUE(configured(p25(), "1000", "1000").empty());
}

TEST(ScreenConfiguration, TheRulesASellerSets)
{
    // Worked through: 29 cards + 2 spares = 31. 1843200 pixels fit one 2600000-pixel port. 10% of
    // 29 supplies is 2.9, rounded up to 3 spares for 32. Two thirds of 8.1 kW is 5.4. 14.4 m of
    // frame at 1 kg/m adds 14.4 kg to 112.5.
    ConfigurationRules rules;
    rules.port_pixels = 2600000; // a four-port card counted as one
    rules.supply_spare_percent = 10;
    rules.card_spares = 2;
    rules.average_power_thirds = 2;
    rules.frame_g_per_m = 1000; // 1 kg a metre over 2 x (4.8 + 2.4) m
    const std::vector<ConfigurationLine> lines = configured(p25(), "4.8", "2.4", rules);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1].value, "31 张（含备用 2 张）");
    EXPECT_EQ(lines[2].value, "1 个千兆网口");
    EXPECT_EQ(lines[3].value, "32 个（含备用 3 个）");
    EXPECT_EQ(lines[4].value, "最大 8.1 千瓦，平均 5.4 千瓦");
    EXPECT_EQ(lines[6].value, "约 126.9 千克");
}

} // namespace
