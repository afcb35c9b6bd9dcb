// Prints the cases every front-end passes alike, as JSON for the browser suite: the worked
// examples, the presses on the link bar, the Tab entries into edit boxes, the names a screen
// reader says (and whether a page shows the control) and the keys.
#include "events.h"
#include "front_end_cases.h"
#include "page_description.h"
#include "worked_examples.h"

#include <cstdio>
#include <string>

using namespace parvelo;
using namespace parvelo::cases;

namespace {

std::string object_of(const FieldTexts &texts)
{
    std::string out = "{";
    for (const auto &[name, text] : texts)
        out += json_string(name) + ':' + json_string(text) + ',';
    out.back() = '}';
    return out;
}

} // namespace

int main()
{
    std::string out = "{\"workedExamples\":[";
    for (const WorkedExample &example : worked_examples)
        out += "{\"button\":" + json_string(example.button) + ",\"inputs\":"
               + object_of(example.inputs) + ",\"results\":" + object_of(example.results) + "},";
    out.back() = ']';
    out += ",\"linkBarPresses\":[";
    for (const LinkPressCase &press : link_bar_presses) {
        out += "{\"x\":" + std::to_string(press.x) + ",\"y\":" + std::to_string(press.y)
               + ",\"leftButton\":" + (press.left_button ? "true" : "false") + ",\"opened\":[";
        for (const std::string &target : press.opened)
            out += json_string(target) + ',';
        if (out.back() == ',')
            out.pop_back();
        out += "]},";
    }
    out.back() = ']';
    out += ",\"longResult\":{\"button\":" + json_string(long_result.button) + ",\"field\":"
           + json_string(long_result.field) + ",\"inputs\":" + object_of(long_result.inputs) + "}";
    out += ",\"tabEntries\":[";
    for (const TabEntryCase &entry : tab_entries)
        out += "{\"from\":" + json_string(entry.from) + ",\"forward\":"
               + (entry.forward ? "true" : "false") + ",\"to\":" + json_string(entry.to) + "},";
    out.back() = ']';
    out += ",\"spokenNames\":[";
    for (const SpokenName &c : spoken_names)
        out += "{\"control\":" + json_string(c.control) + ",\"name\":" + json_string(c.name)
               + ",\"shown\":" + (shows_control(c.control, page_capabilities) ? "true" : "false")
               + "},";
    out.back() = ']';
    out += ",\"keys\":[";
    for (const KeyCase &c : window_key_cases)
        out += "{\"focus\":" + json_string(c.focus) + ",\"key\":" + json_string(c.key_name())
               + ",\"shift\":" + (c.shift ? "true" : "false") + ",\"after\":"
               + json_string(c.focus_after) + ",\"wraps\":" + (c.wraps ? "true" : "false") + "},";
    out.back() = ']';
    out += "}\n";
    // Under node the runtime hands the output on a line at a time: a last line left
    // unfinished would never be written.
    if (out.back() != '\n')
        out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
