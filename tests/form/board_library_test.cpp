#include "board_library.h"
#include "estimate.h"
#include "null_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace parvelo;

namespace {

BoardTexts p10(const std::string &name, const std::string &price = "")
{
    BoardTexts texts = {{"name", name}, {"width", "320"}, {"height", "160"}, {"allowance", "80"}};
    if (!price.empty())
        texts.emplace_back("price", price);
    return texts;
}

std::vector<std::string> names(std::span<const BoardType> types)
{
    std::vector<std::string> out;
    for (const BoardType &type : types)
        out.push_back(type.name);
    return out;
}

TEST(BoardLibrary, KeepsWhatIsRightAndLosesNothingForWhatIsNot)
{
    BoardLibrary library;
    ASSERT_TRUE(library.keep(p10("a", "60")).type);
    ASSERT_TRUE(library.keep(p10("b")).type);
    // The same name again replaces it in its place.
    ASSERT_TRUE(library.keep(p10("a", "61")).type);
    EXPECT_EQ(names(library.own()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(library.own()[0].price, "61");
    // A wrong value: nothing changes.
    const BoardTypeRead wrong = library.keep({{"name", "a"}, {"width", "x"}});
    EXPECT_FALSE(wrong.type);
    EXPECT_FALSE(wrong.errors.empty());
    EXPECT_EQ(library.own()[0].price, "61");
    library.forget("a");
    EXPECT_EQ(names(library.own()), std::vector<std::string>{"b"});

    // Full: the next is refused, beside its name, and the kept stay.
    for (std::size_t i = library.own().size(); i < BoardLibrary::most_own; ++i)
        ASSERT_TRUE(library.keep(p10("t" + std::to_string(i))).type);
    const BoardTypeRead full = library.keep(p10("one more"));
    EXPECT_FALSE(full.type);
    ASSERT_EQ(full.errors.size(), 1u);
    EXPECT_EQ(full.errors[0].field, "name");
    EXPECT_EQ(library.own().size(), BoardLibrary::most_own);
    ASSERT_TRUE(library.keep(p10("b", "5")).type); // replacing is no new one
}

// A press runs the same estimate as "P10 4090边框", the type's price in 单元板单价.
TEST(BoardLibrary, APressFillsThePriceAndRunsTheEstimate)
{
    BoardLibrary library;
    ASSERT_EQ(library.take_company_list(R"({"format":"parvelo-boards","version":1,"boards":[)"
                                        R"({"name":"公司 P10","width":320,"height":160,)"
                                        R"("allowance":80,"price":"55"},)"
                                        R"({"name":"a","width":500,"height":500,"allowance":0}]})"),
              "");
    ASSERT_TRUE(library.keep(p10("a", "60")).type);
    struct Case
    {
        const char *name;
        bool pressed;
        const char *price;
    };
    for (const Case &c :
         {Case{"a", true, "60"}, Case{"公司 P10", true, "55"}, Case{"x", false, "7"}}) {
        SCOPED_TRACE(c.name);
        null::NullFields mine, fixed;
        for (null::NullFields *f : {&mine, &fixed})
            f->texts = {{"长", "5"}, {"高", "2"}, {"板单价", "7"}, {"报价", "3000"}};
        EXPECT_EQ(library.press(c.name, mine) != nullptr, c.pressed);
        EXPECT_EQ(mine.read("板单价"), c.price);
        if (!c.pressed) {
            EXPECT_EQ(mine.read("总价"), "");
            continue;
        }
        fixed.write("板单价", c.price);
        compute_estimate(*find_preset("按钮1"), fixed);
        EXPECT_EQ(mine.texts, fixed.texts); // the seller's own "a" before the company's cabinet
    }
}

TEST(BoardLibrary, AnImportAsksBeforeReplacingAndTakesAllOrNothing)
{
    BoardLibrary library;
    ASSERT_TRUE(library.keep(p10("a", "60")).type);
    BoardLibrary elsewhere;
    ASSERT_TRUE(elsewhere.keep(p10("a", "70")).type);
    ASSERT_TRUE(elsewhere.keep(p10("c")).type);
    const std::string file = elsewhere.own_list();

    const BoardLibrary::Import import = library.read_import(file);
    EXPECT_EQ(import.asks, std::vector<std::string>{"a"});
    EXPECT_EQ(library.take_import(import, false), "");
    EXPECT_EQ(names(library.own()), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(library.own()[0].price, "60");
    EXPECT_EQ(library.take_import(library.read_import(file), true), "");
    EXPECT_EQ(library.own()[0].price, "70");

    EXPECT_EQ(library.take_import(library.read_import("{damaged"), true), "不是单元板列表文件");
    EXPECT_EQ(library.own().size(), 2u);
    // A company file that is none leaves the company's list as it was.
    EXPECT_EQ(library.take_company_list("{"), "不是单元板列表文件");
    EXPECT_TRUE(library.company().empty());
    // What the device keeps reads back the same.
    BoardLibrary again;
    EXPECT_EQ(again.take_own_list(library.own_list()), "");
    EXPECT_EQ(names(again.own()), names(library.own()));
}

// The company's prices fill what the seller has not typed or kept; the seller's own type
// goes before the company's of the same name.
TEST(BoardLibrary, TheCompanysPricesAndTypesGiveWayToTheSellers)
{
    BoardLibrary library;
    ASSERT_EQ(
        library.take_company_list(
            R"({"format":"parvelo-boards","version":1,"prices":{"card":"800","power":"65"},)"
            R"("boards":[{"name":"a","width":320,"height":160,"allowance":80,"price":"50"}]})"),
        "");
    null::NullFields fields;
    fields.texts = {{"电源单价", "35"}};
    library.fill_company_prices(fields);
    EXPECT_EQ(fields.read("控制卡"), "800");
    EXPECT_EQ(fields.read("电源单价"), "35");

    ASSERT_NE(library.find("a"), nullptr);
    EXPECT_EQ(library.find("a")->price, "50");
    ASSERT_TRUE(library.keep(p10("a", "61")).type);
    EXPECT_EQ(library.find("a")->price, "61");
    // A company's button runs the company's type, whatever the seller keeps of its name.
    EXPECT_EQ(library.find("a", BoardLibrary::Whose::Company)->price, "50");
    null::NullFields pressed;
    ASSERT_TRUE(library.press("a", pressed, BoardLibrary::Whose::Company));
    EXPECT_EQ(pressed.read("板单价"), "50");
    EXPECT_EQ(library.find("b"), nullptr);
    EXPECT_EQ(library.find("b", BoardLibrary::Whose::Company), nullptr);

    // A file that is none leaves the company's list and prices as they were.
    EXPECT_NE(library.take_company_list("{}"), "");
    EXPECT_EQ(library.company().size(), 1u);
    null::NullFields empty;
    library.fill_company_prices(empty);
    EXPECT_EQ(empty.read("控制卡"), "800");
}

} // namespace
