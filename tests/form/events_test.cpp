/*
 * Drives raise_event through a NullWindow, which records written texts, timer periods, closes and
 * desktop launches. Each preset button must match a direct compute_estimate call on the same
 * inputs, and each caption must name the preset the button runs. Creation must lay out the link
 * bar and start both timers, and ticks must move or re-arm them. Only the listed control and event
 * pairs may do anything, and shows_control must hide exactly the controls that start programs when
 * the front-end cannot start them.
 */
#include "estimate.h"
#include "events.h"
#include "layout.h"
#include "null_window.h"
#include "presets.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace parvelo;

namespace {

TEST(EventTable, EveryPresetButtonRunsItsEstimate)
{
    for (const BoardPreset &preset : board_presets()) {
        SCOPED_TRACE(preset.button);
        null::NullWindow clicked, direct;
        // Both windows start from the same inputs, so equal texts mean the click ran that preset's
        // estimate and no other.
        clicked.texts = direct.texts = {{"长", "7.3"}, {"高", "2.9"}, {"报价", "1000"}};
        ASSERT_TRUE(raise_event(clicked, preset.button, Event::Clicked));
        compute_estimate(preset, direct);
        EXPECT_EQ(clicked.written.size(), 11u);
        EXPECT_EQ(clicked.texts, direct.texts); // its own preset, no other
    }
}

// What a seller reads on a button is what it computes: each preset button's caption, as
// the window shows it, names a board type and a frame profile ("P10 4090边框"); pressing
// the button gives the estimate of the preset of that type and profile.
TEST(EventTable, EachButtonComputesThePresetItsCaptionNames)
{
    int buttons = 0;
    for (const ControlRow &row : window_layout()) {
        const std::string_view caption = row.text ? row.text : "";
        if (row.kind != Kind::Button || !caption.ends_with("边框"))
            continue;
        SCOPED_TRACE(std::string(row.name) + ": " + std::string(caption));
        ++buttons;
        const std::string_view type = caption.substr(0, caption.find(' '));
        // For "P10 4090边框", the type is "P10", everything up to the first blank, and the profile
        // is the four bytes after the blank, "4090".
        const std::string_view profile = caption.substr(type.size() + 1, 4);
        const BoardPreset *named = nullptr;
        for (const BoardPreset &preset : board_presets())
            if (preset.board_type == type && preset.frame_profile == profile)
                named = &preset;
        ASSERT_NE(named, nullptr) << "no preset is of that type and profile";
        null::NullWindow pressed, expected;
        pressed.texts = expected.texts = {{"长", "7.3"}, {"高", "2.9"}, {"报价", "1000"}};
        ASSERT_TRUE(raise_event(pressed, row.name, Event::Clicked));
        compute_estimate(*named, expected);
        EXPECT_EQ(pressed.texts, expected.texts);
    }
    EXPECT_EQ(buttons, 15);
}

TEST(EventTable, WorkedExampleThroughTheTable)
{
    null::NullWindow window;
    window.texts = {{"长", "5"},        {"高", "2"},        {"板单价", "60"},    {"控制卡", "300"},
                    {"电源单价", "80"}, {"边框单价", "10"}, {"其它费用", "200"}, {"报价", "3000"}};
    raise_event(window, "按钮1", Event::Clicked);
    EXPECT_EQ(window.read("整屏面积"), "9.76");
    EXPECT_EQ(window.read("成本"), "13234.4");
    EXPECT_EQ(window.read("总价"), "29280");
}

TEST(EventTable, LaunchesAndTicks)
{
    null::NullWindow window;

    ASSERT_TRUE(raise_event(window, {}, Event::Created));
    // Creation sets the bar at left 910 with width 792 and starts both timers with a period of
    // 180.
    EXPECT_EQ(window.bar().left, 910);
    EXPECT_EQ(window.bar().width, 792);
    EXPECT_EQ(window.bar_content().find("  <a href=http://www.tolvenar.example/>官方主页</a>  "),
              0u);
    const std::vector<std::pair<std::string, int>> started = {{"时钟1", 180}, {"时钟2", 180}};
    EXPECT_EQ(window.periods, started);

    ASSERT_TRUE(raise_event(window, "时钟1", Event::Tick));
    // One tick of the first timer moves the bar 5 pixels left, from 910 to 905.
    EXPECT_EQ(window.bar().left, 905);
    ASSERT_TRUE(raise_event(window, "时钟2", Event::Tick));
    // A tick of the second timer re-arms the first, so the last recorded period belongs to 时钟1.
    EXPECT_EQ(window.periods.back(), (std::pair<std::string, int>{"时钟1", 180}));

    ASSERT_TRUE(raise_event(window, "按钮10", Event::Clicked));
    ASSERT_TRUE(raise_event(window, "按钮10", Event::Clicked));
    EXPECT_EQ(window.desktop.calculators, 2); // one calculator per click

    ASSERT_TRUE(raise_event(window, "图片框1", Event::LeftPress));
    // The picture box opens banner_address as a page, which is a separate list from the links.
    EXPECT_EQ(window.desktop.pages, std::vector<std::string>{banner_address});
    EXPECT_TRUE(window.desktop.links.empty());
}

TEST(EventTable, NothingElseHasAnOperation)
{
    struct Case
    {
        const char *control;
        Event event;
    };
    // These pairs include known controls with the wrong event, an input field, a label, an empty
    // name and button numbers outside the window's range.
    const Case cases[] = {
        {"按钮10", Event::LeftPress}, {"图片框1", Event::Clicked}, {"长", Event::Clicked},
        {"标签21", Event::LeftPress}, {"", Event::Tick},           {"时钟1", Event::Clicked},
        {"按钮0", Event::Clicked},    {"按钮17", Event::Clicked},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        null::NullWindow window;
        EXPECT_FALSE(raise_event(window, c.control, c.event));
        EXPECT_TRUE(window.written.empty());
        EXPECT_TRUE(window.periods.empty());
        EXPECT_EQ(window.desktop.calculators, 0);
        EXPECT_TRUE(window.desktop.pages.empty());
    }
}

TEST(EventTable, AFailedLaunchReportsNothing)
{
    null::NullWindow window;
    // With every launch failing, the attempts are still counted, but no close happens and no text
    // is written.
    window.desktop.succeed = false;
    raise_event(window, "按钮10", Event::Clicked);
    raise_event(window, "图片框1", Event::LeftPress);
    EXPECT_EQ(window.desktop.calculators, 1);
    EXPECT_EQ(window.desktop.pages.size(), 1u);
    EXPECT_EQ(window.closes, 0);
    EXPECT_TRUE(window.written.empty());
}

// A front-end that can start no program shows no control that is there to start one; a
// desktop shows every control.
TEST(ShownControls, NoneThatWouldStartAProgramWhereNoneCanBeStarted)
{
    for (const ControlRow &row : window_layout()) {
        SCOPED_TRACE(row.name);
        null::NullWindow window;
        for (const Event event : {Event::Clicked, Event::LeftPress})
            raise_event(window, row.name, event);
        // A control is hidden from front-ends that cannot start programs exactly when a click or
        // left press on it launched a calculator here.
        EXPECT_EQ(shows_control(row.name, {.starts_programs = false}),
                  window.desktop.calculators == 0);
        EXPECT_TRUE(shows_control(row.name, desktop_capabilities));
    }
}

} // namespace
