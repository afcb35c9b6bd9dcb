#include "null_window.h"
#include "quote_desk.h"

#include <gtest/gtest.h>

#include <string>

using namespace parvelo;

namespace {

using State = QuoteDesk::State;

// What a seller does in turn, and what may be handed over after each step.
TEST(QuoteDesk, HoldsThePressedEstimateWhileItsInputsStand)
{
    struct Step
    {
        const char *what;
        const char *control; // clicked, or
        const char *field;   // typed in
        const char *text;
        State state;
        const char *total; // of the estimate handed over, if any
    };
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
    fakes::FakeWindow window;
    window.texts = {{"长", "5"}, {"高", "2"}, {"板单价", "60"}, {"报价", "3000"}};
    QuoteDesk desk;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.control)
            EXPECT_EQ(desk.click(window, step.control), find_preset(step.control) != nullptr);
        else
            window.write(step.field, step.text);
        EXPECT_EQ(desk.state(window), step.state);
        const HeldEstimate *held = desk.current(window);
        ASSERT_EQ(held != nullptr, step.total != nullptr);
        if (held) {
            EXPECT_EQ(held->text("总价"), step.total);
        }
    }
}

} // namespace
