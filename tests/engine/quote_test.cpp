/*
 * Tests the customer's side of a quote: the link that write_quote_link makes and read_quote_link
 * takes back, the estimate that received_estimate recomputes from a link alone, the text that
 * quote_document and quote_text draw, and a held estimate's currency and gross margin. typed and
 * pressed build an estimate the way a button press does: texts go into fresh null fields, the
 * estimate is computed under a preset, and what was computed is held. Each output that leaves the
 * device is checked to hold none of the seller's prices, by name or by value.
 */
#include "estimate.h"
#include "null_fields.h"
#include "presets.h"
#include "quote.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace parvelo;

namespace {

using Inputs = std::vector<std::pair<std::string_view, std::string>>;

// Each text goes under its field's name; a name given twice keeps the last text.
null::NullFields typed(const cases::FieldTexts &texts)
{
    null::NullFields fields;
    for (const auto &[name, text] : texts)
        fields.texts[name] = text;
    return fields;
}

// The estimate of `button` on what is typed, as a press holds it.
HeldEstimate pressed(null::NullFields &fields, const char *button)
{
    // Computing first fills the fields with the results that hold_estimate then takes;
    // find_preset's result is dereferenced unchecked.
    compute_estimate(*find_preset(button), fields);
    return hold_estimate(*find_preset(button), fields);
}

// A header with every part written: what the customer reads above and below the figures.
QuoteHeader full_header()
{
    // Every part is set, with a valid-until 15 days after the date, so the drawn text shows every
    // header line.
    QuoteHeader header;
    header.company = "光彩屏业";
    header.contact = "王工";
    header.phone = "13800000000";
    header.customer = "华新商场";
    header.number = "20261214-007";
    header.date = "2026-12-14";
    header.valid_until = "2026-12-29";
    header.tax = Tax::Included;
    header.remarks = "含安装";
    return header;
}

// Builds values that sit exactly at a limit, such as 30 escaped 张 that decode to 90 bytes; zero or
// fewer times gives an empty string.
std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Prices no other figure of an estimate shows by chance.
const cases::FieldTexts distinctive = {
    {"长", "5"},           {"高", "2"},           {"板单价", "811.37"},   {"控制卡", "1523.19"},
    {"电源单价", "61.73"}, {"边框单价", "25.91"}, {"其它费用", "307.77"}, {"报价", "3000"},
};

// A link written after an estimate and opened on another phone gives the customer's quote
// again, line for line, from the link alone.
TEST(QuoteLink, OpenedElsewhereGivesTheSameCustomersQuote)
{
    for (const cases::WorkedExample &example : cases::worked_examples) {
        SCOPED_TRACE(example.button);
        null::NullFields sent = typed(example.inputs);
        const HeldEstimate held = pressed(sent, example.button);
        // As the address shows it, after its mark.
        const QuoteLink link = read_quote_link("#" + write_quote_link(held, full_header()));
        // The preset is compared as a pointer, so the link must find the very entry the press
        // used.
        ASSERT_EQ(link.preset, held.preset);
        const std::optional<HeldEstimate> received = received_estimate(link);
        ASSERT_TRUE(received);
        // The header comes through the link along with the figures: the received side draws with
        // the header it read.
        EXPECT_EQ(quote_text(quote_document(*received, link.header)),
                  quote_text(quote_document(held, full_header())));
        // Computed on what the link carries alone: no price of the phone it is opened on.
        for (const FieldInfo &f : field_table) {
            if (f.audience == Audience::Seller && f.kind == FieldKind::Input) {
                EXPECT_EQ(received->text(f.key), "") << f.key;
            }
        }
    }
    // Sizes with no preset give no estimate at all.
    EXPECT_FALSE(received_estimate(read_quote_link("#length=5&height=2")));
}

// A number typed in another form is written as the estimate reads it: " 5米" as 5, full-width "２.5"
// as 2.5, and a text with no digits as 0, while "2." keeps its point. Negative values are left
// out, and so is a length of 12345678901, which is too large.
TEST(QuoteLink, WrittenAsTheEstimateReadsEachInputTheCustomerMaySee)
{
    struct Case
    {
        const char *what;
        cases::FieldTexts inputs;
        const char *link;
    };
    const Case cases[] = {
        {"as typed", {{"长", "5"}, {"报价", "3000"}}, "preset=P10-4090&length=5&price=3000"},
        {"every digit typed",
         {{"长", " 7339.8100815407 "}, {"高", "2."}},
         "preset=P10-4090&length=7339.8100815407&height=2."},
        {"empty and blank left out", {{"长", ""}, {"高", "  "}}, "preset=P10-4090"},
        {"the number the estimate reads",
         {{"长", " 5米"}, {"高", "２.5"}},
         "preset=P10-4090&length=5&height=2.5"},
        {"none to read is 0", {{"长", "米"}}, "preset=P10-4090&length=0"},
        {"too large for a link", {{"长", "12345678901"}, {"高", "2"}}, "preset=P10-4090&height=2"},
        {"negative", {{"长", "-5"}}, "preset=P10-4090"},
        {"the seller's prices never", distinctive, "preset=P10-4090&length=5&height=2&price=3000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        null::NullFields fields = typed(c.inputs);
        // An empty header adds no header parts, so each link holds only the preset and the
        // figures.
        EXPECT_EQ(write_quote_link(pressed(fields, "按钮1"), {}), c.link);
    }
}

// The link is read part by part, and an unusable part is skipped without spoiling the rest. For a
// figure, a date or the customer, the first value that reads wins, so a bad value gives way to a
// later good one; the first preset named decides, even when it is unknown. A figure is digits with
// at most one point and at least one digit, with no sign, exponent or escape; 1234567890 is out of
// range while 123456789 is not. A link longer than any quote could be is refused whole.
TEST(QuoteLink, WhatCannotBeUsedIsIgnoredPartByPart)
{
    struct Case
    {
        const char *what;
        std::string link;
        const char *preset; // its button, or none
        Inputs inputs;
        const char *customer = "";
        const char *date = "";
    };
    const Case cases[] = {
        {"empty", "", nullptr, {}},
        {"only the mark", "#", nullptr, {}},
        {"a whole quote",
         "#preset=P16-3590&length=5&height=2.5&price=3000",
         "按钮16",
         {{"长", "5"}, {"高", "2.5"}, {"报价", "3000"}}},
        {"an older link's prices",
         "#preset=P10-4090&length=5&height=2&board=800&card=1500&power=60&frame=25&other=300"
         "&price=3000",
         "按钮1",
         {{"长", "5"}, {"高", "2"}, {"报价", "3000"}}},
        {"unknown names", "#preset=P10-4090&width=5&长=5&length=3", "按钮1", {{"长", "3"}}},
        {"unknown preset", "#preset=P99-4090&length=3", nullptr, {{"长", "3"}}},
        {"a preset named twice: the first", "#preset=X&preset=P10-4090", nullptr, {}},
        {"a field named twice: the first", "#length=3&length=4", nullptr, {{"长", "3"}}},
        {"a bad value, then a good one", "#length=x&length=4", nullptr, {{"长", "4"}}},
        {"script", "#length=<script>alert(1)</script>&height=2", nullptr, {{"高", "2"}}},
        {"escapes are not decoded", "#length=%35&height=%2&price=%", nullptr, {}},
        {"out of range", "#length=1234567890&height=123456789", nullptr, {{"高", "123456789"}}},
        {"exponent and sign", "#length=1e3&height=-2&price=+3", nullptr, {}},
        {"two points", "#length=1.2.3&height=.5&price=5.", nullptr, {{"高", ".5"}, {"报价", "5."}}},
        {"a point alone", "#length=.", nullptr, {}},
        {"no equals sign", "#length&height=2&&=", nullptr, {{"高", "2"}}},
        {"too long a value", "#length=" + std::string(25, '1'), nullptr, {}},
        {"longer than any quote", "#height=2&price=" + std::string(3200, '&'), nullptr, {}},
        {"a NUL", std::string("#length=5\0&height=2", 19), nullptr, {{"高", "2"}}},
        {"a date", "#date=2026-12-14&length=5", nullptr, {{"长", "5"}}, "", "2026-12-14"},
        {"a date named twice: the first",
         "#date=2026-12-14&date=2027-01-01",
         nullptr,
         {},
         "",
         "2026-12-14"},
        {"dates not of the one form, or not a day",
         "#date=2026-1-14&date=2026/12/14&date=2026-12-1x&date=%32026-12-14&date=2026-02-29",
         nullptr,
         {},
         "",
         ""},
        {"a customer, decoded to text", "#customer=%3Cb%3E%E5%BC%A0", nullptr, {}, "<b>张", ""},
        {"a customer not well formed, then one that is",
         "#customer=%E5%BC&customer=a%0A&customer=%E5%BC%A0",
         nullptr,
         {},
         "张",
         ""},
        {"a customer too long", "#customer=" + std::string(91, 'x'), nullptr, {}, "", ""},
        {"a link with every text as long as it may be",
         "#preset=P10-4090&length=5&company=" + repeated("%E5%BC%A0", 30)
             + "&contact=" + repeated("%E5%BC%A0", 15) + "&phone=" + std::string(30, '1')
             + "&customer=" + repeated("%E5%BC%A0", 30) + "&number=" + std::string(20, '1')
             + "&remarks=" + repeated("%E5%BC%A0", 100) + "&date=2026-12-14&valid=2026-12-29&tax=1",
         "按钮1",
         {{"长", "5"}},
         "张张张张张张张张张张张张张张张张张张张张张张张张张张张张张张",
         "2026-12-14"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QuoteLink quote = read_quote_link(c.link);
        // Compared as pointers: the preset is either the table's own entry or null.
        EXPECT_EQ(quote.preset, c.preset ? find_preset(c.preset) : nullptr);
        EXPECT_EQ(quote.inputs, c.inputs);
        EXPECT_EQ(quote.header.customer, c.customer);
        EXPECT_EQ(quote.header.date, c.date);
    }
}

// Everything that leaves the device holds none of the seller's figures: neither their names
// nor their values, whatever the estimate.
TEST(CustomersQuote, HoldsNoneOfTheSellersFigures)
{
    std::vector<std::pair<const char *, cases::FieldTexts>> estimates
        = {{"按钮1", distinctive}, {"按钮9", distinctive}, {"按钮16", distinctive}};
    for (const cases::WorkedExample &example : cases::worked_examples)
        estimates.emplace_back(example.button, example.inputs);
    for (const auto &[button, inputs] : estimates) {
        null::NullFields fields = typed(inputs);
        const HeldEstimate held = pressed(fields, button);
        const std::vector<QuoteLine> document = quote_document(held, full_header());
        const std::pair<const char *, std::string> outputs[] = {
            {"link", write_quote_link(held, full_header())},
            {"text", quote_text(document)},
        };
        // The total must show, so a search that finds nothing here cannot be due to an empty text.
        EXPECT_NE(outputs[1].second.find(held.text("总价")), std::string::npos);
        for (const auto &[what, output] : outputs) {
            SCOPED_TRACE(std::string(button) + " " + what + ": " + output);
            for (const FieldInfo &f : field_table) {
                if (f.audience != Audience::Seller)
                    continue;
                EXPECT_EQ(output.find(f.quote_label), std::string::npos) << f.quote_label;
                // A short figure may stand inside another by chance; the prices and the cost
                // are long enough not to.
                if (held.text(f.key).size() >= 4) {
                    EXPECT_EQ(output.find(held.text(f.key)), std::string::npos) << f.key;
                }
            }
        }
    }
}

// 4.88 × 2 makes 9.76 m², and 9.76 × 3000 makes the total of 29280, which the next line writes out
// in capital numerals.
TEST(CustomersQuote, TheWorkedExampleLineByLine)
{
    null::NullFields fields = typed(cases::worked_examples[0].inputs);
    const std::vector<QuoteLine> document = quote_document(pressed(fields, "按钮1"), full_header());
    EXPECT_EQ(quote_text(document), "报价单\n"
                                    "光彩屏业\n"
                                    "联系人：王工 13800000000\n"
                                    "客户：华新商场\n"
                                    "报价编号：20261214-007\n"
                                    "日期：2026-12-14\n"
                                    "有效期至：2026-12-29\n"
                                    "单元板及边框：P10 4090边框\n"
                                    "整屏尺寸：4.88 × 2 米\n"
                                    "面积：9.76 平方米\n"
                                    "单元板：180 张（15 × 12）\n"
                                    "整屏报价：3000 元/平方米\n"
                                    "工程总价：29280 元\n"
                                    "大写：人民币贰万玖仟贰佰捌拾元整\n"
                                    "税费：含税\n"
                                    "备注：含安装\n");
    // Exactly one line carries the total role, and the document opens on its title.
    const auto totals = std::count_if(document.begin(), document.end(),
                                      [](const QuoteLine &l) { return l.role == LineRole::Total; });
    EXPECT_EQ(totals, 1);
    EXPECT_EQ(document.front().role, LineRole::Title);
}

TEST(CustomersQuote, NoPriceNoPriceLineAndATotalTooLargeForWordsSaysSo)
{
    // With no price, the price line is left out and the total reads as zero.
    null::NullFields fields = typed({{"长", "5"}, {"高", "2"}});
    std::string text = quote_text(quote_document(pressed(fields, "按钮1"), {}));
    EXPECT_EQ(text.find("整屏报价"), std::string::npos) << text;
    EXPECT_NE(text.find("大写：人民币零元整"), std::string::npos) << text;

    // At 99999999999999 a m² over 10 m², the total passes what the words can write, and the line
    // says so instead.
    fields = typed({{"长", "5"}, {"高", "2"}, {"报价", "99999999999999"}});
    text = quote_text(quote_document(pressed(fields, "按钮1"), {}));
    EXPECT_NE(text.find("大写：（金额过大，无法写成大写）"), std::string::npos) << text;
}

// Figures stay the estimate's as long as its inputs read as they did: an edited input makes
// them another screen's.
TEST(HeldEstimate, CurrentWhileEveryInputReadsAsTheEstimateReadIt)
{
    // Currency compares the texts of the inputs, not their numbers: 5.0 is a different text from
    // 5, so the estimate is stale, while typing over a result such as the total leaves it current.
    // The held estimate keeps its own copies, so editing the fields never changes it.
    struct Case
    {
        const char *what;
        const char *field;
        const char *text;
        bool current;
    };
    const Case cases[] = {
        {"nothing changed", "长", "5", true},
        {"the length", "长", "6", false},
        {"a price", "板单价", "61", false},
        {"the same number written otherwise", "长", "5.0", false},
        {"a result typed over, on the desktop", "总价", "1", true},
        {"an input emptied", "报价", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        null::NullFields fields = typed(cases::worked_examples[0].inputs);
        const HeldEstimate held = pressed(fields, "按钮1");
        fields.write(c.field, c.text);
        EXPECT_EQ(inputs_unchanged(held, fields), c.current);
        EXPECT_EQ(held.text("长"), "5"); // held as it was
        EXPECT_EQ(held.text("总价"), "29280");
    }
}

// gross_margin subtracts the cost from the total and sets below_cost when the result is negative;
// an empty price makes a zero total, so the whole cost shows as a loss.
TEST(HeldEstimate, TheMarginAndAPriceBelowTheCost)
{
    struct Case
    {
        const char *price;
        const char *margin;
        bool below;
    };
    const Case cases[] = {
        {"3000", "16045.6", false}, // 29280 - 13234.4
        {"1356", "0.16", false},    // 13234.56 - 13234.4: the text, not the double's tail
        {"1000", "-3474.4", true},  // 9760 - 13234.4
        {"", "-13234.4", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.price);
        null::NullFields fields = typed(cases::worked_examples[0].inputs);
        fields.texts["报价"] = c.price;
        const Margin margin = gross_margin(pressed(fields, "按钮1"));
        EXPECT_EQ(margin.text, c.margin);
        EXPECT_EQ(margin.below_cost, c.below);
    }
}

} // namespace
