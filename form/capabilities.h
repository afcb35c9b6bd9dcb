#pragma once

#include <span>
#include <string_view>

namespace parvelo {

// What a front-end, and the system under it, can do. Each front-end fills one; the core
// decides from it what the window offers, so that no front-end reasons about another.
struct Capabilities
{
    // Another program can be started (the system's calculator): a desktop can, a web page
    // can't.
    bool starts_programs = true;
    // Texts can be kept on the device between visits (the seller's own, the quotes handed
    // over).
    bool keeps_data = false;
    // A document can be printed.
    bool prints = false;
    // A picture can be handed to the system's sharing, for another program to send.
    bool shares_files = false;
    // A file the user picks can be read.
    bool reads_files = false;
    // Controls of the front-end's own around the window (a page's quote tools), which the
    // tab order goes on to after the window's, before it comes round to the first again.
    std::span<const std::string_view> around_window = {};
};

// What the desktop front-ends can do.
inline constexpr Capabilities desktop_capabilities = {};

} // namespace parvelo
