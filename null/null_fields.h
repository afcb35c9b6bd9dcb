#pragma once

#include "fields.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace parvelo::null {

// Edit boxes with no toolkit behind them: texts by name, kept as written, and the order
// they were written in. `Base` is Fields, or an interface built on it.
template<class Base = Fields>
class NullFieldsOf : public Base
{
public:
    std::string read(std::string_view name) const override
    {
        read_names.emplace(name);
        const auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    }
    void write(std::string_view name, std::string_view text) override
    {
        const auto shown = shows.find(name);
        texts.insert_or_assign(std::string(name),
                               std::string(shown == shows.end() ? text : shown->second));
        written.emplace_back(name);
    }

    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> written;
    mutable std::set<std::string, std::less<>> read_names;
    // What a field shows instead of any text written to it.
    std::map<std::string, std::string, std::less<>> shows;
};

using NullFields = NullFieldsOf<>;

} // namespace parvelo::null
