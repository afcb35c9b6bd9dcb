#include "assets.h"
#include "events.h"
#include "null_window.h"
#include "open_window.h"

#include <gtest/gtest.h>

using namespace parvelo;

namespace {

TEST(OpenWindow, PreparedHiddenWithTheBannerAndTheLinkBar)
{
    null::NullWindow window;
    prepare_main_window(window);
    EXPECT_EQ(window.shown, 0);
    ASSERT_EQ(window.pictures.count("图片框1"), 1u);
    const auto banner = banner_jpeg();
    EXPECT_EQ(window.pictures["图片框1"], std::vector<unsigned char>(banner.begin(), banner.end()));
    EXPECT_TRUE(window.hidden.empty());
    // The created event ran once: the bar is placed and filled, the timers started.
    EXPECT_EQ(window.bar().left, 910);
    EXPECT_FALSE(window.bar_content().empty());
    const std::vector<std::pair<std::string, int>> started = {{"时钟1", 180}, {"时钟2", 180}};
    EXPECT_EQ(window.periods, started);
    EXPECT_EQ(window.focus, "");
}

TEST(OpenWindow, WhatTheFrontEndCannotServeIsHidden)
{
    null::NullWindow window;
    prepare_main_window(window, {.starts_programs = false});
    EXPECT_EQ(window.hidden, std::set<std::string>{calculator_button});
}

TEST(OpenWindow, ShownCentredWithTheFocusOnTheFirstControl)
{
    struct Case
    {
        Size screen;
        Point at;
        Capabilities can = desktop_capabilities;
    };
    const Case cases[] = {
        {{1024, 768}, {54, 138}},
        {{800, 600}, {-58, 54}}, // larger than the screen: centred all the same
        // Where the browser places the window, nothing is moved.
        {{1024, 768}, {7, 9}, {.moves_window = false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << (c.can.moves_window ? "" : " page"));
        null::NullWindow window;
        window.screen = c.screen;
        window.frame.left = 7;
        window.frame.top = 9;
        show_main_window(window, c.can);
        EXPECT_EQ(window.shown, 1);
        EXPECT_EQ(window.frame.left, c.at.x);
        EXPECT_EQ(window.frame.top, c.at.y);
        EXPECT_EQ(window.focus, "按钮1");
    }
    // A field typed in before the window was shown (a page drawn before its program ran)
    // keeps the focus.
    null::NullWindow typed_in;
    typed_in.focus = "高";
    show_main_window(typed_in, {.moves_window = false});
    EXPECT_EQ(typed_in.focus, "高");
}

} // namespace
