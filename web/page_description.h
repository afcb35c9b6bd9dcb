#pragma once

#include "capabilities.h"
#include "quote.h"
#include "quote_controls.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace parvelo {

// What a web page can do: the browser's window is not the page's to close or move; no
// program can be started from it; it keeps texts on the device,
// prints and reads a file picked; whether the system takes a picture to send, the browser
// says once the page runs. The quote's tools stand around the window.
inline constexpr Capabilities page_capabilities = {.closes_window = false,
                                                   .moves_window = false,
                                                   .starts_programs = false,
                                                   .keeps_data = true,
                                                   .prints = true,
                                                   .reads_files = true,
                                                   .around_window = quote_tools};

// What the page says around the window, for handing a quote over and keeping prices, by
// the name the page knows each by; its controls' own texts are the quote's table's.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 19> page_texts{{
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
}};

// What the page's script needs beside the window's elements, as JSON: the title, the
// controls by name, the link bar, the keys by name, the engine's fields, the headline
// figures and the page's own texts; the tab order, which the page's suites follow, and the
// tools it goes on to; the quote's controls and dialogs. The build writes it into the page.
std::string page_description();

// `text` as a JSON string, quotes included; safe inside an HTML element's text, too.
std::string json_string(std::string_view text);

// A customer's quote for the page to draw, line by line:
// [{"role":"total","label":"工程总价","value":"29280 元"},…].
std::string document_json(std::span<const QuoteLine> document);

// The seller's margin: {"text":"16045.6","below":false}.
std::string margin_json(const Margin &margin);

} // namespace parvelo
