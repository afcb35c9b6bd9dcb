#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace parvelo::win32 {

// One link of a view, as a screen reader meets it.
struct AccessibleLink
{
    std::wstring name;
    RECT screen; // where it is drawn
};

// What a screen reader is told of one of the window's own controls (a hypertext view, the
// banner) over what the system's accessible object for any window says. Unset parts are the
// system's answers.
struct AccessibleFacts
{
    long role = 0;                                      // ROLE_SYSTEM_*
    std::function<std::wstring()> name;                 // read when asked
    std::function<void()> press;                        // the object's own default action
    std::function<std::vector<AccessibleLink>()> links; // its links, as its children
    std::function<void(int link)> press_link;
};

// The answer to WM_GETOBJECT for `window`: an object with those facts for its client area,
// 0 (the system's answer) for anything else.
LRESULT answer_get_object(HWND window, WPARAM w, LPARAM l, const AccessibleFacts &facts);

// Names a standard control (edit box, label, button) for screen readers, or, `hidden`, keeps
// it from them: a separator's row of hyphens draws a line and says nothing.
using Annotate = std::function<void(HWND control, const std::wstring &name, bool hidden)>;

// Through the system's own accessibility for standard controls (dynamic annotation); does
// nothing where the system offers none.
Annotate system_annotations();

} // namespace parvelo::win32
