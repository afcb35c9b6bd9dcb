/*
 * Reads and writes the board list file, and merges an imported list into a kept one.
 * read_board_list checks the whole file before returning any board: size, format, version, board
 * count, optional prices, then each board through read_board_type. Any failure empties both the
 * types and the prices, and leaves one message. write_board_list writes each type's non-empty
 * texts, which read_board_list can read back. names_kept lists the imported names already held, so
 * the seller can be asked; merge_board_lists then applies the answer through `replace`.
 */
#include "board_list.h"

#include "field_table.h"
#include "json.h"
#include "quote.h"

#include <algorithm>

namespace parvelo {

BoardListRead read_board_list(std::string_view file)
{
    BoardListRead read;
    // Clearing both vectors means a file that fails late, after some prices or boards were read,
    // still hands back nothing but the error.
    const auto refuse = [&](std::string why) {
        read.types.clear();
        read.prices.clear();
        read.error = std::move(why);
        return read;
    };
    // The size is checked before parsing, so an oversized file never reaches read_json.
    if (file.size() > largest_board_file)
        return refuse("文件太大，不是单元板列表");
    // A file that does not parse gives no json, so format is null and the next test refuses it as
    // a foreign file.
    const std::optional<JsonValue> json = read_json(file);
    const JsonValue *format = json ? json->member("format") : nullptr;
    const JsonValue *boards = json ? json->member("boards") : nullptr;
    if (!format || format->text != board_list_format || !boards
        || boards->kind != JsonValue::Kind::Array)
        return refuse("不是单元板列表文件");
    // Only the text 1 is accepted, so a missing version or any other version is refused.
    if (const JsonValue *version = json->member("version"); !version || version->text != "1")
        return refuse("单元板列表的版本太新，请先更新本程序");
    // The count is checked before any board is read, so a list of 1001 boards is refused without
    // reading them.
    if (boards->items.size() > most_boards)
        return refuse("单元板太多（最多 " + std::to_string(most_boards) + " 种）");
    // Prices are optional. Each name must be the link_key of a field marked as a price in
    // field_table, and it is stored under that field's own key.
    if (const JsonValue *prices = json->member("prices")) {
        if (prices->kind != JsonValue::Kind::Object)
            return refuse("“prices”不是价格表");
        for (const JsonMember &price : prices->members) {
            const auto field
                = std::find_if(field_table.begin(), field_table.end(), [&](const FieldInfo &f) {
                      return f.price && f.link_key == price.name;
                  });
            if (field == field_table.end())
                return refuse("价格“" + price.name + "”不是本程序的价格");
            const JsonValue &value = price.value;
            // A price may be a JSON string or a number, but either way its text must pass
            // plain_number.
            if ((value.kind != JsonValue::Kind::String && value.kind != JsonValue::Kind::Number)
                || !plain_number(value.text))
                return refuse("价格“" + price.name + "”须为数字，如 60 或 58.5");
            read.prices.emplace_back(field->key, value.text);
        }
    }
    for (std::size_t i = 0; i < boards->items.size(); ++i) {
        const JsonValue &board = boards->items[i];
        // The position is 1-based for messages: the first board is named 第 1 种单元板.
        const std::string which = "第 " + std::to_string(i + 1) + " 种单元板";
        if (board.kind != JsonValue::Kind::Object)
            return refuse(which + "不是单元板");
        BoardTexts texts;
        for (const auto &[name, value] : board.members) {
            // Null is accepted alongside strings and numbers, and its text is passed on as it
            // stands for read_board_type to judge.
            if (value.kind != JsonValue::Kind::String && value.kind != JsonValue::Kind::Number
                && value.kind != JsonValue::Kind::Null)
                return refuse(which + "的“" + name + "”不是数字或文字");
            texts.emplace_back(name, value.text);
        }
        // Only the first of the board's errors is reported, prefixed by its position.
        BoardTypeRead type = read_board_type(texts);
        if (!type.type)
            return refuse(which + "：" + type.errors.front().message);
        // Names are compared against the boards read so far, so the second board using a name
        // refuses the whole file.
        if (std::any_of(read.types.begin(), read.types.end(),
                        [&](const BoardType &t) { return t.name == type.type->name; }))
            return refuse(which + "的名称“" + type.type->name + "”在文件里出现了两次");
        read.types.push_back(std::move(*type.type));
    }
    return read;
}

std::string write_board_list(std::span<const BoardType> types)
{
    std::string out
        = "{\"format\":" + json_string(board_list_format) + ",\"version\":1,\"boards\":[";
    for (const BoardType &type : types) {
        out += "\n{";
        // Empty texts are left out, so values board_texts writes as empty (unknown pixels, pitch
        // and so on) are absent from the file.
        for (const auto &[name, text] : board_texts(type))
            if (!text.empty())
                out += json_string(name) + ':' + json_string(text) + ',';
        // board_texts always gives width, height, allowance and per-supply as numbers, so the last
        // character is a member's comma; it becomes the closing brace.
        out.back() = '}';
        out += ',';
    }
    // With no types the string ends in '[', so nothing is removed and the result is an empty
    // boards array.
    if (out.back() == ',')
        out.pop_back();
    return out + "\n]}\n";
}

std::vector<std::string> names_kept(std::span<const BoardType> kept,
                                    std::span<const BoardType> imported)
{
    // Names come in the imported order; a name repeated in `imported` appears once for each
    // repeat.
    std::vector<std::string> names;
    for (const BoardType &type : imported)
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const BoardType &k) { return k.name == type.name; }))
            names.push_back(type.name);
    return names;
}

std::vector<BoardType> merge_board_lists(std::span<const BoardType> kept,
                                         std::span<const BoardType> imported, bool replace)
{
    // Replacing through the iterator keeps a replaced type at its kept position.
    std::vector<BoardType> merged(kept.begin(), kept.end());
    for (const BoardType &type : imported) {
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const BoardType &k) { return k.name == type.name; });
        if (same == merged.end())
            merged.push_back(type);
        else if (replace)
            *same = type;
    }
    return merged;
}

} // namespace parvelo
