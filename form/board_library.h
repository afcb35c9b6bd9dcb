#pragma once

#include "board_list.h"
#include "fields.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

// The board types beside the fifteen presets: the company's (read from its list, never
// changed here) before the seller's own (kept on the device). Each is a button after the
// fifteen; a press runs the same estimate with the type's sizes.
class BoardLibrary
{
public:
    // The seller keeps at least this many types.
    static constexpr std::size_t most_own = 500;

    // The company's list as its file says; a file that is none leaves the list as it was.
    std::string take_company_list(std::string_view file);
    // The seller's own as the device kept them; a damaged text leaves none.
    std::string take_own_list(std::string_view file);
    // The seller's own, to keep on the device or export: the same format.
    std::string own_list() const;

    std::span<const BoardType> company() const { return company_types; }
    // The company's prices typed into each price field still empty: a price the seller typed
    // or kept stays.
    void fill_company_prices(Fields &fields) const;
    std::span<const BoardType> own() const { return own_types; }

    // A type typed in: kept (a name kept already is replaced in its place) when every field
    // is right; otherwise nothing changes and each wrong field says why.
    BoardTypeRead keep(const BoardTexts &texts);
    void forget(std::string_view name);

    // An import: the names it would replace, asked about first; then taken, each kept name
    // replaced or not as the seller answered. A file that is none changes nothing.
    struct Import
    {
        std::vector<BoardType> types;
        std::vector<std::string> asks; // names kept already
        std::string error;
    };
    Import read_import(std::string_view file) const;
    std::string take_import(const Import &import, bool replace);

    // Whose type a button is: a seller's own button runs the seller's type, before the
    // company's of the same name; a company's button the company's.
    enum class Whose { Own, Company };

    // A press on a type's button (its name): its price fills 单元板单价 where it has one,
    // then its estimate. The type it ran; none when there is no such type.
    const BoardType *press(std::string_view name, Fields &fields, Whose whose = Whose::Own) const;
    // The type a press of `name` runs.
    const BoardType *find(std::string_view name, Whose whose = Whose::Own) const;
    // The facts kept of a preset's board (a type of its name and size), the seller's own
    // before the company's; none when neither keeps them.
    const BoardType *facts_for(const BoardPreset &preset) const;

private:
    std::vector<BoardType> company_types;
    std::vector<std::pair<std::string_view, std::string>> company_prices;
    std::vector<BoardType> own_types;
};

} // namespace parvelo
