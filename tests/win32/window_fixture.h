#pragma once

#include "main_window.h"
#include "message_loop.h"
#include "null_platform.h"
#include "open_window.h"
#include "send_input.h"
#include "startup.h"
#include "wide.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace parvelo::win32::testing {

// The real window, shown and active, on a recording platform; moves are counted.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override { open(96); }

    void open(int dpi)
    {
        window.reset();
        window = create_main_window(
            desktop, dpi, [this](HWND) { ++moves; },
            [this](HWND control, const std::wstring &name, bool hidden) {
                annotations[control] = {name, hidden};
            },
            [this] { return cursor; });
        show_main_window(*window);
        SetForegroundWindow(window->handle());
        ASSERT_TRUE(pump_until(
            *window, [this] { return GetActiveWindow() == window->handle() && GetFocus(); }, 5000))
            << "the window did not become active";
        flush();
    }

    // Delivers everything queued so far.
    void flush()
    {
        pump_until(
            *window,
            [] {
                MSG message;
                return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
            },
            5000);
    }

    HWND control(std::string_view name) const { return window->control(name); }
    std::string text(std::string_view name) const { return window->read(name); }
    std::string focus() const { return window->name_of(GetFocus()); }

    void click_on(const char *name, POINT at)
    {
        click(name ? control(name) : window->handle(), at);
        flush();
    }
    void click_on(const char *name) { click_on(name, middle(control(name))); }
    void key(WORD key, bool shift = false)
    {
        press_key(key, shift);
        flush();
    }

    // A rectangle in its parent's client coordinates.
    static RECT placement(HWND control)
    {
        RECT r = {};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT *>(&r), 2);
        return r;
    }

    struct Annotation
    {
        std::wstring name;
        bool hidden;
    };

    null::NullPlatform desktop;
    std::optional<Point> cursor; // where the pointer is read to be: none unless a test puts one
    int moves = 0;
    std::map<HWND, Annotation> annotations; // what screen readers are told, by control
    std::unique_ptr<MainWindow> window;
};

} // namespace parvelo::win32::testing
