#pragma once

#include "capabilities.h"
#include "quote.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace parvelo {

// The page's own buttons around the window, by their elements' names: hand the quote over,
// the kept quotes, forget the prices. The tab order goes on to them after the window's.
inline constexpr std::array<std::string_view, 4> page_tools{"share", "copy", "records", "forget"};

// What a web page can do: no program can be started from it; its tools stand around the
// window.
inline constexpr Capabilities page_capabilities
    = {.starts_programs = false, .around_window = page_tools};

// What the page says around the window, for handing a quote over and keeping prices, by
// the name the page knows each by.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 41> page_texts{{
    {"share", "分享报价"},
    {"copy", "复制文字"},
    {"forget", "清除价格"},
    {"send", "发送"},
    {"close", "关闭"},
    {"copied", "已复制，可粘贴到聊天中"},
    {"keep", "长按图片可保存或转发"},
    {"first", "先点一种单元板和边框，再分享报价"},
    {"stale", "输入已改动，请再点一次单元板和边框"},
    {"margin", "毛利"},
    {"below", "报价低于成本"},
    {"select", "无法自动复制：文字已选中，请长按复制"},
    {"calculator", "打开计算器"},
    {"received", "客户报价单"},
    {"print", "打印"},
    {"customer", "客户"},
    {"remarks", "备注"},
    {"mine", "我的信息（记在本机）"},
    {"company", "公司"},
    {"contact", "联系人"},
    {"phone", "电话"},
    {"days", "有效期（天）"},
    {"tax", "税费"},
    {"taxUnsaid", "不注明"},
    {"taxIncluded", "含税"},
    {"taxExcluded", "不含税"},
    {"records", "报价记录"},
    {"open", "打开"},
    {"again", "复制为新报价"},
    {"delete", "删除"},
    {"exportCsv", "导出表格"},
    {"exportBackup", "导出备份"},
    {"importBackup", "导入备份"},
    {"noRecords", "还没有报价记录：分享、复制或打印的报价会记在这里"},
    {"notKept", "本机不能保存报价记录，报价照常可用"},
    {"imported", "已导入报价："},
    {"tooLarge", "文件太大，不是报价记录文件，没有导入任何报价"},
    {"deleted", "已删除报价："},
    {"noCustomer", "（未填客户）"},
    {"yuan", "元"},
    {"forgotten", "已清除记在本机的价格"},
}};

// What the page's script needs beside the window's elements, as JSON: the title, the
// controls by name, the link bar, the keys by name, the engine's fields, the headline
// figures and the page's own texts; the tab order, which the page's suites follow, and the
// tools it goes on to. The
// build writes it into the page.
std::string page_description();

// `text` as a JSON string, quotes included; safe inside an HTML element's text, too.
std::string json_string(std::string_view text);

// A customer's quote for the page to draw, line by line:
// [{"role":"total","label":"工程总价","value":"29280 元"},…].
std::string document_json(std::span<const QuoteLine> document);

// The seller's margin: {"text":"16045.6","below":false}.
std::string margin_json(const Margin &margin);

} // namespace parvelo
