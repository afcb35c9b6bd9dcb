#pragma once

#include "capabilities.h"

#include <string_view>

namespace parvelo {

class WindowHost;

struct HyperDocument;

// LinkPressed: a link of a hypertext control pressed, by the pointer or a screen reader;
// it carries the link's target.
enum class Event { Created, Clicked, LeftPress, Tick, LinkPressed };

// Runs what the table binds to `event` of `control`, to completion. False when the table
// binds nothing to it.
bool raise_event(WindowHost &window, std::string_view control, Event event,
                 std::string_view link_target = {});

// Link `link` of the hypertext control `hypertext` (showing `document`) pressed (-1: a
// press on no link): raises LinkPressed with its target where the target opens
// (target_opens); otherwise nothing happens.
void press_link(WindowHost &window, std::string_view hypertext, const HyperDocument &document,
                int link);

// Whether the window shows `control` where the front-end can do what `can` says: not when
// what it is there for needs what the front-end can't do.
bool shows_control(std::string_view control, const Capabilities &can);

// The button whose click starts the calculator.
inline constexpr const char *calculator_button = "按钮10";

// The banner's web address, a search engine's home page.
inline constexpr const char *banner_address = "https://www.baidu.com/";
// What the banner shows, for those who can't see it.
inline constexpr const char *banner_title = "LED电子屏预算工具";

} // namespace parvelo
