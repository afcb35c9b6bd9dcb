#include "board_examples.h"
#include "estimate.h"
#include "null_fields.h"
#include "presets.h"
#include "quote.h"
#include "quote_record.h"

#include <gtest/gtest.h>

#include <string>

using namespace parvelo;

namespace {

// The P2.5 board a seller defines, at a price no other figure shows by chance.
BoardType p25()
{
    BoardTexts texts = cases::p25_texts("P2.5 室内", "811.37");
    texts.emplace_back("pitch", "2.5");
    return *read_board_type(texts).type;
}

// A 4.8 x 2.4 m screen of it, as a press holds it.
HeldEstimate pressed(const BoardType &type)
{
    null::NullFields fields;
    fields.texts = {{"长", "4.8"},         {"高", "2.4"},         {"板单价", type.price},
                    {"控制卡", "1523.19"}, {"电源单价", "61.73"}, {"边框单价", "25.91"},
                    {"报价", "3000"}};
    compute_estimate(preset_of(type), fields);
    return hold_estimate(type, fields);
}

QuoteHeader dated()
{
    QuoteHeader header;
    header.date = "2026-12-14";
    return header;
}

// The customer's link carries the type's sizes and what its quote shows, never its price;
// opened elsewhere, it gives the same quote, with the resolution, power and weight.
TEST(TypeQuote, TheLinkCarriesTheTypeAndTheCustomersQuoteItsFacts)
{
    const HeldEstimate held = pressed(p25());
    const std::string link = write_quote_link(held, dated());
    EXPECT_EQ(link, "type=P2.5%20%E5%AE%A4%E5%86%85&type-width=320&type-height=160"
                    "&type-allowance=0&type-across=128&type-down=64&type-power=36"
                    "&type-weight=0.5&length=4.8&height=2.4&price=3000&date=2026-12-14");

    const std::optional<HeldEstimate> received = received_estimate(read_quote_link(link));
    ASSERT_TRUE(received);
    EXPECT_EQ(held_caption(*received), "P2.5 室内");
    const std::string sent = quote_text(quote_document(held, dated()));
    EXPECT_EQ(quote_text(quote_document(*received, dated())), sent);
    EXPECT_EQ(sent, "报价单\n"
                    "日期：2026-12-14\n"
                    "单元板及边框：P2.5 室内\n"
                    "整屏尺寸：4.8 × 2.4 米\n"
                    "面积：11.52 平方米\n"
                    "单元板：225 张（15 × 15）\n"
                    "分辨率：1920 × 960（共 1843200 像素）\n"
                    "功率：最大 8.1 千瓦，平均 2.7 千瓦\n"
                    "重量：约 112.5 千克\n"
                    "整屏报价：3000 元/平方米\n"
                    "工程总价：34560 元\n"
                    "大写：人民币叁万肆仟伍佰陆拾元整\n");
    for (const std::string &output : {link, sent}) {
        SCOPED_TRACE(output);
        for (const char *seller : {"811.37", "1523.19", "成本", "接收卡", "电流", "type-pitch"})
            EXPECT_EQ(output.find(seller), std::string::npos) << seller;
    }
}

// The seller's own record keeps every fact but the price (typed as 单元板单价), and opens as
// the same estimate.
TEST(TypeQuote, TheSellersRecordKeepsEveryFact)
{
    const HeldEstimate held = pressed(p25());
    const std::string record = write_quote_record(held, dated());
    for (const char *part : {"type-pitch=2.5", "type-per-card=8", "board=811.37"})
        EXPECT_NE(record.find(part), std::string::npos) << part;
    const std::optional<RecordSummary> read = read_quote_record(record);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->estimate.board);
    EXPECT_EQ(read->estimate.board->pitch_um, 2500);
    EXPECT_EQ(read->estimate.board->boards_per_card, 8);
    EXPECT_EQ(read->estimate.texts, held.texts);
}

// A type's part that could not be typed in makes no type; a preset named beside one wins.
TEST(TypeQuote, ATypeItCannotTakeIsNone)
{
    struct Case
    {
        const char *link;
        const char *caption; // nullptr: no quote
    };
    const Case cases[] = {
        {"type=a&type-width=320&type-height=160&type-allowance=0&length=5", "a"},
        {"type=a&type-width=5&type-height=160&type-allowance=0&length=5", nullptr},
        {"type=a&type-width=320&type-height=160&length=5", nullptr},
        {"type=a&type-width=320&type-height=160&type-allowance=0&type-across=128", nullptr},
        {"type=%0A&type-width=320&type-height=160&type-allowance=0", nullptr},
        {"type=a&type-width=320&type-width=2&type-height=160&type-allowance=0", "a"},
        // Only the seller's record reads the facts a customer's link never carries.
        {"type=a&type-width=320&type-height=160&type-allowance=0&type-per-card=x", "a"},
        {"preset=P10-4090&type=a&type-width=320&type-height=160&type-allowance=0", "P10 4090边框"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        const std::optional<HeldEstimate> received = received_estimate(read_quote_link(c.link));
        ASSERT_EQ(received.has_value(), c.caption != nullptr);
        if (received) {
            EXPECT_EQ(held_caption(*received), c.caption);
        }
    }
}

// The facts a seller keeps of a preset's board go with the preset's quotes: its link carries
// them, never the board's name or sizes, which are the preset's; the customer reads the
// resolution, power and weight. Facts of another size are not that board's.
TEST(TypeQuote, APresetsBoardFacts)
{
    const BoardType p10 = *read_board_type({{"name", "P10"},
                                            {"width", "320"},
                                            {"height", "160"},
                                            {"allowance", "0"},
                                            {"across", "32"},
                                            {"down", "16"},
                                            {"power", "20"},
                                            {"weight", "0.35"},
                                            {"per-card", "16"}})
                               .type;
    const BoardPreset &p10_4090 = *find_preset("按钮1");
    null::NullFields fields;
    fields.texts = {{"长", "5"}, {"高", "2"}, {"板单价", "811.37"}, {"报价", "3000"}};
    compute_estimate(p10_4090, fields);
    const HeldEstimate held = hold_estimate(p10_4090, fields, &p10);
    ASSERT_TRUE(held.board);
    EXPECT_EQ(held_caption(held), "P10 4090边框");
    const std::string link = write_quote_link(held, dated());
    EXPECT_EQ(link, "preset=P10-4090&type-across=32&type-down=16&type-power=20&type-weight=0.35"
                    "&length=5&height=2&price=3000&date=2026-12-14");
    const std::optional<HeldEstimate> received = received_estimate(read_quote_link(link));
    ASSERT_TRUE(received);
    const std::string sent = quote_text(quote_document(held, dated()));
    EXPECT_EQ(quote_text(quote_document(*received, dated())), sent);
    for (const char *line : {"单元板及边框：P10 4090边框\n", "单元板：180 张（15 × 12）\n",
                             "分辨率：480 × 192（共 92160 像素）\n",
                             "功率：最大 3.6 千瓦，平均 1.2 千瓦\n", "重量：约 63 千克\n"})
        EXPECT_NE(sent.find(line), std::string::npos) << line << sent;
    // The seller's record keeps the rest of the facts, and opens with them.
    const std::optional<RecordSummary> record
        = read_quote_record(write_quote_record(held, dated()));
    ASSERT_TRUE(record && record->estimate.board);
    EXPECT_EQ(record->estimate.board->boards_per_card, 16);

    // A link's own sizes beside a preset are not the board's: the preset's are.
    const auto sized
        = read_quote_link("preset=P10-4090&type-width=500&type-across=32&type-down=16");
    ASSERT_TRUE(sized.board);
    EXPECT_EQ(sized.board->width_mm, 320);
    EXPECT_EQ(sized.board->name, "P10");

    // Sizes alone beside a preset say nothing of its board.
    EXPECT_FALSE(read_quote_link("preset=P10-4090&type-height=160&type=P10").board);

    BoardType p16_sized = p10;
    p16_sized.width_mm = 256;
    EXPECT_FALSE(hold_estimate(p10_4090, fields, &p16_sized).board);
    EXPECT_FALSE(hold_estimate(*find_preset("按钮14"), fields, &p10).board);
    EXPECT_EQ(write_quote_link(hold_estimate(p10_4090, fields), dated()).substr(0, 23),
              "preset=P10-4090&length=");
}

} // namespace
