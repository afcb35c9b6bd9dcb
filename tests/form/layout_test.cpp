#include "accessible_name.h"
#include "arrangement.h"
#include "events.h"
#include "field_table.h"
#include "fields.h"
#include "frame.h"
#include "front_end_cases.h"
#include "hand_layout.h"
#include "layout.h"
#include "presets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

using namespace parvelo;

namespace {

TEST(Layout, FindsNoControlOfAnUnknownName)
{
    EXPECT_EQ(find_control("按钮0"), nullptr);
    ASSERT_NE(find_control("按钮9"), nullptr);
    EXPECT_EQ(find_control("按钮9")->kind, Kind::Button);
}

TEST(CaptionLines, SplitAtEachLineBreak)
{
    using Lines = std::vector<std::string_view>;
    struct Case
    {
        const char *caption;
        Lines lines;
    };
    const Case cases[] = {
        {"调用系统计算器\r\n", {"调用系统计算器", ""}}, // an empty last line, centred with
        {"P10 4090边框", {"P10 4090边框"}},
        {"", {""}},
        {"一\r\n二", {"一", "二"}},
        {"\r\n\r\n", {"", "", ""}},
        {"一\n二\r", {"一\n二\r"}}, // a break is CR LF, not either alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(caption_lines(c.caption), c.lines);
    }
}

// What a screen reader says each control is, as every front-end's reader hears it; a
// hypertext view's content is its text, so the core names it nothing.
TEST(AccessibleName, SaysWhatEachControlIs)
{
    std::vector<cases::SpokenName> cases = cases::spoken_names;
    cases.push_back({"简单超文本框2", ""});
    for (const cases::SpokenName &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(accessible_name(*find_control(c.control)), c.name);
    }
}

TEST(Layout, EveryEditBoxIsNamedByALabelOfItsOwn)
{
    std::set<std::string> captions;
    for (const ControlRow &row : window_layout()) {
        SCOPED_TRACE(row.name);
        if (row.kind != Kind::Edit) {
            EXPECT_EQ(row.named_by, nullptr);
            continue;
        }
        ASSERT_NE(row.named_by, nullptr);
        ASSERT_NE(find_control(row.named_by), nullptr);
        EXPECT_EQ(find_control(row.named_by)->kind, Kind::Label);
        EXPECT_NE(find_control(row.named_by)->look, Look::Separator);
        EXPECT_TRUE(captions.insert(row.named_by).second) << "names two edit boxes";
    }
    EXPECT_EQ(captions.size(), 19u);
}

// The narrow layout holds each control once, but those it leaves out on purpose, and puts
// each edit box in one row with its caption, the caption first.
// Every edit box of the window is a field of the engine's table, and every field a box.
TEST(Layout, TheEditBoxesAreTheEnginesFields)
{
    std::set<std::string_view> boxes, fields;
    for (const ControlRow &row : window_layout())
        if (row.kind == Kind::Edit)
            boxes.insert(row.name);
    for (const FieldInfo &f : field_table)
        fields.insert(f.key);
    EXPECT_EQ(boxes, fields);
    EXPECT_EQ(fields.size(), field_table.size());
}

TEST(HandLayout, HoldsEveryControlOnceBesideItsCaption)
{
    std::set<std::string> placed;
    for (const HandRow &row : hand_layout()) {
        ASSERT_NE(row.controls[0], nullptr);
        for (std::size_t i = 0; i < row.controls.size() && row.controls[i]; ++i) {
            const char *name = row.controls[i];
            SCOPED_TRACE(name);
            const ControlRow *control = find_control(name);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(placed.insert(name).second) << "placed twice";
            if (control->kind == Kind::Edit) {
                ASSERT_GT(i, 0u);
                EXPECT_STREQ(row.controls[i - 1], control->named_by);
            }
        }
    }
    for (const ControlRow &row : window_layout()) {
        SCOPED_TRACE(row.name);
        // The narrow layout is a web page's, which can start no program.
        const bool left_out = row.kind == Kind::Timer || row.look == Look::Separator
                              || !shows_control(row.name, {.starts_programs = false});
        EXPECT_NE(placed.contains(row.name), left_out);
    }
}

// The summary stands right under the presets, before the results' group.
TEST(HandLayout, TheSummaryStandsUnderThePresets)
{
    const auto rows = hand_layout();
    const std::size_t at = hand_summary_row();
    ASSERT_GT(at, 0u);
    ASSERT_LT(at, rows.size());
    EXPECT_NE(find_preset(rows[at - 1].controls[0]), nullptr);
    EXPECT_EQ(find_preset(rows[at].controls[0]), nullptr);
    EXPECT_EQ(find_control(rows[at].controls[0])->kind, Kind::GroupBox);
}

TEST(HandLayout, EnterGoesOnFromEachFieldAndIsDoneInTheLast)
{
    struct Case
    {
        const char *control;
        EnterHint hint;
    };
    const Case cases[] = {
        {"长", EnterHint::Next},    {"其它费用", EnterHint::Next}, {"报价", EnterHint::Done},
        {"板长", EnterHint::None},  {"总价", EnterHint::None},     {"按钮1", EnterHint::None},
        {"标签1", EnterHint::None}, {"", EnterHint::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(enter_hint(c.control), c.hint);
    }
}

TEST(Centring, TruncatesAndMayOverflowTheScreen)
{
    struct Case
    {
        int width, height;
        Point expected;
    };
    const Case cases[] = {
        {1024, 768, {54, 138}},
        {800, 600, {-58, 54}},
        {915, 490, {0, 0}}, // -0.5 truncates toward zero
        {1920, 1080, {502, 294}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        const Point at = centred_position(c.width, c.height);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
    // At 144 dpi the window is 1374 x 737.
    const Point large = centred_position(1920, 1080, scaled(916, 144), scaled(491, 144));
    EXPECT_EQ(large.x, 273);
    EXPECT_EQ(large.y, 171);
}

// The window's outer rectangle from its client area, as the hover band measures it.
TEST(FrameAround, AddsTheToolWindowFrame)
{
    const Rect frame = frame_around({57, 160, client_width, client_height});
    EXPECT_EQ(frame.left, 54);
    EXPECT_EQ(frame.top, 138);
    EXPECT_EQ(frame.width, window_outer_width);
    EXPECT_EQ(frame.height, window_outer_height);
    EXPECT_EQ(client_width, 910);
    EXPECT_EQ(client_height, 466);
}

// A frame drawn by the program itself: a press is on the border, the caption (which moves
// the window), the close button or the client area.
TEST(FramePartAt, SplitsTheOuterWindow)
{
    struct Case
    {
        int x, y;
        FramePart expected;
    };
    const Case cases[] = {
        {-1, 10, FramePart::Outside},
        {916, 10, FramePart::Outside},
        {10, 491, FramePart::Outside},
        {0, 0, FramePart::Border},
        {2, 100, FramePart::Border},
        {913, 100, FramePart::Border},
        {100, 488, FramePart::Border},
        {3, 3, FramePart::TitleBar},
        {500, 21, FramePart::TitleBar},
        {895, 10, FramePart::CloseButton},
        {910, 18, FramePart::CloseButton},
        {911, 10, FramePart::TitleBar}, // right of the button, still the caption
        {900, 4, FramePart::TitleBar},  // above it
        {3, 22, FramePart::Client},
        {912, 487, FramePart::Client},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(frame_part_at(c.x, c.y), c.expected);
    }
}

TEST(Scaled, RoundsToNearest)
{
    struct Case
    {
        int pixels, dpi, expected;
    };
    const Case cases[] = {
        {916, 96, 916}, {916, 144, 1374}, {491, 144, 737}, // 736.5 rounds up
        {5, 144, 8},    {12, 120, 15},    {-58, 144, -87}, {0, 192, 0}, {33, 192, 66},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " at " << c.dpi);
        EXPECT_EQ(scaled(c.pixels, c.dpi), c.expected);
    }
}

} // namespace
