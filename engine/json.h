#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// `text` as a JSON string, quotes included; safe inside an HTML element's text, too.
std::string json_string(std::string_view text);

struct JsonMember;

// A JSON value as a file holds it. A number keeps its own text ("2.5", never a double), so
// that what is read is what was written, digit for digit.
struct JsonValue
{
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool flag = false;
    std::string text; // a number's digits as written, or a string's characters (UTF-8)
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // in the file's order

    // A member by name; nullptr when there is none (or this is no object).
    const JsonValue *member(std::string_view name) const;
};

struct JsonMember
{
    std::string name;
    JsonValue value;
};

// The value a whole text holds; nothing for anything that is not one JSON value (with
// blanks around it), nests deeper than `deepest`, or holds a string that is not UTF-8.
std::optional<JsonValue> read_json(std::string_view text, int deepest = 16);

} // namespace parvelo
