#pragma once

#ifdef _WIN32

#include <windows.h>

#include <shellapi.h>

#include <memory>

namespace parvelo {

class Platform;

// The system calls the Windows platform makes, replaceable so that a test can see each
// call with its arguments without starting anything.
struct WindowsCalls
{
    decltype(&CreateProcessW) create_process = &CreateProcessW;
    decltype(&WaitForInputIdle) wait_for_input_idle = &WaitForInputIdle;
    decltype(&CloseHandle) close_handle = &CloseHandle;
    decltype(&ShellExecuteW) shell_execute = &ShellExecuteW;
};

std::unique_ptr<Platform> make_windows_platform(const WindowsCalls &calls = {});

} // namespace parvelo

#endif
