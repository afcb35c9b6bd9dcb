/*
 * Writes text as a JSON string literal, and reads JSON text into JsonValue trees with a
 * recursive-descent Reader. The Reader consumes its view from the front. Each read skips blanks,
 * picks the kind of value by its first character, and recurses one level deeper for array items
 * and object members. Numbers keep their written text, and strings are decoded to UTF-8. The whole
 * text must be a single value with only blanks around it.
 */
#include "json.h"

namespace parvelo {

std::string json_string(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || c == '<') { // '<': the text may sit inside a page's <script>
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c; // UTF-8 passes through: JSON is UTF-8 too
        }
    }
    return out + '"';
}

const JsonValue *JsonValue::member(std::string_view name) const
{
    // A linear search, so where an object repeated a key, the first one is found.
    for (const auto &[key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

namespace {

class Reader
{
public:
    Reader(std::string_view text, int deepest)
        : rest(text)
        , deepest(deepest)
    {}

    // Only blanks may follow the value, so "1 2" is refused.
    std::optional<JsonValue> whole()
    {
        std::optional<JsonValue> value = read(0);
        blanks();
        if (!rest.empty())
            return std::nullopt;
        return value;
    }

private:
    void blanks()
    {
        while (!rest.empty()
               && (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\n' || rest[0] == '\r'))
            rest.remove_prefix(1);
    }

    bool take(std::string_view word)
    {
        if (!rest.starts_with(word))
            return false;
        rest.remove_prefix(word.size());
        return true;
    }

    std::optional<JsonValue> read(int depth)
    {
        blanks();
        // Past deepest the whole read fails: with deepest 0, items sit at depth 1, so only a
        // scalar or an empty array or object is taken.
        if (rest.empty() || depth > deepest)
            return std::nullopt;
        JsonValue value;
        // The first character is kept before take consumes it, to tell true from false.
        const char c = rest[0];
        if (take("null"))
            return value;
        // Only the word's letters are matched: the rest of "nulls" stays unread and fails at the
        // next comma or at the end.
        if (take("true") || take("false")) {
            value.kind = JsonValue::Kind::Bool;
            value.flag = c == 't';
            return value;
        }
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return string(value.text) ? std::optional(std::move(value)) : std::nullopt;
        }
        if (c == '[' || c == '{') {
            const bool object = c == '{';
            value.kind = object ? JsonValue::Kind::Object : JsonValue::Kind::Array;
            rest.remove_prefix(1);
            blanks();
            if (take(object ? "}" : "]"))
                return value;
            for (;;) {
                std::string key;
                if (object) {
                    blanks();
                    if (rest.empty() || rest[0] != '"' || !string(key))
                        return std::nullopt;
                    blanks();
                    if (!take(":"))
                        return std::nullopt;
                }
                std::optional<JsonValue> item = read(depth + 1);
                if (!item)
                    return std::nullopt;
                // Members keep their order, and every duplicate key is kept.
                if (object)
                    value.members.push_back({std::move(key), std::move(*item)});
                else
                    value.items.push_back(std::move(*item));
                blanks();
                if (take(object ? "}" : "]"))
                    return value;
                // After a comma the next item must be a value, so "[1,]" fails when ']' is tried
                // as a number.
                if (!take(","))
                    return std::nullopt;
            }
        }
        // Anything not matched above must be a number, or the read fails.
        return number(value) ? std::optional(std::move(value)) : std::nullopt;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    bool number(JsonValue &value)
    {
        const auto digits = [&](std::size_t at) {
            std::size_t n = 0;
            while (at + n < rest.size() && rest[at + n] >= '0' && rest[at + n] <= '9')
                ++n;
            return n;
        };
        std::size_t at = rest[0] == '-' ? 1 : 0;
        const std::size_t whole = digits(at);
        // Refuses no whole digits ("-", ".5") and leading zeros ("01"); a lone 0 passes.
        if (whole == 0 || (whole > 1 && rest[at] == '0'))
            return false;
        at += whole;
        if (at < rest.size() && rest[at] == '.') {
            const std::size_t fraction = digits(at + 1);
            // "1." has no fraction digits and is refused.
            if (fraction == 0)
                return false;
            at += 1 + fraction;
        }
        if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
            ++at;
            if (at < rest.size() && (rest[at] == '+' || rest[at] == '-'))
                ++at;
            const std::size_t exponent = digits(at);
            if (exponent == 0)
                return false;
            at += exponent;
        }
        value.kind = JsonValue::Kind::Number;
        // The text is kept as written, so 1.50 and 1.5e0 stay distinct.
        value.text = rest.substr(0, at);
        rest.remove_prefix(at);
        return true;
    }

    static void append_utf8(std::string &out, unsigned long code)
    {
        // One to four bytes by the code point's range, the lead byte's high bits marking the
        // length.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::optional<unsigned long> hex4()
    {
        // Four hex digits of either case; the view advances only when all four are good.
        if (rest.size() < 4)
            return std::nullopt;
        unsigned long code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = rest[static_cast<std::size_t>(i)];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            code = code * 16 + static_cast<unsigned long>(digit);
        }
        rest.remove_prefix(4);
        return code;
    }

    // A string's characters: its escapes read, a UTF-8 sequence taken whole when it is one.
    bool string(std::string &out)
    {
        rest.remove_prefix(1);
        while (!rest.empty()) {
            const auto c = static_cast<unsigned char>(rest[0]);
            if (c == '"') {
                rest.remove_prefix(1);
                return true;
            }
            // Raw control characters must be escaped in JSON, so one here fails the string.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                rest.remove_prefix(1);
                if (rest.empty())
                    return false;
                const char e = rest[0];
                rest.remove_prefix(1);
                static constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
                if (const std::size_t i = from.find(e); i != std::string_view::npos) {
                    out += to[i];
                    continue;
                }
                if (e != 'u')
                    return false;
                std::optional<unsigned long> code = hex4();
                if (!code)
                    return false;
                if (*code >= 0xD800 && *code < 0xDC00) { // a pair makes one character
                    if (!take("\\u"))
                        return false;
                    const std::optional<unsigned long> low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF)
                        return false;
                    code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                } else if (*code >= 0xDC00 && *code <= 0xDFFF) {
                    return false;
                }
                append_utf8(out, *code);
                continue;
            }
            // The lead byte gives the length: 110xxxxx two, 1110xxxx three, 11110xxx four; a
            // continuation byte as lead gives 0 and fails.
            const std::size_t length = c < 0x80         ? 1
                                       : (c >> 5) == 6  ? 2
                                       : (c >> 4) == 14 ? 3
                                       : (c >> 3) == 30 ? 4
                                                        : 0;
            if (length == 0 || rest.size() < length)
                return false;
            // Each following byte must be a continuation byte, 10xxxxxx.
            for (std::size_t i = 1; i < length; ++i)
                if ((static_cast<unsigned char>(rest[i]) >> 6) != 2)
                    return false;
            // No overlong form, no surrogate, nothing past U+10FFFF.
            const auto second = static_cast<unsigned char>(length > 1 ? rest[1] : 0);
            // 0xC0 and 0xC1 only lead overlong two-byte forms; the second byte's bounds catch the
            // longer overlong forms, surrogates and code points past U+10FFFF.
            if ((length == 2 && c < 0xC2) || (c == 0xE0 && second < 0xA0)
                || (c == 0xED && second >= 0xA0) || (c == 0xF0 && second < 0x90)
                || (c == 0xF4 && second >= 0x90) || c > 0xF4)
                return false;
            out += rest.substr(0, length);
            rest.remove_prefix(length);
        }
        // The text ran out before the closing quote.
        return false;
    }

    std::string_view rest;
    int deepest;
};

} // namespace

// deepest bounds nesting, and with it the depth of recursion.
std::optional<JsonValue> read_json(std::string_view text, int deepest)
{
    return Reader(text, deepest).whole();
}

} // namespace parvelo
