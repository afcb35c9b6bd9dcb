#include "page_description.h"

#include <gtest/gtest.h>

using namespace parvelo;

namespace {

TEST(JsonString, EscapesWhatJsonMustAndKeepsUtf8)
{
    struct Case
    {
        const char *text, *json;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"屏长(米):", R"("屏长(米):")"},
        {"调用系统计算器\r\n", R"("调用系统计算器\u000d\u000a")"},
        {R"(a "b" \c)", R"("a \"b\" \\c")"},
        {"</script>", R"("\u003c/script>")"},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(json_string(c.text), c.json);
    }
}

TEST(PageDescription, NamesControlsWithTheirCaptionsAndRows)
{
    const std::string page = page_description();
    for (
        const char *part : {
            R"("title":"Tolvenar Parvelo V2010.05.29","outer":[916,491],"frame":[3,19],)"
            R"("controls":[)",
            R"({"kind":"edit","name":"长","container":"分组框2","rect":[209,22,64,24],"text":"","colour":16711680,"font":[16,false],"look":"centred","namedBy":"标签1","said":"屏长(米):","shown":true})",
            R"({"kind":"label","name":"标签22","container":"分组框2","rect":[19,52,406,9])",
            R"("colour":16744448,"font":[12,false],"look":"separator","namedBy":null,"said":"","shown":true})",
            R"("name":"图片框1",)",
            R"("said":"LED电子屏预算工具","shown":true})",
            // A page can start no program: the calculator's button is not shown.
            R"("name":"按钮10",)",
            R"("said":"调用系统计算器","shown":false})",
            R"("tabs":["按钮1","按钮2",)",
            R"(["标签25","报价","标签26"])",
            R"(["简单超文本框1"]],)"
            R"("link":{"normal":{"colour":255,"underline":false},"hover":{"colour":255,"underline":true}},)"
            R"("keys":["Escape","Enter","Tab","Left","Right","Up","Down","Other"],)",
            R"("fields":[{"key":"长","label":"屏长","unit":"米","kind":"input","price":false},)",
            R"({"key":"报价","label":"整屏报价","unit":"元/平方米","kind":"input","price":true},)",
            R"({"key":"总价","label":"工程总价","unit":"元","kind":"result","price":false}],)"
            R"("headline":["成本","总价"],"texts":{"share":"分享报价",)",
            R"("forgotten":"已清除记在本机的价格"}})",
        }) {
        SCOPED_TRACE(part);
        EXPECT_NE(page.find(part), std::string::npos);
    }
}

TEST(HypertextDescription, LinesRunsAndWhichLinksOpen)
{
    struct Case
    {
        const char *content, *json;
    };
    const Case cases[] = {
        {"", R"({"lines":[[]],"opens":[]})"}, // one empty line
        {"a\r\n\r\nb", R"({"lines":[[["a",-1]],[],[["b",-1]]],"opens":[]})"},
        {"  <a href= HTTP://X.example/ >官方主页</a>  <a href=>空</a>",
         R"({"lines":[[["  ",-1],["官方主页",0],["  ",-1],["空",1]]],"opens":[true,false]})"},
        {"<b>&amp;</b>", R"({"lines":[[["\u003cb>&amp;\u003c/b>",-1]]],"opens":[]})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(hypertext_description(parse_hypertext(c.content)), c.json);
    }
}

} // namespace
