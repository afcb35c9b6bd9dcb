/*
 * Tests for the quote desk and the quote functions around it. The tests type inputs into a
 * NullWindow. A click on a preset button, or press_board with a kept board type, makes QuoteDesk
 * hold an estimate of those inputs. state, current, seller_view and hand_over then compare the
 * held estimate with what the window now shows: the estimate is Current while the inputs still
 * match, Stale after an input changes, and None before any press. hand_over turns the held
 * estimate into the customer's text and link and the seller's record. open_record,
 * received_document and type_in_link carry quotes back in.
 */
#include "board_examples.h"
#include "null_window.h"
#include "quote_desk.h"
#include "quote_record.h"

#include <gtest/gtest.h>

#include <string>

using namespace parvelo;

namespace {

using State = QuoteDesk::State;

// What a seller does in turn, and what may be handed over after each step.
TEST(QuoteDesk, HoldsThePressedEstimateWhileItsInputsStand)
{
    // One seller action per step: either control is set for a click or field and text for typing,
    // never both.
    struct Step
    {
        const char *what;
        const char *control; // clicked, or
        const char *field;   // typed in
        const char *text;
        State state;
        const char *total; // of the estimate handed over, if any
    };
    // The steps run in order against one desk and one window, so each expectation depends on the
    // steps before it. Staleness is judged against the inputs at the last press: putting 长 back to
    // 5 makes the estimate Current again, and typing over 总价 changes nothing. A click on 按钮10
    // holds nothing new and keeps whatever estimate is already held.
    const Step steps[] = {
        {"the calculator is no preset", "按钮10", nullptr, nullptr, State::None, nullptr},
        {"a preset", "按钮1", nullptr, nullptr, State::Current, "29280"},
        {"the length edited", nullptr, "长", "6", State::Stale, nullptr},
        {"edited back", nullptr, "长", "5", State::Current, "29280"},
        {"a result typed over", nullptr, "总价", "1", State::Current, "29280"},
        {"a price edited", nullptr, "板单价", "61", State::Stale, nullptr},
        {"pressed again", "按钮1", nullptr, nullptr, State::Current, "29280"},
        {"another preset", "按钮16", nullptr, nullptr, State::Current, "29455.98"},
        {"the calculator again", "按钮10", nullptr, nullptr, State::Current, "29455.98"},
    };
    null::NullWindow window;
    // With these inputs, a press of 按钮1 holds a total of 29280 and 按钮16 holds 29455.98.
    window.texts = {{"长", "5"}, {"高", "2"}, {"板单价", "60"}, {"报价", "3000"}};
    QuoteDesk desk;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // click returns true only for a control that find_preset knows, so 按钮10 gives false.
        if (step.control)
            EXPECT_EQ(desk.click(window, step.control), find_preset(step.control) != nullptr);
        else
            window.write(step.field, step.text);
        EXPECT_EQ(desk.state(window), step.state);
        const HeldEstimate *held = desk.current(window);
        // An ASSERT here ends the test before held is dereferenced when the two disagree.
        ASSERT_EQ(held != nullptr, step.total != nullptr);
        if (held) {
            // This reads the held estimate's own copy of 总价, not the window's: after "a result
            // typed over" the window holds 1 but the estimate still says 29280.
            EXPECT_EQ(held->text("总价"), step.total);
        }
    }
}

// What the seller alone sees beside the figures, and why a quote can't be handed over.
TEST(QuoteDesk, TheSellersViewFollowsTheQuoteHeld)
{
    struct Step
    {
        const char *what;
        const char *field; // typed in before, if any
        const char *text;
        bool press;
        State state;
        // An empty string means that part of the view shows nothing.
        const char *line, *warning, *why;
    };
    // Shown as why_not while nothing has been pressed.
    const char *first = "先点一种单元板和边框，再分享报价";
    // When the held estimate is Stale, this text fills the line, the warning and why_not alike.
    const char *stale = "输入已改动，请再点一次单元板和边框";
    // With 报价 at 100 the total falls to 29280 × 100 / 3000 = 976, so the margin is 976 − 10800 −
    // 15000 = −24824 and the below-cost warning appears.
    const Step steps[] = {
        {"before any preset", nullptr, nullptr, false, State::None, "", "", first},
        // 29280 for the screen, 10800 for its 180 boards and 15000 of other costs.
        {"a preset", nullptr, nullptr, true, State::Current, "毛利 3480 元", "", ""},
        {"the price edited", "报价", "100", false, State::Stale, stale, stale, stale},
        {"pressed again, below the cost", nullptr, nullptr, true, State::Current,
         "毛利 -24824 元（报价低于成本）", "报价低于成本", ""},
    };
    null::NullWindow window;
    window.texts
        = {{"长", "5"}, {"高", "2"}, {"板单价", "60"}, {"其它费用", "15000"}, {"报价", "3000"}};
    QuoteDesk desk;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.field)
            window.write(step.field, step.text);
        if (step.press)
            desk.click(window, "按钮1");
        const QuoteDesk::SellerView view = desk.seller_view(window);
        EXPECT_EQ(view.state, step.state);
        EXPECT_EQ(view.line, step.line);
        EXPECT_EQ(view.warning, step.warning);
        EXPECT_EQ(view.why_not, step.why);
    }
}

TEST(QuoteDesk, HandsOverTheCustomersQuoteAndKeepsTheSellersRecord)
{
    null::NullWindow window;
    window.texts = {{"长", "5"}, {"高", "2"}, {"板单价", "60"}, {"报价", "3000"}};
    QuoteDesk desk;
    const QuoteHeader header = quote_header("date=2026-01-31&customer=%E5%BC%A0", "15");
    // Nothing is pressed yet, so there is nothing to hand over.
    EXPECT_FALSE(desk.hand_over(window, header));
    desk.click(window, "按钮1");
    const auto quote = desk.hand_over(window, header);
    ASSERT_TRUE(quote);
    EXPECT_NE(quote->text.find("29280"), std::string::npos) << quote->text;
    // The text handed over is exactly the one built from the returned document.
    EXPECT_EQ(quote->text, quote_text(quote->document));
    // The seller's price per board stays on the device: in the record, never in the link.
    EXPECT_EQ(quote->link.find("60"), std::string::npos) << quote->link;
    EXPECT_NE(quote->record.find("60"), std::string::npos) << quote->record;
    // Changing an input makes the held estimate Stale, and hand_over refuses it again.
    window.write("长", "6");
    EXPECT_FALSE(desk.hand_over(window, header));
}

TEST(QuoteDesk, ClearingPricesLeavesTheScreenAndTheCustomersPrice)
{
    null::NullWindow window;
    // Every field in field_table starts at "7", so a cleared one shows as empty.
    for (const FieldInfo &field : field_table)
        window.write(field.key, "7");
    clear_prices(window);
    for (const FieldInfo &field : field_table) {
        SCOPED_TRACE(field.key);
        // Only fields marked as prices are emptied; every other field keeps its value.
        EXPECT_EQ(window.read(field.key), field.price ? "" : "7");
    }
    EXPECT_EQ(window.read("板单价"), "");
    EXPECT_EQ(window.read("长"), "7");
}

TEST(QuoteHeader, ValidForTheDaysTypedOrTheDefault)
{
    struct Case
    {
        const char *days;
        const char *valid_until;
    };
    // valid_until is the date plus the typed days when the days are all digits from 0 to 365. An
    // empty value, 366, a negative number, a trailing letter or a leading space all fall back to
    // 15 days.
    const Case cases[] = {
        {"30", "2026-03-02"}, {"0", "2026-01-31"},   {"365", "2027-01-31"},
        {"", "2026-02-15"},   {"366", "2026-02-15"}, {"-1", "2026-02-15"},
        {"7x", "2026-02-15"}, {" 7", "2026-02-15"},  {"abc", "2026-02-15"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.days);
        const QuoteHeader header = quote_header("date=2026-01-31&customer=%E5%BC%A0", c.days);
        EXPECT_EQ(header.date, "2026-01-31");
        // The percent-encoded customer comes back decoded as UTF-8, whatever the days are.
        EXPECT_EQ(header.customer, "张");
        EXPECT_EQ(header.valid_until, c.valid_until);
    }
}

TEST(QuoteDesk, AKeptQuoteOpensAsTheQuoteHeld)
{
    null::NullWindow at_home;
    at_home.texts = {{"长", "5"}, {"高", "2"}, {"板单价", "60"}, {"报价", "3000"}};
    // The record is written from one window and opened in another, so nothing in the second window
    // comes from the first.
    const std::string record = write_quote_record(hold_estimate(*find_preset("按钮16"), at_home),
                                                  quote_header("date=2026-01-31", "15"));

    null::NullWindow window;
    window.texts = {{"长", "9"}, {"电源单价", "35"}};
    QuoteDesk desk;
    // Text that is not a record is refused, and both the window and the desk are left as they
    // were.
    EXPECT_FALSE(desk.open_record(window, "no quote"));
    EXPECT_EQ(window.read("长"), "9");
    EXPECT_EQ(desk.state(window), QuoteDesk::State::None);

    ASSERT_TRUE(desk.open_record(window, record));
    EXPECT_EQ(window.read("长"), "5");
    // Opening writes every field the record holds, including an empty one over a value already
    // typed.
    EXPECT_EQ(window.read("电源单价"), ""); // the record's, typed over the one standing
    ASSERT_NE(desk.current(window), nullptr);
    // This matches the 按钮16 total in the first test, which used the same inputs.
    EXPECT_EQ(desk.current(window)->text("总价"), "29455.98");
}

TEST(ReceivedQuote, ComputedOnTheLinkAloneAndDatedAsItSays)
{
    const char *link = "preset=P10-4090&length=5&height=2&price=3000";
    // The second argument is a fallback date, used only when the link carries none.
    const auto undated = received_document(link, "2026-12-14");
    ASSERT_TRUE(undated);
    const auto dated = received_document(std::string(link) + "&date=2026-01-31", "2026-12-14");
    ASSERT_TRUE(dated);
    const std::string undated_text = quote_text(*undated), dated_text = quote_text(*dated);
    EXPECT_NE(undated_text.find("2026-12-14"), std::string::npos) << undated_text;
    EXPECT_NE(dated_text.find("2026-01-31"), std::string::npos) << dated_text;
    EXPECT_EQ(dated_text.find("2026-12-14"), std::string::npos) << dated_text;
    // A link without a preset gives no document.
    EXPECT_FALSE(received_document("length=5&height=2", "2026-12-14"));

    // To the calculator: the link's inputs typed in, the device's own prices kept.
    null::NullWindow window;
    window.texts = {{"板单价", "60"}};
    // Only the link's inputs are typed in, so 板单价 keeps the device's 60.
    type_in_link(window, link);
    EXPECT_EQ(window.read("长"), "5");
    EXPECT_EQ(window.read("报价"), "3000");
    EXPECT_EQ(window.read("板单价"), "60");
}

// A board type of the seller's is pressed as a preset is: its price typed in, its estimate
// held, and its configuration in the seller's view; a preset's says only its supplies.
TEST(QuoteDesk, ABoardTypesPressIsTheQuoteHeldWithItsConfiguration)
{
    BoardLibrary library;
    ASSERT_TRUE(library.keep(cases::p25_texts("P2.5", "60")).type);
    null::NullWindow window;
    window.texts = {{"长", "4.8"}, {"高", "2.4"}, {"报价", "3000"}};
    QuoteDesk desk;
    // A name the library does not hold is refused, and no estimate is held.
    EXPECT_FALSE(desk.press_board(window, library, "P3"));
    EXPECT_EQ(desk.state(window), State::None);
    ASSERT_TRUE(desk.press_board(window, library, "P2.5"));
    // The press types the board type's price into the window before holding the estimate.
    EXPECT_EQ(window.read("板单价"), "60");
    EXPECT_EQ(desk.state(window), State::Current);

    std::string lines;
    for (const ConfigurationLine &line : desk.seller_view(window).configuration)
        lines += line.label + "：" + line.value + (line.customer ? " *\n" : "\n");
    EXPECT_EQ(lines, "分辨率：1920 × 960（共 1843200 像素） *\n"
                     "接收卡：30 张（含备用 1 张）\n"
                     "发送端口：3 个千兆网口\n"
                     "电源：31 个（含备用 2 个）\n"
                     "功率：最大 8.1 千瓦，平均 2.7 千瓦 *\n"
                     "电流：单相 220 伏 36.9 安；三相 380 伏每相 13.7 安\n"
                     "重量：约 112.5 千克 *\n"
                     "最近观看距离：约 2.5 米\n");

    // Its record opens again once the type is forgotten: the record carries it.
    const std::string record = desk.hand_over(window, quote_header("", ""))->record;
    // The second desk opens the record in an empty window after the type is gone, so the total can
    // only come from the record itself.
    library.forget("P2.5");
    null::NullWindow elsewhere;
    QuoteDesk other;
    ASSERT_TRUE(other.open_record(elsewhere, record));
    EXPECT_EQ(other.current(elsewhere)->text("总价"), desk.current(window)->text("总价"));

    // Stale, there is no configuration; a preset's is its supplies alone.
    window.write("长", "5");
    // Once the estimate is Stale, the seller's view lists no configuration.
    EXPECT_TRUE(desk.seller_view(window).configuration.empty());
    window.texts = {{"长", "5"}, {"高", "2"}};
    ASSERT_TRUE(desk.click(window, "按钮1"));
    const auto preset_lines = desk.seller_view(window).configuration;
    ASSERT_EQ(preset_lines.size(), 1u);
    EXPECT_EQ(preset_lines[0].label + preset_lines[0].value, "电源25 个（含备用 2 个）");

    // The facts kept of a preset's board (a type of its name and size) go with the preset.
    window.texts = {{"长", "5"}, {"高", "2"}};
    ASSERT_TRUE(library
                    .keep({{"name", "P10"},
                           {"width", "320"},
                           {"height", "160"},
                           {"allowance", "0"},
                           {"across", "32"},
                           {"down", "16"}})
                    .type);
    // When the library is passed to click, the preset's board picks up the kept type of the same
    // name and size.
    ASSERT_TRUE(desk.click(window, "按钮2", &library));
    const auto with_facts = desk.seller_view(window).configuration;
    ASSERT_FALSE(with_facts.empty());
    // 480 = 32 × 15 and 192 = 16 × 12, so 92160 = 480 × 192.
    EXPECT_EQ(with_facts[0].label + with_facts[0].value, "分辨率480 × 192（共 92160 像素）");
    // No type is kept for this preset's board, so its view shows only the supplies line.
    ASSERT_TRUE(desk.click(window, "按钮14", &library)); // P16: none kept
    EXPECT_EQ(desk.seller_view(window).configuration.size(), 1u);
}

} // namespace
