/*
 * Holds the main window's whole control table as data fixed at compile time, and checks it when it
 * is compiled. The fixed rows, one button for each preset place and the link bar are joined into
 * one array in creation order, which window_layout returns and find_control searches by name. The
 * tab order and the phone layout's rows refer to controls by those same names. Static assertions
 * reject a missing or repeated name, a container that is not an earlier group box, a tab stop that
 * can't take the focus, a focusable control left out of the tab order, and a hand row that names
 * an unknown control.
 */
#include "layout.h"

#include "events.h"
#include "hand_layout.h"
#include "link_bar.h"
#include "presets.h"

#include <algorithm>
#include <array>

namespace parvelo {

namespace {

// The text of every separator label; its Separator look draws the hyphens as a dashed line, not as
// words.
constexpr const char separator[]
    = "----------------------------------------------------------------------";
// Lines are broken by CR LF: the hypertext parser ignores the CR and breaks at the LF, and the
// leading blanks are kept, so each numbered point shows indented on its own line.
constexpr const char notes[] = "使用说明：\r\n"
                               "     1、A项必填，不足1米的小数，可只填点几，如.8就是0.8。\r\n"
                               "     2、B项为主要材料单价，可填任意几项，不填也可以。\r\n"
                               "     3、C项为辅助材料，估计个总数填入就可以。\r\n"
                               "     4、D项为向终端客户报的价格，通常按平方计算。\r\n"
                               "\r\n"
                               "     电源按5V40A来计算，单元板按每张5A来计算,实际应用时酌情增减。";

// The two group boxes used as containers by the rows inside them; the check below requires each
// container to be a group box that comes earlier in the table.
constexpr const char *input = "分组框2";
constexpr const char *results = "分组框1";

constexpr StoredFont song12{12, false};
constexpr StoredFont song12_bold{12, true};
constexpr StoredFont song14{14, false};
constexpr StoredFont song14_bold{14, true};
constexpr StoredFont song16{16, false};
constexpr StoredFont song16_bold{16, true};

// Colours in the 0xRRGGBB form that ControlRow::colour expects.
constexpr int red = 0xFF0000, blue = 0x0000FF, black = 0x000000, orange = 0xFF8000, navy = 0x000080,
              green = 0x008000;

using K = Kind;
constexpr Look plain = Look::Plain, centred = Look::Centred, dashed = Look::Separator,
               bordered = Look::Bordered, scrolling = Look::Scrolling;

// Coordinates are relative to the row's container, or to the client area when there is none. For
// example, 标签27 has no container and stands at 744, which is 289 into the results group at 455,
// next to 总价 at 368 inside it. With more initialisers than 55 this fails to compile. With fewer,
// the missing rows are value-initialised and have null names, which the name check below rejects.
constexpr std::array<ControlRow, 55> fixed_rows = {{
    // Top left of the window.
    {K::Picture, banner_picture, nullptr, 7, 12, 440, 77, ""},
    {K::GroupBox, "分组框2", nullptr, 6, 100, 440, 223, "请输入以下参数", blue, song14_bold},
    {K::Hypertext, notes_view, nullptr, 6, 333, 440, 107, notes, default_colour, {}, bordered},

    // Input group.
    {K::Label, "标签21", input, 22, 26, 111, 16, "A、客户要求数据：", blue, song14},
    {K::Label, "标签1", input, 151, 26, 48, 16, "屏长(米):", red},
    {K::Edit, "长", input, 209, 22, 64, 24, "", red, song16, centred, "标签1"},
    {K::Label, "标签3", input, 288, 26, 48, 16, "屏高(米):", red},
    {K::Edit, "高", input, 362, 22, 64, 24, "", red, song16, centred, "标签3"},
    {K::Label, "标签22", input, 19, 52, 406, 9, separator, orange, {}, dashed},
    {K::Label, "标签23", input, 22, 68, 111, 24, "B、主要材料单价：", blue, song14},
    {K::Label, "标签11", input, 140, 72, 64, 16, "控制卡单价:", black},
    {K::Edit, "控制卡", input, 209, 66, 64, 24, "", blue, song16, centred, "标签11"},
    {K::Label, "标签12", input, 288, 68, 56, 16, "电源单价:", black},
    {K::Edit, "电源单价", input, 362, 64, 64, 24, "", blue, song16, centred, "标签12"},
    {K::Label, "标签7", input, 138, 102, 64, 16, "单元板单价:", black},
    {K::Edit, "板单价", input, 209, 98, 64, 24, "", blue, song16, centred, "标签7"},
    {K::Label, "标签13", input, 288, 94, 56, 24, "边框单价:", black},
    {K::Edit, "边框单价", input, 362, 96, 64, 24, "", blue, song16, centred, "标签13"},
    {K::Label, "标签2", input, 19, 131, 406, 8, separator, orange, {}, dashed},
    {K::Label, "标签24", input, 22, 144, 143, 24, "C、其它成本费用(元)：", blue, song14},
    {K::Label, "标签31", input, 165, 149, 32, 16, "龙骨、", black},
    {K::Label, "标签30", input, 197, 149, 144, 16, "燕尾丝、角铁等固定机构", black},
    {K::Edit, "其它费用", input, 362, 144, 64, 24, "", black, song16, centred, "标签24"},
    {K::Label, "标签32", input, 19, 175, 406, 8, separator, orange, {}, dashed},
    {K::Label, "标签25", input, 22, 189, 127, 16, "D、整屏给客户报价:", blue, song14},
    {K::Edit, "报价", input, 210, 189, 64, 24, "", navy, song16_bold, centred, "标签25"},
    {K::Label, "标签26", input, 278, 193, 80, 16, "元/平方米", red, song16},

    // Results group.
    {K::GroupBox, "分组框1", nullptr, 455, 4, 448, 436, "电子屏计算结果", blue, song14_bold},
    {K::Label, "标签5", results, 8, 25, 88, 16, "单元板长(块)", black},
    {K::Edit, "板长", results, 88, 21, 64, 24, "", black, {}, plain, "标签5"},
    {K::Label, "标签9", results, 160, 25, 64, 16, "整屏长(米)", black},
    {K::Edit, "整屏长", results, 226, 19, 64, 24, "", black, {}, plain, "标签9"},
    {K::Label, "标签4", results, 300, 25, 64, 16, "电源(块数)", red},
    {K::Edit, "电源块数", results, 368, 18, 64, 24, "", black, {}, plain, "标签4"},
    {K::Label, "标签6", results, 8, 54, 72, 24, "单元板高(块)", black},
    {K::Edit, "板高", results, 88, 51, 64, 24, "", black, {}, plain, "标签6"},
    {K::Label, "标签10", results, 160, 53, 64, 24, "整屏高(米)", black},
    {K::Edit, "整屏高", results, 226, 51, 64, 24, "", black, {}, plain, "标签10"},
    {K::Label, "标签14", results, 300, 58, 64, 16, "单元板(张)", green},
    {K::Edit, "单元板", results, 367, 51, 64, 24, "", black, {}, plain, "标签14"},
    {K::Label, "标签15", results, 16, 91, 64, 16, "边框长(米)", black},
    {K::Edit, "边框长", results, 88, 86, 64, 24, "", black, {}, plain, "标签15"},
    {K::Label, "标签16", results, 158, 87, 64, 24, "边框高(米)", black},
    {K::Edit, "边框高", results, 225, 86, 64, 24, "", black, {}, plain, "标签16"},
    {K::Label, "标签8", results, 300, 93, 64, 19, "面积(平方)", blue},
    {K::Edit, "整屏面积", results, 367, 86, 64, 24, "", black, {}, plain, "标签8"},
    {K::Label, "标签18", results, 8, 120, 72, 24, "成本约(元):", red, song12_bold},
    {K::Edit, "成本", results, 88, 119, 64, 24, "", red, song14, plain, "标签18"},
    // Window controls inside the group's area, created after it so they draw above it.
    {K::Label, "标签27", nullptr, 744, 121, 80, 24, "工程总价(元):", red, song12_bold},
    {K::Edit, "总价", results, 368, 118, 64, 24, "", black, {}, plain, "标签27"},
    {K::Label, "标签29", results, 8, 156, 296, 16,
     "由于各厂家板材用料各有差异，以上计算结果仅供参考。", black},
    {K::Button, calculator_button, nullptr, 759, 184, 136, 32, "调用系统计算器\r\n"},
    {K::Label, "标签17", results, 7, 192, 272, 16, "↓请选择您所用单元板类型及边框类型↓", blue,
     song14_bold},
    {K::Timer, scroll_timer.data(), results, 336, 148, 32, 24, ""},
    {K::Timer, hover_timer.data(), results, 376, 148, 40, 24, ""},

}};

// Where each preset's button stands, in creation order: three columns by frame profile, five
// rows by board type. What it is called and what it computes are the preset table's.
struct PresetPlace
{
    // The preset's button name: it ties this place to its entry in board_preset_table and to the
    // button's caption.
    const char *button;
    // Relative to the results group, which contains every preset button.
    int left, top;
    // Only the first button of the first and third rows sets a font; the others keep the default.
    StoredFont font = {};
};
// Listed row by row, three to a row; hand_rows relies on this when it takes entries 3r to 3r+2 as
// row r. The names do not run in number order: in the third row, 按钮3 stands in the middle and 按钮2
// on the right.
constexpr PresetPlace preset_places[] = {
    {"按钮14", 8, 220, song12}, {"按钮15", 160, 220}, {"按钮16", 304, 220},
    {"按钮11", 8, 262},         {"按钮12", 160, 262}, {"按钮13", 304, 262},
    {"按钮1", 8, 306, song12},  {"按钮3", 160, 306},  {"按钮2", 304, 305},
    {"按钮4", 8, 347},          {"按钮5", 160, 347},  {"按钮6", 304, 347},
    {"按钮7", 8, 391},          {"按钮8", 160, 390},  {"按钮9", 304, 389},
};

// Every preset button is 136 by 32 inside the results group, and its caption comes from
// preset_caption, not from this table.
constexpr ControlRow preset_button(const PresetPlace &p)
{
    return {Kind::Button,   p.button, results, p.left, p.top, 136, 32, preset_caption(p.button),
            default_colour, p.font};
}
// The check runs one way: each preset in board_preset_table must find a place here, so no preset
// is left without a button.
static_assert(std::all_of(board_preset_table.begin(), board_preset_table.end(),
                          [](const BoardPreset &preset) {
                              return std::any_of(
                                  std::begin(preset_places), std::end(preset_places),
                                  [&](const PresetPlace &p) { return preset.button == p.button; });
                          }),
              "every preset has its button");

// Bottom of the window: the link bar, placed and filled when the window is created.
constexpr ControlRow link_bar_row
    = {K::Hypertext, link_bar.data(), nullptr, 487, 448, 33, 16, "", default_colour, {}, scrolling};

// Every control, in creation order (later ones draw above): the fixed rows, the preset
// buttons, the link bar.
constexpr std::array<ControlRow, 71> controls = [] {
    // Filled in creation order, so later controls draw above earlier ones; the link bar comes last
    // of all.
    std::array<ControlRow, 71> all{};
    std::size_t i = 0;
    for (const ControlRow &row : fixed_rows)
        all[i++] = row;
    for (const PresetPlace &p : preset_places)
        all[i++] = preset_button(p);
    all[i++] = link_bar_row;
    return all;
}();
// Guards the written 71. With fewer sources, the tail would stay value-initialised. With more, the
// writes would run past the end and compile-time evaluation would fail.
static_assert(fixed_rows.size() + std::size(preset_places) + 1 == controls.size());

// The tab order is not the creation order: it crosses both groups, going from 按钮3 to 板长 and
// putting 整屏面积 before 整屏长. move_focus walks it and then the front-end's surrounding controls.
// Adding an edit box, button or hypertext view means adding its name here and raising 37, or the
// checks below fail.
constexpr std::array<const char *, 37> tabs = {"按钮1",
                                               "按钮2",
                                               "按钮3",
                                               "板长",
                                               "板高",
                                               "整屏面积",
                                               "整屏长",
                                               "整屏高",
                                               "按钮4",
                                               "按钮5",
                                               "按钮6",
                                               "按钮7",
                                               "按钮8",
                                               "按钮9",
                                               "电源块数",
                                               "长",
                                               "高",
                                               "板单价",
                                               "控制卡",
                                               "电源单价",
                                               "边框单价",
                                               "单元板",
                                               "边框长",
                                               "边框高",
                                               "成本",
                                               calculator_button,
                                               "按钮11",
                                               "按钮12",
                                               "按钮13",
                                               "报价",
                                               "按钮14",
                                               "按钮15",
                                               "按钮16",
                                               "总价",
                                               link_bar.data(),
                                               "其它费用",
                                               notes_view};

// A fixed-size table with a row left out would hold a value-initialised row in its place,
// silently: each is checked whole when it is compiled.
constexpr const ControlRow *row_named(std::string_view name)
{
    // The null test comes first: a padded row has a null name, and building a string_view from it
    // would stop compile-time evaluation.
    for (const ControlRow &row : controls)
        if (row.name && row.name == name)
            return &row;
    // Unknown names give nullptr, which each check below treats as a failure.
    return nullptr;
}
// Rejects any padded row; the later checks read every name as a string and rely on this.
static_assert(std::all_of(std::begin(controls), std::end(controls),
                          [](const ControlRow &row) { return row.name; }));
static_assert(
    [] {
        // Each name is compared only with the ones before it, so every pair is tested once.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                if (std::string_view(controls[i].name) == controls[j].name)
                    return false;
            // A container is a group box made before the controls it holds.
            if (controls[i].container) {
                // For example, 标签21 at index 3 names 分组框2 at index 1 and passes; rows with no
                // container skip this test.
                const ControlRow *box = row_named(controls[i].container);
                // Both pointers are into controls, so box >= &controls[i] means the box's row
                // comes at or after this one, which would break the rule that a box is created
                // before what it holds.
                if (!box || box >= &controls[i] || box->kind != Kind::GroupBox)
                    return false;
            }
        }
        return true;
    }(),
    "each control is named once, inside a group box made before it");
// Only edit boxes, buttons and hypertext views count as focusable here.
static_assert(std::all_of(std::begin(tabs), std::end(tabs),
                          [](const char *name) {
                              const ControlRow *row = row_named(name);
                              return row
                                     && (row->kind == Kind::Edit || row->kind == Kind::Button
                                         || row->kind == Kind::Hypertext);
                          }),
              "a tab stop is a control that takes the focus");
// A repeated entry would make Tab visit a control twice in one round.
static_assert(
    [] {
        for (std::size_t i = 0; i < tabs.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (std::string_view(tabs[i]) == tabs[j])
                    return false;
        return true;
    }(),
    "a control stands in the tab order once");
// Together with the two checks above, the tab order holds exactly the focusable controls, each one
// once.
static_assert(std::all_of(std::begin(controls), std::end(controls),
                          [](const ControlRow &row) {
                              return (row.kind != Kind::Edit && row.kind != Kind::Button
                                      && row.kind != Kind::Hypertext)
                                     || std::find_if(std::begin(tabs), std::end(tabs),
                                                     [&](const char *name) {
                                                         return std::string_view(name) == row.name;
                                                     })
                                            != std::end(tabs);
                          }),
              "every control that takes the focus is a tab stop");

// Banner, inputs, presets, results, notes, link bar: the order a quote is made in on a phone.
constexpr HandRow rows_before_presets[] = {
    {{banner_picture}},
    {{"分组框2"}},
    {{"标签21"}},
    {{"标签1", "长"}},
    {{"标签3", "高"}},
    {{"标签23"}},
    {{"标签11", "控制卡"}},
    {{"标签12", "电源单价"}},
    {{"标签7", "板单价"}},
    {{"标签13", "边框单价"}},
    {{"标签24", "其它费用"}},
    {{"标签31", "标签30"}},
    {{"标签25", "报价", "标签26"}},
    {{"标签17"}},
};
// Follows the preset rows; hand_summary_row counts on this table beginning with the results group.
constexpr HandRow rows_after_presets[] = {
    {{"分组框1"}},
    {{"标签5", "板长"}},
    {{"标签6", "板高"}},
    {{"标签9", "整屏长"}},
    {{"标签10", "整屏高"}},
    {{"标签8", "整屏面积"}},
    {{"标签4", "电源块数"}},
    {{"标签14", "单元板"}},
    {{"标签15", "边框长"}},
    {{"标签16", "边框高"}},
    {{"标签18", "成本"}},
    {{"标签27", "总价"}},
    {{"标签29"}},
    {{notes_view}},
    {{link_bar.data()}},
};
// The presets in the window's own rows of three, in the same order: a seller finds each
// where the desktop shows it.
constexpr std::size_t preset_rows = std::size(preset_places) / 3;
// Keeps the division above exact, so no preset button is dropped: 15 places give 5 rows.
static_assert(std::size(preset_places) % 3 == 0);
// Built the same way as controls: the rows before the presets, the presets three to a row, then
// the rows after them.
constexpr auto hand_rows = [] {
    std::array<HandRow,
               std::size(rows_before_presets) + preset_rows + std::size(rows_after_presets)>
        all{};
    std::size_t i = 0;
    for (const HandRow &row : rows_before_presets)
        all[i++] = row;
    // Row r takes places 3r, 3r+1 and 3r+2, so r = 0 gives 按钮14, 按钮15 and 按钮16.
    for (std::size_t r = 0; r < preset_rows; ++r)
        all[i++] = {{preset_places[3 * r].button, preset_places[3 * r + 1].button,
                     preset_places[3 * r + 2].button}};
    for (const HandRow &row : rows_after_presets)
        all[i++] = row;
    return all;
}();
// A hand row must start with a name; its later slots may be null where the row holds fewer
// controls, and any name given must be in the control table.
static_assert(std::all_of(std::begin(hand_rows), std::end(hand_rows), [](const HandRow &row) {
    return row.controls[0]
           && std::all_of(std::begin(row.controls), std::end(row.controls),
                          [](const char *name) { return !name || row_named(name); });
}));

} // namespace

std::span<const HandRow> hand_layout()
{
    return hand_rows;
}

// The index of the first row after the presets, the results group: 14 rows before them plus 5
// preset rows give 19.
std::size_t hand_summary_row()
{
    return std::size(rows_before_presets) + preset_rows;
}

// A view over a static array, valid for the whole run.
std::span<const ControlRow> window_layout()
{
    return controls;
}

// Unlike row_named, this does not test for null names: the compile-time checks ensure there are
// none.
const ControlRow *find_control(std::string_view name)
{
    for (const ControlRow &row : controls)
        if (name == row.name)
            return &row;
    return nullptr;
}

std::span<const char *const> tab_order()
{
    return tabs;
}

// Gives the notes, whose array is internal to this file, a name other files can link to.
const char *const usage_notes = notes;

} // namespace parvelo
