/*
 * Keeps the shipped link list as a fixed table of label and target pairs. shipped_link_list joins
 * each pair with link_separator and ends it with line_separator, giving the text that
 * build_link_bar reads.
 */
#include "links.h"

#include "link_bar.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace parvelo {

namespace {

struct LinkLine
{
    std::string_view label;
    std::string_view target;
};

// Blanks are part of the data: they pad the labels and lead some targets.
constexpr std::array<LinkLine, 8> links = {{
    {"官方主页", "http://www.tolvenar.example/"},
    {"下载新版本", "http://www.tolvenar.example/download/parvelo.htm "},
    {"论坛反馈", "http://bbs.tolvenar.example/thread-2010-1-1.html"},
    {"淘宝旺旺咨询", "http://im.shop.example/msg.aw?v=2&uid=tolvenar&site=shop&s=1"},
    {"QQ客服在线  ", " tencent://message/?uin=800012345&Site=tolvenar.example&Menu=yes"},
    {"QQ技术支持  ", " tencent://message/?uin=800067890&Site=tolvenar.example&Menu=yes"},
    {"性价比第一的控制卡 ", " http://item.market.example/item.htm?id=52010529"},
    {"常用控制卡软件下载 ", "http://www.tolvenar.example/software/"},
}};
// An empty target would give "label··\r\n", which splits into one part and would be silently
// dropped from the bar. This assertion refuses such a line at compile time.
static_assert(std::none_of(std::begin(links), std::end(links),
                           [](const LinkLine &l) { return l.target.empty(); }),
              "every line of the link list written");

} // namespace

std::string shipped_link_list()
{
    std::string list;
    for (const LinkLine &link : links)
        list.append(link.label).append(link_separator).append(link.target).append(line_separator);
    return list;
}

} // namespace parvelo
