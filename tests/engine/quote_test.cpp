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

fakes::FakeFields typed(const fakes::FieldTexts &texts)
{
    fakes::FakeFields fields;
    for (const auto &[name, text] : texts)
        fields.texts[name] = text;
    return fields;
}

// A link written after an estimate, read on another phone into empty fields and pressed
// again, gives the same results.
TEST(QuoteLink, ReadWhereItWasWrittenGivesTheSameEstimate)
{
    for (const fakes::WorkedExample &example : fakes::worked_examples) {
        SCOPED_TRACE(example.button);
        const BoardPreset &preset = *find_preset(example.button);
        fakes::FakeFields sent = typed(example.inputs);
        compute_estimate(preset, sent);
        // As the address shows it, after its mark.
        const std::string address = std::string("#").append(write_quote_link(sent, preset));
        const QuoteLink quote = read_quote_link(address);
        ASSERT_EQ(quote.preset, &preset);
        fakes::FakeFields received;
        for (const auto &[key, text] : quote.inputs)
            received.write(key, text);
        compute_estimate(*quote.preset, received);
        for (const auto &[name, text] : example.results)
            EXPECT_EQ(received.read(name), text) << name;
    }
}

TEST(QuoteLink, WrittenAsTheEstimateReadsEachInput)
{
    struct Case
    {
        const char *what;
        fakes::FieldTexts inputs;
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(write_quote_link(typed(c.inputs), *find_preset("按钮1")), c.link);
    }
}

TEST(QuoteLink, WhatCannotBeUsedIsIgnoredPartByPart)
{
    struct Case
    {
        const char *what;
        std::string link;
        const char *preset; // its button, or none
        Inputs inputs;
    };
    const Case cases[] = {
        {"empty", "", nullptr, {}},
        {"only the mark", "#", nullptr, {}},
        {"a whole quote",
         "#preset=P16-3590&length=5&height=2.5&price=3000",
         "按钮16",
         {{"长", "5"}, {"高", "2.5"}, {"报价", "3000"}}},
        {"unknown names", "#preset=P10-4090&width=5&长=5&length=3", "按钮1", {{"长", "3"}}},
        {"unknown preset", "#preset=P99-4090&length=3", nullptr, {{"长", "3"}}},
        {"a preset named twice: the first", "#preset=X&preset=P10-4090", nullptr, {}},
        {"a field named twice: the first", "#length=3&length=4", nullptr, {{"长", "3"}}},
        {"a bad value, then a good one", "#length=x&length=4", nullptr, {{"长", "4"}}},
        {"script", "#length=<script>alert(1)</script>&height=2", nullptr, {{"高", "2"}}},
        {"escapes are not decoded", "#length=%35&height=%2&card=%", nullptr, {}},
        {"out of range", "#length=1234567890&height=123456789", nullptr, {{"高", "123456789"}}},
        {"exponent and sign", "#length=1e3&height=-2&card=+3", nullptr, {}},
        {"two points",
         "#length=1.2.3&height=.5&card=5.",
         nullptr,
         {{"高", ".5"}, {"控制卡", "5."}}},
        {"a point alone", "#length=.", nullptr, {}},
        {"no equals sign", "#length&height=2&&=", nullptr, {{"高", "2"}}},
        {"too long a value", "#length=" + std::string(25, '1'), nullptr, {}},
        {"longer than any quote", "#height=2&other=" + std::string(400, '&'), nullptr, {}},
        {"a NUL", std::string("#length=5\0&height=2", 19), nullptr, {{"高", "2"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QuoteLink quote = read_quote_link(c.link);
        EXPECT_EQ(quote.preset, c.preset ? find_preset(c.preset) : nullptr);
        EXPECT_EQ(quote.inputs, c.inputs);
    }
}

TEST(QuoteText, PresetEveryFieldAndTheDate)
{
    const fakes::WorkedExample &example = fakes::worked_examples[0];
    fakes::FakeFields fields = typed(example.inputs);
    compute_estimate(*find_preset(example.button), fields);
    fields.texts["其它费用"] = "";
    const std::string text = quote_text(fields, *find_preset(example.button), "2026-12-13");
    for (const char *line : {"LED电子屏报价\n单元板及边框：P10 4090边框\n", "屏长：5 米\n",
                             "整屏报价：3000 元/平方米\n", "单元板长：15 块\n",
                             "成本：13234.4 元\n", "工程总价：29280 元\n日期：2026-12-13\n"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(text.find(line), std::string::npos);
    }
    EXPECT_EQ(text.find("其它成本费用"), std::string::npos); // an empty field says nothing
}

} // namespace
