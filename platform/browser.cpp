// The browser's services, asked of the page that runs the program: it hands them over as
// `Module.browser` when it loads the module.
#ifdef __EMSCRIPTEN__

#include "link_scheme.h"
#include "platform.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, browser_open_page, (const char *address), {
    return Module.browser.openPage(UTF8ToString(address)) ? 1 : 0;
});
EM_JS(int, browser_navigate, (const char *target), {
    return Module.browser.navigate(UTF8ToString(target)) ? 1 : 0;
});
// clang-format on

namespace parvelo {

namespace {

class BrowserPlatform final : public Platform
{
public:
    // A page can start no program: there is no calculator to start.
    bool start_calculator() override { return false; }
    bool open_web_page(const std::string &address) override
    {
        return browser_open_page(address.c_str()) != 0;
    }
    // A web address opens beside the page; any other scheme (a messenger's) goes to the
    // system as a navigation, which hands it to the program that takes it.
    bool open_link(const std::string &target) override
    {
        const std::string scheme = link_scheme(target);
        if (scheme == "http" || scheme == "https")
            return browser_open_page(target.c_str()) != 0;
        return browser_navigate(target.c_str()) != 0;
    }
};

} // namespace

std::unique_ptr<Platform> make_browser_platform()
{
    return std::make_unique<BrowserPlatform>();
}

} // namespace parvelo

#endif
