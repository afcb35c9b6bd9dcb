#pragma once

#include "link_bar.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parvelo::null {

// What the link bar runs in, with no toolkit behind it: it keeps the rectangles, contents
// and timer periods set, and the pointer is where a test puts it (nowhere at first).
// `Base` is ControlHost, or an interface built on it.
template<class Base = ControlHost>
class NullControlHostOf : public Base
{
public:
    Size client_size() const override { return client; }
    Rect window_frame() const override { return frame; }
    Rect control_rect(std::string_view control) const override
    {
        const auto it = rects.find(control);
        return it == rects.end() ? Rect{} : it->second;
    }
    void set_control_rect(std::string_view control, Rect rect) override
    {
        rects.insert_or_assign(std::string(control), rect);
    }
    void set_content(std::string_view hypertext, std::string_view html) override
    {
        contents.insert_or_assign(std::string(hypertext), std::string(html));
    }
    void set_timer_period(std::string_view timer, int ms) override
    {
        periods.emplace_back(std::string(timer), ms);
    }
    std::optional<Point> pointer() const override { return cursor; }

    // The link bar's rectangle, for short.
    Rect &bar() { return rects[std::string(link_bar)]; }
    std::string bar_content() const
    {
        const auto it = contents.find(link_bar);
        return it == contents.end() ? std::string() : it->second;
    }

    Size client{910, 466};
    Rect frame{54, 138, 916, 491};
    std::map<std::string, Rect, std::less<>> rects;
    std::map<std::string, std::string, std::less<>> contents;
    std::vector<std::pair<std::string, int>> periods;
    std::optional<Point> cursor;
};

using NullControlHost = NullControlHostOf<>;

} // namespace parvelo::null
