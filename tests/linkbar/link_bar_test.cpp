#include "link_bar.h"
#include "links.h"
#include "null_control_host.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace parvelo;

namespace {

using FakeHost = null::NullControlHost;

using Segments = std::vector<std::string_view>;

TEST(SplitText, SeparatorCases)
{
    struct Case
    {
        std::string text;
        Segments segments;
    };
    const Case cases[] = {
        {"", {}},
        {"A··B", {"A", "B"}},
        {"··B", {"", "B"}},
        {"A··", {"A"}}, // no empty last segment
        {"A··B··", {"A", "B"}},
        {"A····B", {"A", "", "B"}},
        {"AB", {"AB"}},
        {"··", {""}},
        {"A·B", {"A·B"}}, // one dot is no separator
        // In GBK these bytes hold A1 A4 A1 A4 across character boundaries (B0A1 A4A1 A4A3).
        {"啊ぁぃ", {"啊ぁぃ"}},
        {"A··\xe5", {"A", "\xe5"}}, // a cut-off character at the end stays in its segment
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split_text(c.text, link_separator), c.segments);
    }
    EXPECT_EQ(split_text("a\r\nb\nc\r\n", line_separator), (Segments{"a", "b\nc"}));
    // A separator is looked for at character starts only: here its bytes stand inside "·"
    // (C2 B7) and the "B" after it, which a search byte by byte would split.
    EXPECT_EQ(split_text("A·B", "\xb7"
                                "B"),
              (Segments{"A·B"}));
}

TEST(BuildLinkBar, ShippedList)
{
    FakeHost host;
    host.bar() = {487, 448, 33, 16}; // where the window creates it: only its height stays
    build_link_bar(host, shipped_link_list());
    EXPECT_EQ(host.bar().left, 910);
    EXPECT_EQ(host.bar().top, 446);
    EXPECT_EQ(host.bar().width, 792);
    EXPECT_EQ(host.bar().height, 16);

    const char *labels[] = {
        "官方主页",     "下载新版本",          "论坛反馈",           "淘宝旺旺咨询", "QQ客服在线  ",
        "QQ技术支持  ", "性价比第一的控制卡 ", "常用控制卡软件下载 "};
    std::size_t from = 0;
    for (const char *label : labels) {
        SCOPED_TRACE(label);
        const std::size_t at = host.bar_content().find(std::string(">") + label + "</a>  ", from);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(host.bar_content().compare(from, 10, "  <a href="), 0);
        from = at + 1 + std::string(label).size() + 6;
    }
    EXPECT_EQ(from, host.bar_content().size());
    EXPECT_NE(host.bar_content().find("<a href= tencent://message/?uin="), std::string::npos);
    EXPECT_NE(host.bar_content().find(".htm >下载新版本</a>"), std::string::npos);

    const std::vector<std::pair<std::string, int>> timers = {{"时钟1", 180}, {"时钟2", 180}};
    EXPECT_EQ(host.periods, timers);
}

TEST(BuildLinkBar, LineCases)
{
    struct Case
    {
        const char *what;
        std::string list;
        std::string content;
        int width;
    };
    const Case cases[] = {
        {"empty list", "", "", 0},
        {"label only", "AB··\r\n", "", 0},
        {"target only", "··t\r\n", "  <a href=t></a>  ", 24},
        {"separator again at the end", "AB··t··\r\n", "  <a href=t>AB</a>  ", 36},
        {"two separators", "A··B··C\r\n", "", 0},
        {"no separator", "ABC\r\n", "", 0},
        {"empty line between", "A··a\r\n\r\nB··b\r\n", "  <a href=a>A</a>    <a href=b>B</a>  ",
         60},
        {"lone LF joins lines", "A··a\nB··b\r\n", "", 0},
        {"nothing escaped", "<&>··\"x\" y\r\n", "  <a href=\"x\" y><&></a>  ", 42},
        {"last line without CR LF", "中··z", "  <a href=z>中</a>  ", 36},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        build_link_bar(host, c.list);
        EXPECT_EQ(host.bar_content(), c.content);
        EXPECT_EQ(host.bar().width, c.width);
        EXPECT_EQ(host.periods.size(), 2u); // the timers start all the same
    }
}

TEST(FitLinkBar, BackAboveTheBottomEdgeWithinTheWidth)
{
    struct Case
    {
        const char *what;
        Size client;
        Rect before;
        Rect after;
    };
    const Case cases[] = {
        {"narrow strip to the window", {910, 466}, {300, 28, 792, 16}, {300, 446, 792, 16}},
        {"the window to a strip", {370, 48}, {300, 446, 792, 16}, {300, 28, 792, 16}},
        {"beyond a narrower edge", {370, 48}, {910, 446, 792, 16}, {370, 28, 792, 16}},
        {"passed the left edge", {910, 466}, {-800, 28, 792, 16}, {-800, 446, 792, 16}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeHost host;
        host.client = c.client;
        host.bar() = c.before;
        fit_link_bar(host);
        EXPECT_EQ(host.bar(), c.after);
    }
}

TEST(ScrollStep, FullCycleAndEmptyBar)
{
    for (const int width : {792, 0, 3}) {
        SCOPED_TRACE(width);
        FakeHost host;
        host.bar() = {910, 446, width, 16};
        std::vector<int> lefts;
        const int ticks = (910 + width) / 5 + 2; // a full pass
        for (int i = 0; i < ticks; ++i) {
            scroll_step(host);
            lefts.push_back(host.bar().left);
        }
        for (int i = 0; i + 1 < ticks; ++i)
            ASSERT_EQ(lefts[i], 910 - 5 * (i + 1)) << i;
        EXPECT_LT(lefts[ticks - 2] + width, 0); // just passed the left edge
        EXPECT_GE(lefts[ticks - 2] + 5 + width, 0);
        EXPECT_EQ(lefts.back(), 910); // back at the right edge, not moved
    }

    // The reset reads the client width at that moment.
    FakeHost host;
    host.bar() = {-800, 446, 792, 16};
    host.client.width = 700;
    scroll_step(host);
    EXPECT_EQ(host.bar().left, 700);
}

TEST(HoverCheck, BandEdgesAreOutside)
{
    // The window's outer frame at (54, 138), 916 wide; the bar's top 446, its height 16.
    // The band is the strip one bar high whose bottom lies 138 + 446 + 2 * 16 = 616 down
    // the screen, between the frame's left and right edges, edges not included.
    struct Case
    {
        std::optional<Point> pointer;
        int period;
    };
    const Case cases[] = {
        {Point{500, 608}, 0},   // inside
        {Point{55, 601}, 0},    // first column and row inside
        {Point{969, 615}, 0},   // last column and row inside
        {Point{54, 608}, 180},  // on the frame's left edge
        {Point{970, 608}, 180}, // on the frame's right edge (54 + 916)
        {Point{500, 600}, 180}, // on the band's top edge (616 - 16)
        {Point{500, 616}, 180}, // on the band's bottom edge
        {Point{500, 590}, 180}, // over the bar's true rows on screen
        {std::nullopt, 180},    // no pointer: a touch screen, or away from the window
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pointer ? testing::Message() << c.pointer->x << "," << c.pointer->y
                               : testing::Message() << "no pointer");
        FakeHost host;
        host.bar() = {300, 446, 792, 16};
        host.cursor = c.pointer;
        hover_check(host);
        const std::vector<std::pair<std::string, int>> expected = {{"时钟1", c.period}};
        EXPECT_EQ(host.periods, expected);
    }
}

TEST(HoverCheck, ExtremeGeometryDoesNotOverflow)
{
    FakeHost host;
    host.frame = {2147483000, 2147483000, 2000, 491};
    host.bar() = {0, 2147483000, 792, 16};
    host.cursor = {2147483600, 100};
    hover_check(host);
    EXPECT_EQ(host.periods.back().second, 180);
}

TEST(LinkBarInSight, OutOfSightNothingTicks)
{
    using Periods = std::vector<std::pair<std::string, int>>;
    struct Case
    {
        bool in_sight;
        std::optional<Point> pointer;
        Periods periods;
    };
    const Case cases[] = {
        {false, std::nullopt, {{"时钟2", 0}, {"时钟1", 0}}},
        {false, Point{500, 608}, {{"时钟2", 0}, {"时钟1", 0}}},
        // Back in sight: it scrolls, unless the pointer is in the hover band already.
        {true, std::nullopt, {{"时钟2", 180}, {"时钟1", 180}}},
        {true, Point{500, 608}, {{"时钟2", 180}, {"时钟1", 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.in_sight << (c.pointer ? " over the band" : ""));
        FakeHost host;
        host.bar() = {300, 446, 792, 16};
        host.cursor = c.pointer;
        link_bar_in_sight(host, c.in_sight);
        EXPECT_EQ(host.periods, c.periods);
    }
}

} // namespace
