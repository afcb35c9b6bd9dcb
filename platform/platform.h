#pragma once

#include <memory>
#include <string>

namespace parvelo {

// What the program asks of the operating system, said as what it wants done. One
// implementation per OS makes the system's own calls; tests inject a recording fake.
// Each answers whether something was started; the caller reports nothing either way.
class Platform
{
public:
    virtual ~Platform() = default;

    // Starts the system's calculator and does not wait for it to end.
    virtual bool start_calculator() = 0;

    // Opens a web address in the desktop's web browser.
    virtual bool open_web_page(const std::string &address) = 0;

    // Hands a link's target, whatever its scheme, to the desktop.
    virtual bool open_link(const std::string &target) = 0;
};

// One request of the system, said as data: what the core asks of a window, which passes it
// on to its Platform (carry_out).
struct SystemRequest
{
    enum Kind { StartCalculator, OpenWebPage, OpenLink } kind = StartCalculator;
    std::string target; // the address or the link's target; none for the calculator
};

// Makes `request` with `system`'s own call; whether something was started.
bool carry_out(Platform &system, const SystemRequest &request);

// The desktop's services (Linux and other X11 desktops, or Windows).
std::unique_ptr<Platform> make_desktop_platform();
// A web browser's, asked of the page that runs the program (the WebAssembly build only).
std::unique_ptr<Platform> make_browser_platform();

} // namespace parvelo
