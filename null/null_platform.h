#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace parvelo::null {

// Records every request and starts nothing; answers as told. With its defaults it also
// serves the programs that show the window for a picture or a measurement.
class NullPlatform final : public Platform
{
public:
    bool start_calculator() override
    {
        ++calculators;
        return succeed;
    }
    bool open_web_page(const std::string &address) override
    {
        pages.push_back(address);
        return succeed;
    }
    bool open_link(const std::string &target) override
    {
        links.push_back(target);
        return succeed;
    }

    bool succeed = true;
    int calculators = 0;
    std::vector<std::string> pages;
    std::vector<std::string> links;
};

} // namespace parvelo::null
