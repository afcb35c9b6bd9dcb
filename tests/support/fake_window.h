#pragma once

#include "layout.h"
#include "recording_platform.h"
#include "window_host.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace parvelo::fakes {

// The null host: a window with no toolkit behind it, which keeps what the core sets and
// records what it asks for. Its controls start where the layout table puts them.
class FakeWindow final : public WindowHost
{
public:
    FakeWindow()
    {
        for (const ControlSpec &row : window_layout())
            rects.emplace(row.name, Rect{row.left, row.top, row.width, row.height});
    }

    // Fields
    std::string read(std::string_view name) const override
    {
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

    // LinkBarHost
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
    std::optional<Point> pointer() const override { return desktop.cursor_position(); }

    // WindowHost
    Platform &platform() const override { return desktop; }
    Size screen_size() const override { return screen; }
    void move_window(Point top_left) override
    {
        frame.left = top_left.x;
        frame.top = top_left.y;
    }
    void show_window() override { ++shown; }
    void close_window() override { ++closes; }
    void start_window_move() override { ++moves; }
    void set_picture(std::string_view picture, const RgbImage &image) override
    {
        pictures.insert_or_assign(std::string(picture), image);
    }
    std::string focused_control() const override { return focus; }
    bool can_take_focus(std::string_view control) const override
    {
        return find_control(control) && !unfocusable.contains(std::string(control));
    }
    void focus_control(std::string_view control) override
    {
        focus = control;
        selected.clear(); // the focus moved: no selection made yet
    }
    void select_all(std::string_view edit) override { selected = edit; }

    // The link bar's rectangle, for short.
    Rect &bar() { return rects[std::string(link_bar)]; }
    std::string bar_content() const
    {
        const auto it = contents.find(link_bar);
        return it == contents.end() ? std::string() : it->second;
    }

    mutable RecordingPlatform desktop;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> written;
    // What a field shows instead of any text written to it.
    std::map<std::string, std::string, std::less<>> shows;
    Size client{910, 466};
    Size screen{1024, 768};
    Rect frame{54, 138, 916, 491};
    std::map<std::string, Rect, std::less<>> rects;
    std::map<std::string, std::string, std::less<>> contents;
    std::map<std::string, RgbImage, std::less<>> pictures;
    std::vector<std::pair<std::string, int>> periods;
    int shown = 0;
    int closes = 0;
    int moves = 0;
    std::string focus;
    std::string selected; // the edit box whose whole text was selected since the focus moved
    std::set<std::string> unfocusable; // hidden or disabled at the moment
};

} // namespace parvelo::fakes
