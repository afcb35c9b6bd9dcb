#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parvelo::cases {

// Cases that every front-end's window must pass alike, fed through its own native input.

// A left press (and release) on a control, at a point of its client area: whether it
// starts the window's move, and whether the control takes the focus from 按钮16.
struct DragCase
{
    const char *control; // nullptr: the window's own background
    int x, y;
    bool moves;
    bool takes_focus;
};

inline const std::vector<DragCase> drag_cases = {
    {nullptr, 450, 50, true, false}, // between the banner and the results group
    {"标签21", 10, 8, true, false},
    {"标签27", 10, 8, true, false},     // a window label drawn over the results group
    {"分组框1", 20, 6, true, false},    // on its caption
    {"分组框1", 420, 150, true, false}, // its empty interior
    {"分组框2", 300, 215, true, false},
    {"图片框1", 100, 30, false, false},
    {"长", 10, 10, false, true},
    {"按钮10", 10, 10, false, true},
    {"简单超文本框2", 200, 50, false, true},
};

// Tab (or Shift+Tab) from a clicked control into an edit box that holds "12.5": the box
// entered has its whole text selected, so "7" typed then replaces it.
struct TabEntryCase
{
    const char *from;
    bool forward;
    const char *to;
};

inline const std::vector<TabEntryCase> tab_entries = {
    {"长", true, "高"},
    {"板单价", false, "高"},
    {"按钮3", true, "板长"},
    {"电源块数", true, "长"},
};

// A result longer than its box, from what is typed and the button pressed: the box shows
// the result's beginning.
struct LongResultCase
{
    std::vector<std::pair<std::string, std::string>> inputs;
    const char *button;
    const char *field;
};

inline const LongResultCase long_result
    = {{{"长", "5"}, {"高", "2"}, {"报价", "123456789012"}}, "按钮1", "总价"};

// A press on the link bar held still at the window's left edge, where its first label
// "官方主页" is drawn at x 13..60 and the second from x 85; the presses lie far apart,
// so that no two make a double click.
struct LinkPressCase
{
    int x, y;
    bool left_button;
    std::vector<std::string> opened;
};

inline const std::vector<LinkPressCase> link_bar_presses = {
    {20, 8, true, {"http://www.tolvenar.example/"}},
    {70, 8, true, {}}, // the blanks between the links
    {5, 8, true, {}},
    {90, 8, false, {}}, // the right button opens nothing
};

// What a screen reader says each control is: an edit box by the label beside it, a button
// without the line break that shapes its caption, a group by its caption, the banner by
// what it shows, a separator nothing (it only draws a line).
struct SpokenName
{
    const char *control, *name;
};

inline const std::vector<SpokenName> spoken_names = {
    {"长", "屏长(米):"},
    {"报价", "D、整屏给客户报价:"},
    {"其它费用", "C、其它成本费用(元)："},
    {"总价", "工程总价(元):"},
    {"成本", "成本约(元):"},
    {"整屏面积", "面积(平方)"},
    {"按钮10", "调用系统计算器"},
    {"按钮12", "P12.5 4590 边框"},
    {"按钮16", "P16 3590边框"},
    {"标签21", "A、客户要求数据："},
    {"标签22", ""},
    {"图片框1", "LED电子屏预算工具"},
    {"分组框1", "电子屏计算结果"},
    {"分组框2", "请输入以下参数"},
};

// A key pressed with the focus on a control of the desktop window, and where the focus is
// after: Tab goes round the fixed order, Enter presses no default button, an arrow moves no
// focus (in an edit box it moves the caret). `wraps`: Tab goes round from the last control
// to the first, where a page goes on to its tools instead. Each front-end presses the key
// in its own codes, in this order; a browser by its DOM name.
enum class CaseKey { Tab, Enter, ArrowLeft, ArrowRight, ArrowUp, ArrowDown };
inline constexpr std::array<std::string_view, 6> case_key_names
    = {"Tab", "Enter", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"};

struct KeyCase
{
    const char *focus;
    CaseKey key;
    bool shift;
    const char *focus_after;
    bool wraps = false;

    std::string_view key_name() const { return case_key_names[static_cast<std::size_t>(key)]; }
    // What a failure says of the case: "长 shift Tab".
    std::string said() const
    {
        return std::string(focus) + (shift ? " shift " : " ") + std::string(key_name());
    }
};

inline const std::vector<KeyCase> window_key_cases = {
    {"长", CaseKey::Tab, false, "高"},
    {"高", CaseKey::Tab, true, "长"},
    {"按钮3", CaseKey::Tab, false, "板长"},
    {"简单超文本框2", CaseKey::Tab, false, "按钮1", true},
    {"按钮1", CaseKey::Tab, true, "简单超文本框2", true},
    {"高", CaseKey::Enter, false, "高"},
    {"按钮1", CaseKey::ArrowRight, false, "按钮1"},
    {"按钮3", CaseKey::ArrowDown, false, "按钮3"},
    {"按钮9", CaseKey::ArrowLeft, false, "按钮9"},
    {"按钮16", CaseKey::ArrowUp, false, "按钮16"},
    {"简单超文本框1", CaseKey::ArrowRight, false, "简单超文本框1"},
    {"长", CaseKey::ArrowDown, false, "长"},
};

} // namespace parvelo::cases
