/*
 * Builds batches of synthetic keyboard and mouse events and hands each batch to SendInput in one
 * call, so the events of one key press, text or click enter the input stream together. Keys go by
 * virtual-key code with Shift optionally around them, and text goes as UTF-16 units flagged
 * KEYEVENTF_UNICODE. Clicks and moves first put the cursor at a client point turned into screen
 * coordinates.
 */
#include "send_input.h"

#include "wide.h"

#include <vector>

namespace parvelo::win32::testing {

namespace {

// The key-up flag is ORed onto any caller flags, so a Unicode key-up carries both
// KEYEVENTF_UNICODE and KEYEVENTF_KEYUP.
INPUT key_input(WORD key, bool up, DWORD flags = 0, WORD scan = 0)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

void send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

void press_key(WORD key, bool shift)
{
    std::vector<INPUT> inputs;
    // Shift goes down before the key and up after it, so the key is read as shifted.
    if (shift)
        inputs.push_back(key_input(VK_SHIFT, false));
    inputs.push_back(key_input(key, false));
    inputs.push_back(key_input(key, true));
    if (shift)
        inputs.push_back(key_input(VK_SHIFT, true));
    send(inputs);
}

void type_text(std::string_view utf8)
{
    std::vector<INPUT> inputs;
    // Each UTF-16 unit becomes its own down and up event with wVk 0, so no keyboard layout is
    // needed to produce the text.
    for (const wchar_t unit : widen(utf8)) {
        inputs.push_back(key_input(0, false, KEYEVENTF_UNICODE, static_cast<WORD>(unit)));
        inputs.push_back(key_input(0, true, KEYEVENTF_UNICODE, static_cast<WORD>(unit)));
    }
    send(inputs);
}

void click(HWND window, POINT at, DWORD down, DWORD up, int clicks)
{
    // Mouse events here carry no position, so the click lands wherever the cursor is; it is moved
    // there first.
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    std::vector<INPUT> inputs;
    for (int i = 0; i < clicks; ++i)
        for (const DWORD flag : {down, up}) {
            INPUT input = {};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flag;
            inputs.push_back(input);
        }
    send(inputs);
}

void move_pointer(HWND window, POINT at)
{
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE; // a move of nothing, where the pointer now is
    send({input});
}

POINT middle(HWND window)
{
    RECT r = {};
    GetClientRect(window, &r);
    // The client origin is (0, 0), so these are integer halves of the client size: a 101 by 51
    // area gives (50, 25).
    return {r.right / 2, r.bottom / 2};
}

} // namespace parvelo::win32::testing
