#include "json.h"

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

// What a file holds, read back as written: a number keeps its digits, a string its
// characters, whatever escapes wrote them.
TEST(ReadJson, ReadsWhatIsOneValue)
{
    const std::optional<JsonValue> read = read_json(
        R"( {"a": [1, -2.50, 3e+2, true, false, null], "b": "x\"\\\/\n\u5c4f\ud83d\ude00", "c": {}} )");
    ASSERT_TRUE(read);
    const JsonValue *a = read->member("a");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->items.size(), 6u);
    EXPECT_EQ(a->items[1].text, "-2.50");
    EXPECT_EQ(a->items[2].text, "3e+2");
    EXPECT_TRUE(a->items[3].flag);
    EXPECT_EQ(a->items[5].kind, JsonValue::Kind::Null);
    EXPECT_EQ(read->member("b")->text, "x\"\\/\n屏😀");
    EXPECT_EQ(read->member("c")->kind, JsonValue::Kind::Object);
    EXPECT_EQ(read->member("d"), nullptr);
}

TEST(ReadJson, NothingForWhatIsNot)
{
    const char *const cases[] = {
        "",
        "{",
        "{\"a\":1,}",
        "[1 2]",
        "{\"a\" 1}",
        "{a:1}",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "+1",
        "\"a",
        "\"\\x\"",
        "\"\\ud800\"", // half a pair
        "\"\\udc00\"",
        "\"\x01\"",                              // a control character unescaped
        "\"\xff\"",                              // not UTF-8
        "\"\xc0\xaf\"",                          // an overlong form
        "\"\xed\xa0\x80\"",                      // a surrogate written out
        "\"\xf4\x90\x80\x80\"",                  // past U+10FFFF
        "[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]", // deeper than sixteen
        "{} {}",
        "nul",
        "truex",
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_json(text));
    }
}

} // namespace
