#pragma once

#include "capabilities.h"
#include "input.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace parvelo {

// Where a control of the quote's stands: the board types' buttons after the presets, under
// the phone's figures, among the tools around the window, on a received quote's page, in the
// quote's form, in 我的信息 (folded within the form), among the quote's buttons, in a row of
// 报价记录 (once for each quote listed), and among 报价记录's own buttons.
enum class QuoteGroup {
    Boards,
    Summary,
    Tools,
    Received,
    Form,
    Mine,
    QuoteActions,
    RecordRow,
    RecordsActions
};
// The dialogs, and what stands around the window outside them.
enum class QuotePlace { Around, Quote, Records };
// What a control is, which says what keys do on it. Buttons: a row of buttons, one stop of
// the order, the focus on one of them, which a key presses.
enum class QuoteKind { Button, Text, Phone, Number, Choice, Group, FilePick, TextBox, Buttons };
// What a front-end must be able to do for a control to be shown.
enum class QuoteNeed { Nothing, KeepsData, Prints, SharesFiles, ReadsFiles };

struct QuoteControl
{
    std::string_view name;
    QuoteGroup group;
    QuoteKind kind;
    // Its caption, which is also the name a screen reader says.
    std::string_view text;
    QuoteNeed need = QuoteNeed::Nothing;
    // A header text's part, whose longest the box takes.
    std::string_view part = {};
};

// Every control of the quote's, in the tab order of its place.
inline constexpr std::array<QuoteControl, 27> quote_controls{{
    {"boards", QuoteGroup::Boards, QuoteKind::Buttons, "更多单元板"},
    {"summary-share", QuoteGroup::Summary, QuoteKind::Button, "分享报价"},
    {"share", QuoteGroup::Tools, QuoteKind::Button, "分享报价"},
    {"copy", QuoteGroup::Tools, QuoteKind::Button, "复制文字"},
    {"records", QuoteGroup::Tools, QuoteKind::Button, "报价记录", QuoteNeed::KeepsData},
    {"forget", QuoteGroup::Tools, QuoteKind::Button, "清除价格", QuoteNeed::KeepsData},
    {"open-calculator", QuoteGroup::Received, QuoteKind::Button, "打开计算器"},
    {"q-customer", QuoteGroup::Form, QuoteKind::Text, "客户", QuoteNeed::Nothing, "customer"},
    {"q-remarks", QuoteGroup::Form, QuoteKind::Text, "备注", QuoteNeed::Nothing, "remarks"},
    {"mine", QuoteGroup::Form, QuoteKind::Group, "我的信息（记在本机）", QuoteNeed::KeepsData},
    {"q-company", QuoteGroup::Mine, QuoteKind::Text, "公司", QuoteNeed::KeepsData, "company"},
    {"q-contact", QuoteGroup::Mine, QuoteKind::Text, "联系人", QuoteNeed::KeepsData, "contact"},
    {"q-phone", QuoteGroup::Mine, QuoteKind::Phone, "电话", QuoteNeed::KeepsData, "phone"},
    {"q-days", QuoteGroup::Mine, QuoteKind::Number, "有效期（天）", QuoteNeed::KeepsData},
    {"q-tax", QuoteGroup::Mine, QuoteKind::Choice, "税费", QuoteNeed::KeepsData},
    {"quote-text", QuoteGroup::Form, QuoteKind::TextBox, "复制文字"},
    {"quote-send", QuoteGroup::QuoteActions, QuoteKind::Button, "发送", QuoteNeed::SharesFiles},
    {"quote-copy", QuoteGroup::QuoteActions, QuoteKind::Button, "复制文字"},
    {"quote-print", QuoteGroup::QuoteActions, QuoteKind::Button, "打印", QuoteNeed::Prints},
    {"quote-close", QuoteGroup::QuoteActions, QuoteKind::Button, "关闭"},
    {"record-open", QuoteGroup::RecordRow, QuoteKind::Button, "打开"},
    {"record-again", QuoteGroup::RecordRow, QuoteKind::Button, "复制为新报价"},
    {"record-delete", QuoteGroup::RecordRow, QuoteKind::Button, "删除"},
    {"export-csv", QuoteGroup::RecordsActions, QuoteKind::Button, "导出表格"},
    {"export-backup", QuoteGroup::RecordsActions, QuoteKind::Button, "导出备份"},
    {"import-file", QuoteGroup::RecordsActions, QuoteKind::FilePick, "导入备份",
     QuoteNeed::ReadsFiles},
    {"records-close", QuoteGroup::RecordsActions, QuoteKind::Button, "关闭"},
}};

// What the quote's tools say, by name: a front-end shows each as it is.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 43> quote_texts{{
    {"copied", "已复制，可粘贴到聊天中"},
    {"keep", "长按图片可保存或转发"},
    {"first", "先点一种单元板和边框，再分享报价"},
    {"stale", "输入已改动，请再点一次单元板和边框"},
    {"margin", "毛利"},
    {"below", "报价低于成本"},
    {"select", "无法自动复制：文字已选中，请长按复制"},
    {"received", "客户报价单"},
    {"taxUnsaid", "不注明"},
    {"taxIncluded", "含税"},
    {"taxExcluded", "不含税"},
    {"noRecords", "还没有报价记录：分享、复制或打印的报价会记在这里"},
    {"notKept", "本机不能保存报价记录，报价照常可用"},
    {"imported", "已导入报价："},
    {"tooLarge", "文件太大，不是报价记录文件，没有导入任何报价"},
    {"deleted", "已删除报价："},
    {"noCustomer", "（未填客户）"},
    {"yuan", "元"},
    {"forgotten", "已清除记在本机的价格"},
    {"companyBoards", "公司单元板"},
    {"ownBoards", "我的单元板"},
    {"addBoard", "添加单元板"},
    {"configuration", "参考配置"},
    {"boardSave", "保存"},
    {"boardNew", "新建"},
    {"boardEdit", "编辑"},
    {"boardDelete", "删除"},
    {"boardsExport", "导出单元板"},
    {"boardsImport", "导入单元板"},
    {"close", "关闭"},
    {"boardSaved", "已保存单元板："},
    {"boardDeleted", "已删除单元板："},
    {"boardsImported", "已导入单元板："},
    {"boardFix", "有填写不对的项，没有保存：请看标红的说明"},
    {"boardsNotKept", "本机不能保存单元板，关闭页面后会丢失"},
    {"boardsDamaged", "本机保存的单元板无法读取，原文已另存，没有覆盖"},
    {"boardsReplace", "本机已有同名单元板："},
    {"boardsReplaceHow", "点“确定”用文件里的替换，点“取消”保留本机的"},
    {"noOwnBoards", "还没有自己的单元板：填好下面各项，点“保存”"},
    {"companyNotRead", "公司单元板列表无法读取："},
    {"optional", "选填"},
    {"presetFacts", "（用于预设按钮）"},
    {"presetFactsHow",
     "名称和尺寸与预设单元板相同时（如 P10，320×160），填的像素、功率、重量用于它的预设按钮"},
}};

// One of them by name; a name the table lacks does not build.
consteval std::string_view quote_says(std::string_view name)
{
    for (const auto &[key, text] : quote_texts)
        if (key == name)
            return text;
    throw "no such text";
}

// The dialogs by their elements' names, by place.
inline constexpr std::array<std::string_view, 3> dialog_names{"", "quote", "records-dialog"};

constexpr QuotePlace place_of(QuoteGroup group)
{
    switch (group) {
    case QuoteGroup::Boards:
    case QuoteGroup::Summary:
    case QuoteGroup::Tools:
    case QuoteGroup::Received:
        return QuotePlace::Around;
    case QuoteGroup::Form:
    case QuoteGroup::Mine:
    case QuoteGroup::QuoteActions:
        return QuotePlace::Quote;
    case QuoteGroup::RecordRow:
    case QuoteGroup::RecordsActions:
        break;
    }
    return QuotePlace::Records;
}

constexpr bool is_tool(QuoteGroup group)
{
    return group == QuoteGroup::Boards || group == QuoteGroup::Summary
           || group == QuoteGroup::Tools;
}

// The tools, which the tab order goes on to after the window's controls.
inline constexpr auto quote_tools = [] {
    std::array<std::string_view, 6> tools{};
    std::size_t n = 0;
    for (const QuoteControl &row : quote_controls)
        if (is_tool(row.group))
            tools.at(n++) = row.name;
    return n == tools.size() ? tools : throw "the tools are six";
}();

const QuoteControl *find_quote_control(std::string_view name);

// Whether a front-end that can do what `can` says shows the control.
bool shows_quote_control(const QuoteControl &row, const Capabilities &can);

// A control of the quote's as a front-end names it: a row of the table, and for a row of
// 报价记录, which quote listed (from 0).
struct QuoteRef
{
    std::string name;
    int item = -1;
    bool operator==(const QuoteRef &) const = default;
};

// The quote's controls and dialogs as the core sees them, on a front-end that hands quotes
// over: verbs by control, named as in the table.
class QuoteHost
{
public:
    virtual ~QuoteHost() = default;
    // The quote's control that has the focus; an empty name when none has.
    virtual QuoteRef quote_focus() const = 0;
    // Whether it is shown and enabled at this moment (a folded 我的信息's are not).
    virtual bool can_focus_quote(const QuoteRef &control) const = 0;
    virtual void focus_quote(const QuoteRef &control) = 0;
    // How many quotes 报价记录 lists.
    virtual int quotes_listed() const = 0;
    virtual void close_dialog(QuotePlace dialog) = 0;
};

// What a key does where the focus is: the control's own, dealt with, or a press of the
// control, which the front-end gives as a click.
enum class KeyAnswer { Own, Done, Press };

// The quote's dialogs, which one is open and what opened it, and the keys around the window.
class QuoteDialogs
{
public:
    // A dialog shown, opened by `opener` (a tool), where the focus goes back when it closes.
    void opened(QuotePlace dialog, QuoteRef opener);
    // The open dialog closed, however it was: the focus back to what opened it.
    void closed(QuoteHost &host);
    std::optional<QuotePlace> open() const { return dialog; }

    // A key, whatever has the focus: in an open dialog, Tab and Shift+Tab go round its
    // controls, Escape closes it, Enter and Space press a button, and Enter in a text box goes
    // on to the next; on a tool, Enter and Space press it; the window's rules for the rest.
    KeyAnswer key(WindowHost &window, QuoteHost &host, KeyPress key, const Capabilities &can);

private:
    KeyAnswer dialog_key(QuoteHost &host, KeyPress key);

    std::optional<QuotePlace> dialog;
    QuoteRef opener;
};

} // namespace parvelo
