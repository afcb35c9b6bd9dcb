/*
 * Checks the text that the web front end generates: the page description its script reads, the
 * quote and seller-view JSON, the board library JSON, the HTML and CSS escaping helpers, the
 * hypertext markup, and the page's markup and style. Most checks compare exact strings or look for
 * fragments. A change in field order, spacing or escaping in any of these generators therefore
 * fails here.
 */
#include "layout.h"
#include "page_description.h"
#include "page_markup.h"

#include <gtest/gtest.h>

using namespace parvelo;

namespace {

TEST(PageDescription, SaysWhatThePagesScriptReads)
{
    const std::string page = page_description();
    // Adjacent raw literals with no comma between them join into one fragment. Each fragment is
    // searched anywhere in the page, so fragments are not checked against one another's order.
    for (const char *part : {
             R"({"title":"Tolvenar Parvelo V2010.05.29","controls":["图片框1","分组框2",)",
             R"("按钮10",)",
             R"(],"bar":"简单超文本框1",)"
             R"q("windowScreen":"(min-width: 920px) and (pointer: fine), )q"
             R"q((min-width: 920px) and (pointer: none)",)q"
             R"q("handScreen":"(max-width: 919.98px), (pointer: coarse)",)q"
             R"("tabs":["按钮1","按钮2",)",
             R"(,"around":["boards","summary-share","share","copy","records","forget"],)"
             R"("quote":[{"name":"boards","group":"boards","text":"更多单元板"},)"
             R"({"name":"summary-share","group":"summary","text":"分享报价"},)",
             R"({"name":"q-company","group":"mine","text":"公司"},)",
             R"({"name":"record-open","group":"row","text":"打开"},)",
             R"("dialogs":["","quote","records-dialog"],"keys":["Escape","Enter","Tab",)"
             R"("Left","Right","Up","Down","Space","Other"],)",
             R"("fields":[{"key":"长","label":"屏长","unit":"米","kind":"input","price":false},)",
             R"({"key":"报价","label":"整屏报价","unit":"元/平方米","kind":"input","price":true},)",
             R"({"key":"总价","label":"工程总价","unit":"元","kind":"result","price":false}],)"
             R"("headline":["成本","总价"],"kept":{"price":24,"header":100},)"
             R"("files":{"table":"报价记录.csv","backup":"报价备份.txt"},)"
             R"("boardFields":["name","width","height","allowance","across","down","pitch",)"
             R"("power","weight","per-supply","per-card","card-pixels","price"],)"
             R"("texts":{"copied":"已复制，可粘贴到聊天中",)",
             R"("optional":"选填","presetFacts":"（用于预设按钮）",)",
         }) {
        SCOPED_TRACE(part);
        EXPECT_NE(page.find(part), std::string::npos);
    }
    // Timers have no element to find.
    EXPECT_EQ(page.find("时钟1"), std::string::npos);
}

// What the page draws a customer's quote from: every line's role, and texts that stay text.
TEST(DocumentJson, RolesAndEscapedTexts)
{
    const QuoteLine lines[] = {
        {LineRole::Title, "", "报价单"},
        {LineRole::Detail, "日期", "2026-12-14"},
        {LineRole::Line, "a\"b", "</script><b>"},
        {LineRole::Total, "工程总价", "29280 元"},
        {LineRole::TotalInWords, "大写", "人民币贰万玖仟贰佰捌拾元整"},
        {LineRole::Note, "税费", "含税"},
    };
    EXPECT_EQ(document_json(lines),
              R"([{"role":"title","label":"","value":"报价单"},)"
              R"({"role":"detail","label":"日期","value":"2026-12-14"},)"
              R"({"role":"line","label":"a\"b","value":"\u003c/script>\u003cb>"},)"
              R"({"role":"total","label":"工程总价","value":"29280 元"},)"
              R"({"role":"words","label":"大写","value":"人民币贰万玖仟贰佰捌拾元整"},)"
              R"({"role":"note","label":"税费","value":"含税"}])");
    // An empty list gives an empty array, not an empty string.
    EXPECT_EQ(document_json({}), "[]");
    QuoteDesk::SellerView view;
    view.state = QuoteDesk::State::Current;
    view.margin = "-3474.4";
    view.below_cost = true;
    view.line = "a\"b";
    view.configuration = {{"分辨率", "1920 × 960", true}, {"电源", "</script>", false}};
    // Fields left unset in the view, warning and why, come out as empty strings, and below_cost is
    // written under the key "below".
    EXPECT_EQ(
        seller_view_json(view),
        R"({"state":"current","margin":"-3474.4","below":true,"warning":"","line":"a\"b",)"
        R"("why":"","configuration":[{"label":"分辨率","value":"1920 × 960","customer":true},)"
        R"({"label":"电源","value":"\u003c/script>","customer":false}]})");
}

// The types for the page's buttons and form, and a type refused field by field.
TEST(BoardsJson, TheTypesAndWhatIsRefused)
{
    BoardLibrary library;
    // The test requires an empty return from take_company_list for this list before it goes on.
    ASSERT_EQ(library.take_company_list(
                  R"({"format":"parvelo-boards","version":1,"boards":[)"
                  R"({"name":"公司 \"a\"","width":320,"height":160,"allowance":0}]})"),
              "");
    ASSERT_TRUE(
        library.keep({{"name", "b"}, {"width", "320"}, {"height", "160"}, {"allowance", "80"}})
            .type);
    // Company boards are listed by name only; an own board lists every board field, and those
    // never filled are empty except per-supply, which shows 8.
    EXPECT_EQ(boards_json(library),
              R"({"company":["公司 \"a\""],"own":[{"name":"b","preset":false,)"
              R"("texts":{"name":"b","width":"320",)"
              R"("height":"160","allowance":"80","across":"","down":"","pitch":"","power":"",)"
              R"("weight":"","per-supply":"8","per-card":"","card-pixels":"","price":""}}]})");
    EXPECT_EQ(boards_json({}), R"({"company":[],"own":[]})");
    // The facts of a preset's board are marked, and are no company button.
    BoardLibrary facts;
    ASSERT_EQ(facts.take_company_list(R"({"format":"parvelo-boards","version":1,"boards":[)"
                                      R"({"name":"P16","width":256,"height":128,"allowance":0}]})"),
              "");
    ASSERT_TRUE(
        facts.keep({{"name", "P10"}, {"width", "320"}, {"height", "160"}, {"allowance", "0"}})
            .type);
    const std::string marked = boards_json(facts);
    // The expected prefix is 14 + 7 + 14 + 14 = 49 bytes long, which is why the substring is 49.
    // The company list is empty even though P16 was taken.
    EXPECT_EQ(marked.substr(0, 49), R"({"company":[],"own":[{"name":"P10","preset":true,)");
    // Each failing field gets its own error, in the order width, height, allowance; name "c"
    // passes.
    EXPECT_EQ(board_kept_json(read_board_type({{"name", "c"}, {"width", "x"}})),
              R"({"kept":false,"errors":[{"field":"width","message":"宽（毫米）须为整数"},)"
              R"({"field":"height","message":"请填写高（毫米）"},)"
              R"({"field":"allowance","message":"请填写边框余量（毫米）"}]})");
    EXPECT_EQ(board_kept_json(library.keep(
                  {{"name", "c"}, {"width", "320"}, {"height", "160"}, {"allowance", "0"}})),
              R"({"kept":true,"errors":[]})");
}

TEST(HtmlText, EscapesWhatMarkupReadsAndKeepsUtf8)
{
    struct Case
    {
        const char *text, *html;
    };
    const Case cases[] = {
        {"", ""},
        {"屏长(米):", "屏长(米):"},
        {R"(<a href="x">&amp;</a>)", "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;"},
        {"it's", "it's"}, // attributes are always in double quotes
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(html_text(c.text), c.html);
    }
}

TEST(CssString, QuotedWithWhatCouldEndItByItsCode)
{
    struct Case
    {
        const char *text, *css;
    };
    // A character is escaped as a backslash, its hex code and a space. The space ends the escape,
    // so "a\22 b" keeps "b" from being read as another hex digit, which would give \22b.
    const Case cases[] = {
        {"", R"("")"},
        {"按钮10", R"("按钮10")"},
        {R"(a"b\c)", R"("a\22 b\5c c")"},
        {"</style>", R"("\3c /style>")"},
        {"a\nb\x01", R"("a\a b\1 ")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(css_string(c.text), c.css);
    }
}

TEST(HypertextMarkup, LinesRunsAndWhichLinksOpen)
{
    struct Case
    {
        const char *content, *html;
    };
    const Case cases[] = {
        {"", R"(<div class="line"></div>)"}, // one empty line
        {"a\r\n\r\nb", R"(<div class="line"><span>a</span></div><div class="line"></div>)"
                       R"(<div class="line"><span>b</span></div>)"},
        {"  <a href= HTTP://X.example/ >官方主页</a>  <a href=>空</a>",
         R"(<div class="line"><span>  </span><a class="link opens" data-link="0" role="link">)"
         R"(官方主页</a><span>  </span><a class="link" data-link="1" role="link">空</a></div>)"},
        // What the core reads as text stays text in the page.
        {"<b>&amp;</b><script>x</script>",
         R"(<div class="line"><span>&lt;b&gt;&amp;amp;&lt;/b&gt;&lt;script&gt;x&lt;/script&gt;)"
         R"(</span></div>)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(hypertext_markup(parse_hypertext(c.content)), c.html);
    }
}

// How often `part` occurs in `text`.
int count(const std::string &text, const std::string &part)
{
    int n = 0;
    // The search restarts one byte after each match, so overlapping matches count: count("aaa",
    // "aa") is 2.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(PageMarkup, EveryControlOnceInTheHandsOrderPlacedInTheClientArea)
{
    const PageMarkup page = page_markup();
    for (const ControlRow &row : window_layout()) {
        SCOPED_TRACE(row.name);
        const std::string id = std::string("id=\"c-") + row.name + '"';
        const std::string placed = std::string("[data-control=\"") + row.name + "\"]{";
        // Each control except a timer has exactly one element id and one style rule.
        EXPECT_EQ(count(page.body, id), row.kind == Kind::Timer ? 0 : 1);
        EXPECT_EQ(count(page.style, placed), row.kind == Kind::Timer ? 0 : 1);
    }
    // A missing part fails the test and returns npos, so any ordering check that uses it fails as
    // well.
    const auto at = [&](const std::string &part) {
        const auto found = page.body.find(part);
        EXPECT_NE(found, std::string::npos) << part;
        return found;
    };
    for (const char *part : {
             // The hand reads a label, then what it names, with its keypad's next step.
             R"(<label id="c-标签1" data-control="标签1" class="control label plain" for="c-长">)"
             R"(屏长(米):</label><input id="c-长" data-control="长" class="control edit centred" )"
             R"(aria-label="屏长(米):" type="text" inputmode="decimal" autocomplete="off" )"
             R"(spellcheck="false" enterkeyhint="next">)",
             R"(enterkeyhint="done">)",
             R"(<output id="o-总价" data-control="总价" class="control result" )"
             R"(aria-label="工程总价(元):"></output>)",
             R"(<output class="value" id="h-总价" aria-label="工程总价"></output>)",
             R"(<div id="desk">)",
             R"(<canvas width="440" height="77"></canvas>)",
         })
        at(part);
    // The window's last field is done; so is the quote's last box, in its dialog, and the
    // board form's last.
    const std::size_t tools = at(R"(<div id="tools">)");
    const std::size_t board_form = at(R"(<dialog id="boards-dialog")");
    // The body is split into three parts at the tools and the board dialog; each part must hold
    // exactly one enterkeyhint="done".
    EXPECT_EQ(count(page.body.substr(0, tools), R"(enterkeyhint="done")"), 1);
    EXPECT_EQ(count(page.body.substr(tools, board_form - tools), R"(enterkeyhint="done")"), 1);
    EXPECT_EQ(count(page.body.substr(board_form), R"(enterkeyhint="done")"), 1);
    EXPECT_LT(at(R"(<input id="b-name" name="name")"), at(R"(<input id="b-price" name="price")"));
    at(R"(placeholder="8">)"); // boards a supply feeds, unless set
    EXPECT_LT(tools, at(R"(<input id="q-days" maxlength="3" type="text" inputmode="numeric" )"
                        R"(placeholder="15" enterkeyhint="done" autocomplete="off">)"));
    // What the page may not be able to do is hidden until the browser says it can.
    at(R"(<button id="quote-send" type="button" data-quote-row="quote-send" hidden>发送</button>)");
    // The board types' buttons come after the last preset, then the figures, then the
    // configuration, all before the results' heading.
    EXPECT_LT(at(R"(id="c-按钮9")"), at(R"(<div id="boards")"));
    EXPECT_LT(at(R"(<div id="boards")"), at(R"(id="summary")"));
    EXPECT_LT(at(R"(id="summary")"), at(R"(<section id="configuration")"));
    EXPECT_LT(at(R"(<section id="configuration")"), at(R"(id="c-分组框1")"));
    EXPECT_LT(at(R"(id="summary")"), at(R"(id="c-分组框1")"));
    // Results' edit boxes are the desktop's; the hand reads their outputs.
    EXPECT_LT(at(R"(id="desk")"), at(R"(id="c-总价")"));
    // A control in a group box is placed by the group's corner and its own.
    EXPECT_NE(page.style.find(R"([data-control="长"]{--colour:#ff0000;--font-size:16px;)"
                              R"(--font-rem:calc(16rem / 16);--left:215px;--top:122px;)"),
              std::string::npos);
}

} // namespace
