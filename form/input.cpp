#include "input.h"

#include "arrangement.h"
#include "events.h"
#include "layout.h"
#include "window_host.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace parvelo {

namespace {

bool is_edit(std::string_view control)
{
    const ControlRow *row = find_control(control);
    return row && row->kind == Kind::Edit;
}

// The focus moves to `control` as a dialog moves it: an edit box entered so has its whole
// text selected, so that what is typed replaces it.
void give_focus(WindowHost &window, std::string_view control)
{
    window.focus_control(control, is_edit(control));
}

// From a field of the hand's column to the next one; out of the last, so that a phone's
// keypad closes.
void enter_goes_on(WindowHost &window)
{
    const std::vector<std::string_view> fields = hand_fields();
    const auto at = std::find(fields.begin(), fields.end(), window.focused_control());
    if (at == fields.end())
        return;
    if (at + 1 == fields.end())
        window.focus_control({}, false);
    else
        give_focus(window, *(at + 1));
}

} // namespace

bool key_press(WindowHost &window, KeyPress key, const Capabilities &can)
{
    switch (key.key) {
    case Key::Escape:
        if (can.closes_window)
            window.window_action(WindowAction::Close);
        return true;
    case Key::Enter:
        // There is no default button. In the hand's column a keypad's key says next or done.
        if (can.hand_layout)
            enter_goes_on(window);
        return true;
    case Key::Tab:
        if (key.ctrl || key.alt)
            return false;
        move_focus(window, !key.shift, can.around_window);
        return true;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        // They move no focus: an edit box moves its caret, other controls have no use for them.
        return !is_edit(window.focused_control());
    case Key::Space: // a button's press, a space typed: the control's own
    case Key::Other:
        return false;
    }
    return false;
}

void move_focus(WindowHost &window, bool forward, std::span<const std::string_view> around)
{
    std::vector<std::string_view> order(tab_order().begin(), tab_order().end());
    order.insert(order.end(), around.begin(), around.end());
    const int n = static_cast<int>(order.size());
    const std::string current = window.focused_control();
    // Not in the order: Tab starts at the first control, Shift+Tab at the last.
    int index = forward ? -1 : n;
    for (int i = 0; i < n; ++i)
        if (current == order[i])
            index = i;
    for (int step = 1; step <= n; ++step) {
        const std::string_view next = order[((index + (forward ? step : -step)) % n + n) % n];
        if (window.can_take_focus(next)) {
            give_focus(window, next);
            return;
        }
    }
}

void restore_focus(WindowHost &window, std::string_view last)
{
    if (!last.empty() && window.can_take_focus(last)) {
        give_focus(window, last);
        return;
    }
    for (const char *name : tab_order()) {
        if (window.can_take_focus(name)) {
            give_focus(window, name);
            return;
        }
    }
}

void FocusMemory::deactivated(const WindowHost &window)
{
    // Not one of ours (none, or another window's): the last one of ours stays.
    if (std::string focus = window.focused_control(); !focus.empty())
        last = std::move(focus);
}

bool left_press(WindowHost &window, std::string_view control, Click click, const Capabilities &can)
{
    if (click == Click::SecondOfDouble)
        return true;
    const ControlRow *row = control.empty() ? nullptr : find_control(control);
    // A control the table does not know is none of the window's: its press is its own.
    if (!control.empty() && !row)
        return true;
    // In the hand's column a caption is where a finger types in its field.
    if (can.hand_layout && row && row->kind == Kind::Label)
        return true;
    const bool moves = row && (row->kind == Kind::Label || row->kind == Kind::GroupBox);
    if ((!row || moves) && can.moves_window)
        window.window_action(WindowAction::StartMove);
    // On a label or group box the press goes no further; elsewhere it is the control's.
    if (moves)
        return false;
    if (!control.empty())
        raise_event(window, control, Event::LeftPress);
    return true;
}

} // namespace parvelo
