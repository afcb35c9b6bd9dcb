#pragma once

#include "layout.h"
#include "null_control_host.h"
#include "null_fields.h"
#include "null_platform.h"
#include "window_host.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace parvelo::null {

// The null host: a window with no toolkit behind it, which keeps what the core sets and
// records what it asks for. Its controls start where the layout table puts them; its
// platform records what is asked of it.
class NullWindow final : public NullControlHostOf<NullFieldsOf<WindowHost>>
{
public:
    NullWindow()
    {
        for (const ControlRow &row : window_layout())
            rects.emplace(row.name, Rect{row.left, row.top, row.width, row.height});
    }

    // WindowHost
    bool ask_system(const SystemRequest &request) override { return carry_out(desktop, request); }
    Size screen_size() const override { return screen; }
    void move_window(Point top_left) override
    {
        frame.left = top_left.x;
        frame.top = top_left.y;
    }
    void window_action(WindowAction action) override
    {
        switch (action) {
        case WindowAction::Show:
            ++shown;
            break;
        case WindowAction::Close:
            ++closes;
            break;
        case WindowAction::StartMove:
            ++moves;
            break;
        }
    }
    void set_picture(std::string_view picture, std::span<const unsigned char> jpeg) override
    {
        pictures.insert_or_assign(std::string(picture),
                                  std::vector<unsigned char>(jpeg.begin(), jpeg.end()));
    }
    void show_control(std::string_view control, bool shown) override
    {
        if (shown)
            hidden.erase(std::string(control));
        else
            hidden.insert(std::string(control));
    }
    std::string focused_control() const override { return focus; }
    bool can_take_focus(std::string_view control) const override
    {
        return (find_control(control) || around.contains(std::string(control)))
               && !unfocusable.contains(std::string(control));
    }
    void focus_control(std::string_view control, bool select_text) override
    {
        focus = control;
        selected = select_text ? control : "";
    }

    NullPlatform desktop;
    Size screen{1024, 768};
    std::map<std::string, std::vector<unsigned char>, std::less<>> pictures; // JPEG bytes
    int shown = 0;
    int closes = 0;
    int moves = 0;
    std::string focus;
    std::string selected;              // the control focused with its whole text selected
    std::set<std::string> unfocusable; // hidden or disabled at the moment
    std::set<std::string> hidden;      // the controls the core has hidden
    std::set<std::string> around;      // the front-end's own controls around the window
};

} // namespace parvelo::null
