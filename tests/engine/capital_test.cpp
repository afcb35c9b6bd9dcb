#include "capital.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace parvelo;

namespace {

TEST(CapitalAmount, AsPaymentDocumentsWriteIt)
{
    struct Case
    {
        const char *amount;
        std::optional<std::string> words;
    };
    const Case cases[] = {
        // The payment rules' own examples.
        {"1409.5", "壹仟肆佰零玖元伍角"},
        {"6007.14", "陆仟零柒元壹角肆分"},
        {"1680.32", "壹仟陆佰捌拾元零叁角贰分"},
        {"107000.53", "壹拾万柒仟元零伍角叁分"},
        {"325.04", "叁佰贰拾伍元零肆分"},
        // Totals as the estimate writes them.
        {"29280", "贰万玖仟贰佰捌拾元整"},
        {"10491.0728", "壹万零肆佰玖拾壹元零柒分"},
        {"8131.8912", "捌仟壹佰叁拾壹元捌角玖分"},
        // Zeros: one 零 for a run between digits, none at the end, none after a unit.
        {"0", "零元整"},
        {"10", "壹拾元整"},
        {"101", "壹佰零壹元整"},
        {"110", "壹佰壹拾元整"},
        {"100500", "壹拾万零伍佰元整"},
        {"1005000", "壹佰万伍仟元整"},
        {"100000000", "壹亿元整"},
        {"100005000", "壹亿零伍仟元整"},
        {"100000001", "壹亿零壹元整"},
        {"20.04", "贰拾元零肆分"},
        {"0.5", "伍角"},
        {"0.04", "肆分"},
        // Half up from the digits themselves, carrying through nines.
        {"0.005", "壹分"},
        {"0.0049999999", "零元整"},
        {"2.675", "贰元陆角捌分"}, // a double holds 2.67499999…
        {"9.995", "壹拾元整"},
        {"-500", "负伍佰元整"},
        {"-0.5", "负伍角"},
        {"-0.001", "零元整"},
        // Exponent forms.
        {"1.5e-005", "零元整"},
        {"1.2345e+003", "壹仟贰佰叁拾肆元伍角"},
        // The largest it writes, and past it.
        {"999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"999999999999.995", std::nullopt},
        {"1e+013", std::nullopt},
        {"1e+999", std::nullopt},
        // No amount.
        {"1.#INF", std::nullopt},
        {"-1.#IND", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"5元", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(capital_amount(c.amount), c.words);
    }
}

} // namespace
