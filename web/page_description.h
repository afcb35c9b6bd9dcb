#pragma once

#include "capabilities.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace parvelo {

// What a web page can do: no program can be started from it.
inline constexpr Capabilities page_capabilities = {.starts_programs = false};

// What the page says around the window, for handing a quote over and keeping prices, by
// the name the page knows each by.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 9> page_texts{{
    {"share", "分享报价"},
    {"copy", "复制文字"},
    {"forget", "清除价格"},
    {"send", "发送"},
    {"close", "关闭"},
    {"copied", "已复制，可粘贴到聊天中"},
    {"keep", "长按图片可保存或转发"},
    {"first", "先点一种单元板和边框，再分享报价"},
    {"forgotten", "已清除记在本机的价格"},
}};

// What the page's script needs beside the window's elements, as JSON: the title, the
// controls by name, the link bar, the keys by name, the engine's fields, the headline
// figures and the page's own texts; and the tab order, which the page's suites follow. The
// build writes it into the page.
std::string page_description();

// `text` as a JSON string, quotes included; safe inside an HTML element's text, too.
std::string json_string(std::string_view text);

} // namespace parvelo
