#pragma once

#include "capabilities.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace parvelo {

class WindowHost;

enum class Key { Escape, Enter, Tab, Left, Right, Up, Down, Space, Other };
// Their names, in the same order, for a front-end that receives keys by name.
inline constexpr std::array<std::string_view, 9> key_names
    = {"Escape", "Enter", "Tab", "Left", "Right", "Up", "Down", "Space", "Other"};
static_assert(key_names.size() == static_cast<std::size_t>(Key::Other) + 1);

struct KeyPress
{
    Key key;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The window's keyboard rules, whatever control has the focus, where the front-end can do
// what `can` says. True when the key is dealt with; false when it goes on to the focused
// control as its own.
bool key_press(WindowHost &window, KeyPress key, const Capabilities &can = desktop_capabilities);

// Tab or Shift+Tab: the next (previous) control of the fixed order, then of `around` (the
// front-end's own controls around the window), that can take the focus now, wrapping around
// at the ends. An edit box that takes the focus so (here and below) has its whole text
// selected.
void move_focus(WindowHost &window, bool forward, std::span<const std::string_view> around = {});

// The window has received the focus: it goes on to `last`, the control that had it when
// the window was last deactivated, if that can still take it; otherwise to the first
// control of the tab order that can.
void restore_focus(WindowHost &window, std::string_view last);

// Where the focus was when the window was last deactivated, so that it comes back there.
class FocusMemory
{
public:
    // Another window takes the activation: remember which of ours had the focus.
    void deactivated(const WindowHost &window);
    // The window is active again, or has received the focus itself.
    void activated(WindowHost &window) const { restore_focus(window, last); }

private:
    std::string last;
};

// Which press of the left button: a press of its own, or the second of a double click (as
// the window system counts them: on the same control, within its interval).
enum class Click { Single, SecondOfDouble };

// The rules of a left-button press that has come down on `control` (empty: the window's
// own client area, outside every control): drag-to-move, and the control's press event.
// The second press of a double click is no press of its own: it raises nothing and moves
// nothing. True when the press goes on to the control as usual.
bool left_press(WindowHost &window, std::string_view control, Click click = Click::Single,
                const Capabilities &can = desktop_capabilities);

} // namespace parvelo
