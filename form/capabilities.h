#pragma once

#include <span>
#include <string_view>

namespace parvelo {

// What a front-end, and the system under it, can do. Each front-end fills one; the core
// decides from it what the window offers, so that no front-end reasons about another.
struct Capabilities
{
    // The window can be closed, moved and placed on the screen by the program: a desktop's
    // can; a page's is the browser's, which the page can't close or move.
    bool closes_window = true;
    bool moves_window = true;
    // The window drawn in the hand's column (hand_layout), one control under another, as on
    // a narrow or touch screen: Enter in a field goes on to the next, and a caption is
    // tapped to type in its field. A page says so for the layout it shows at the moment.
    bool hand_layout = false;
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
