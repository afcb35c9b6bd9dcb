/*
 * Keeps the company's board types and prices, which a list file replaces as a whole, beside the
 * seller's own types, which keep, forget and imports change. Every lookup goes by exact name
 * through the named predicate. find and press search the own list first unless the company's is
 * asked for, and press writes the type's price before it runs the estimate.
 */
#include "board_library.h"

#include "estimate.h"

#include <algorithm>

namespace parvelo {

namespace {

auto named(std::string_view name)
{
    return [name](const BoardType &type) { return type.name == name; };
}

} // namespace

std::string BoardLibrary::take_company_list(std::string_view file)
{
    BoardListRead read = read_board_list(file);
    // On an error, the company's types and its prices both stay as they were.
    if (read.error.empty()) {
        company_types = std::move(read.types);
        company_prices = std::move(read.prices);
    }
    return read.error;
}

void BoardLibrary::fill_company_prices(Fields &fields) const
{
    for (const auto &[key, text] : company_prices)
        if (fields.read(key).empty())
            fields.write(key, text);
}

std::string BoardLibrary::take_own_list(std::string_view file)
{
    BoardListRead read = read_board_list(file);
    // The read's types are taken even when it reports an error, and that error is then returned.
    own_types = std::move(read.types);
    return read.error;
}

std::string BoardLibrary::own_list() const
{
    return write_board_list(own_types);
}

BoardTypeRead BoardLibrary::keep(const BoardTexts &texts)
{
    BoardTypeRead read = read_board_type(texts);
    if (!read.type)
        return read;
    const auto same = std::find_if(own_types.begin(), own_types.end(), named(read.type->name));
    // A name that is already kept is overwritten in place, so the count does not grow and the
    // limit is not checked. A new name when 500 types are already kept is refused: an error goes
    // on the name field and the type is reset, so the caller sees nothing kept.
    if (same != own_types.end()) {
        *same = *read.type;
    } else if (own_types.size() >= most_own) {
        read.errors.push_back(
            {"name", "已有 " + std::to_string(most_own) + " 种单元板，请先删除不用的"});
        read.type.reset();
    } else {
        own_types.push_back(*read.type);
    }
    return read;
}

void BoardLibrary::forget(std::string_view name)
{
    std::erase_if(own_types, named(name));
}

BoardLibrary::Import BoardLibrary::read_import(std::string_view file) const
{
    BoardListRead read = read_board_list(file);
    std::vector<std::string> asks = names_kept(own_types, read.types);
    return {std::move(read.types), std::move(asks), std::move(read.error)};
}

std::string BoardLibrary::take_import(const Import &import, bool replace)
{
    if (!import.error.empty())
        return import.error;
    std::vector<BoardType> merged = merge_board_lists(own_types, import.types, replace);
    // The limit is checked on the merged list, so an import that replaces kept names can fit where
    // its own count would not; when it is over the limit, nothing changes.
    if (merged.size() > most_own)
        return "导入后超过 " + std::to_string(most_own) + " 种单元板，没有导入";
    own_types = std::move(merged);
    return {};
}

const BoardType *BoardLibrary::find(std::string_view name, Whose whose) const
{
    const auto in = [&](const std::vector<BoardType> &list) -> const BoardType * {
        const auto type = std::find_if(list.begin(), list.end(), named(name));
        return type == list.end() ? nullptr : &*type;
    };
    // With Whose::Company the own list is skipped; with Own, a name that is missing there falls
    // back to the company's list.
    const BoardType *own = whose == Whose::Own ? in(own_types) : nullptr;
    return own ? own : in(company_types);
}

const BoardType *BoardLibrary::facts_for(const BoardPreset &preset) const
{
    for (const auto *list : {&own_types, &company_types})
        for (const BoardType &type : *list)
            if (gives_facts_of(type, preset))
                return &type;
    return nullptr;
}

const BoardType *BoardLibrary::press(std::string_view name, Fields &fields, Whose whose) const
{
    const BoardType *type = find(name, whose);
    if (!type)
        return nullptr;
    if (!type->price.empty())
        fields.write("板单价", type->price);
    compute_estimate(preset_of(*type), fields);
    return type;
}

} // namespace parvelo
