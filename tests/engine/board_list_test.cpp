/*
 * Tests the board list file: a written list reads back field for field, and a hand-written one is
 * accepted with unknown members ignored. Damaged or foreign files give one exact message and leave
 * no types and no prices. Prices come back under the names used by links. Imports report kept
 * names before merging and either keep or replace them.
 */
#include "board_examples.h"
#include "board_list.h"

#include <gtest/gtest.h>

#include <string>

using namespace parvelo;

namespace {

std::vector<BoardType> two_boards()
{
    // The second board's name holds double quotes, which the round trip must write and read back
    // unchanged.
    const BoardTypeRead p25 = read_board_type(cases::p25_texts("P2.5 室内", "58.5"));
    const BoardTypeRead cabinet = read_board_type({{"name", "箱体 \"500\""},
                                                   {"width", "500"},
                                                   {"height", "500"},
                                                   {"allowance", "0"},
                                                   {"pitch", "3.906"},
                                                   {"card-pixels", "65536"},
                                                   {"per-supply", "2"}});
    // Both reads are dereferenced without a check, so both text sets must give a valid type.
    return {*p25.type, *cabinet.type};
}

bool same(const BoardType &a, const BoardType &b)
{
    // Every stored member is compared, from size and pitch through power, weight, supply and card
    // counts to price.
    return a.name == b.name && a.width_mm == b.width_mm && a.height_mm == b.height_mm
           && a.allowance_mm == b.allowance_mm && a.pixels_across == b.pixels_across
           && a.pixels_down == b.pixels_down && a.pitch_um == b.pitch_um && a.power_mw == b.power_mw
           && a.weight_g == b.weight_g && a.boards_per_supply == b.boards_per_supply
           && a.boards_per_card == b.boards_per_card && a.card_pixels == b.card_pixels
           && a.price == b.price;
}

TEST(BoardList, WrittenAndReadBackTheSame)
{
    const std::vector<BoardType> boards = two_boards();
    const std::string file = write_board_list(boards);
    const BoardListRead read = read_board_list(file);
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.types.size(), 2u);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(boards[i].name);
        EXPECT_TRUE(same(read.types[i], boards[i]));
    }
    // An empty list also survives the round trip and gives no types.
    EXPECT_TRUE(read_board_list(write_board_list({})).types.empty());
    // As a company writes one by hand: numbers as numbers, members it does not know ignored.
    const BoardListRead by_hand = read_board_list(
        R"({"format":"parvelo-boards","version":1,"boards":[)"
        R"({"name":"P4 户外","width":320,"height":160,"allowance":80,"pitch":4,"note":"x"}]})");
    ASSERT_EQ(by_hand.types.size(), 1u) << by_hand.error;
    // With a 4 mm pitch, the 320 mm width gives 320 / 4 = 80 pixels across, since the file names
    // no pixel count.
    EXPECT_EQ(by_hand.types[0].pixels_across, 80);
}

// A damaged or foreign file gives no board at all, and says why.
TEST(BoardList, RefusesWholeWhatIsNotOne)
{
    const std::string head = R"({"format":"parvelo-boards","version":1,"boards":)";
    const std::string good = R"({"name":"a","width":320,"height":160,"allowance":0})";
    std::string many = head + "[";
    // i runs up to most_boards inclusive, which makes one board more than the limit allows.
    for (std::size_t i = 0; i <= most_boards; ++i)
        many += R"({"name":"b)" + std::to_string(i)
                + R"(","width":320,"height":160,"allowance":0},)";
    // The comma after the last board becomes the closing bracket of the array.
    many.back() = ']';
    many += '}';
    struct Case
    {
        std::string file;
        const char *error;
    };
    const Case cases[] = {
        {"", "不是单元板列表文件"},
        {"{", "不是单元板列表文件"},
        {R"({"format":"parvelo-quotes","version":1,"boards":[]})", "不是单元板列表文件"},
        {head + "{}}", "不是单元板列表文件"},
        {R"({"format":"parvelo-boards","version":2,"boards":[]})",
         "单元板列表的版本太新，请先更新本程序"},
        {head + "[" + good + R"(,{"name":"c","width":"x","height":160,"allowance":0}]})",
         "第 2 种单元板：宽（毫米）须为整数"},
        {head + "[" + good + ",1]}", "第 2 种单元板不是单元板"},
        {head + R"([{"name":"a","width":320,"height":160,"allowance":0,"per-card":true}]})",
         "第 1 种单元板的“per-card”不是数字或文字"},
        {head + "[" + good + "," + good + "]}", "第 2 种单元板的名称“a”在文件里出现了两次"},
        {many, "单元板太多（最多 1000 种）"},
        {std::string(largest_board_file + 1, ' '), "文件太大，不是单元板列表"},
        {R"({"format":"parvelo-boards","version":1,"prices":[],"boards":[]})",
         "“prices”不是价格表"},
        {R"({"format":"parvelo-boards","version":1,"prices":{"cost":"1"},"boards":[]})",
         "价格“cost”不是本程序的价格"},
        {R"({"format":"parvelo-boards","version":1,"prices":{"length":"5"},"boards":[]})",
         "价格“length”不是本程序的价格"},
        {R"({"format":"parvelo-boards","version":1,"prices":{"card":"-1"},"boards":[]})",
         "价格“card”须为数字，如 60 或 58.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.substr(0, 80));
        const BoardListRead read = read_board_list(c.file);
        EXPECT_EQ(read.error, c.error);
        // Nothing from a failed file is kept, not even the valid first board in the cases that
        // fail on the second.
        EXPECT_TRUE(read.types.empty());
        EXPECT_TRUE(read.prices.empty());
    }
}

// A company's list may set the prices, by the names links give the price fields.
TEST(BoardList, ACompanysPricesByTheirNamesInALink)
{
    const BoardListRead read = read_board_list(
        R"({"format":"parvelo-boards","version":1,"prices":{"card":800,"frame":"18.5"},"boards":[]})");
    EXPECT_EQ(read.error, "");
    using Price = std::pair<std::string_view, std::string>;
    // The number 800 comes back as the text "800" under the card's price name, and frame's "18.5"
    // under its own name.
    EXPECT_EQ(read.prices, (std::vector<Price>{{"控制卡", "800"}, {"边框单价", "18.5"}}));
}

TEST(BoardList, AnImportAsksBeforeReplacingANameKept)
{
    std::vector<BoardType> kept = two_boards();
    BoardType newer = kept[0];
    newer.price = "60";
    BoardType other = kept[1];
    other.name = "P5";
    const std::vector<BoardType> imported = {other, newer};
    // Only the imported board whose name is already kept is reported; the renamed P5 is new.
    EXPECT_EQ(names_kept(kept, imported), std::vector<std::string>{"P2.5 室内"});

    // Without replacing, the kept P2.5 keeps its 58.5 price and P5 is appended after the two kept
    // boards.
    const std::vector<BoardType> kept_as_was = merge_board_lists(kept, imported, false);
    ASSERT_EQ(kept_as_was.size(), 3u);
    EXPECT_EQ(kept_as_was[0].price, "58.5");
    EXPECT_EQ(kept_as_was[2].name, "P5");

    const std::vector<BoardType> replaced = merge_board_lists(kept, imported, true);
    ASSERT_EQ(replaced.size(), 3u);
    // The replaced board takes the kept one's position, and the other kept board stays second.
    EXPECT_EQ(replaced[0].price, "60"); // in its place
    EXPECT_EQ(replaced[1].name, kept[1].name);
}

} // namespace
