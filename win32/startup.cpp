/*
 * Starts the program on one thread: a COM apartment for screen readers, then the desktop platform,
 * then the main window, which is created hidden, shown and driven by the message loop until it
 * returns a status.
 */
#include "startup.h"

#include "message_loop.h"
#include "open_window.h"
#include "platform.h"

#include <objbase.h>

namespace parvelo::win32 {

int screen_dpi()
{
    const WindowDc screen(nullptr);
    return GetDeviceCaps(screen, LOGPIXELSY);
}

std::unique_ptr<MainWindow> create_main_window(Platform &platform, int dpi, WindowMove move,
                                               Annotate annotate, ReadPointer pointer)
{
    auto window = std::make_unique<MainWindow>(platform, dpi, std::move(move), std::move(annotate),
                                               std::move(pointer));
    // The created event runs here, after construction, so callers get a window already prepared.
    prepare_main_window(*window);
    return window;
}

int run_program(int show_command)
{
    // Screen readers reach the window's accessible objects through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::unique_ptr<Platform> platform = make_desktop_platform();
    // The defaults supply the primary screen's dpi and the system move, annotation and pointer
    // behaviour.
    const std::unique_ptr<MainWindow> window = create_main_window(*platform);
    window->set_show_command(show_command);
    show_main_window(*window);
    const int status = run_message_loop(*window);
    // S_FALSE also counts as success, so each successful CoInitializeEx is balanced by exactly one
    // CoUninitialize.
    if (SUCCEEDED(com))
        CoUninitialize();
    return status;
}

} // namespace parvelo::win32
