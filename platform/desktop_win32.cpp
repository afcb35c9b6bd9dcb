// The desktop services of Windows: the calls the program was designed around, in their
// wide forms so that every text survives whatever the system's code page is.
#ifdef _WIN32

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include "platform.h"
#include "wide.h"
#include "windows_calls.h"

#include <string>
#include <string_view>
#include <vector>

namespace parvelo {

namespace {

// The calculator's fixed command line: drive, folder and no arguments, as written.
constexpr std::string_view calculator_command_line = R"(c:\windows\system32\calc.exe)";

// Starts a command line as it is: no search of the path, no arguments of ours.
bool start(const WindowsCalls &calls, std::wstring command_line, bool wait_until_idle)
{
    std::vector<wchar_t> buffer(command_line.begin(), command_line.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (!calls.create_process(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process))
        return false;
    if (wait_until_idle)
        calls.wait_for_input_idle(process.hProcess, 1000);
    calls.close_handle(process.hProcess);
    calls.close_handle(process.hThread);
    return true;
}

// The command registered for web pages, with `target` as its argument.
bool open_with_web_page_handler(const WindowsCalls &calls, const std::wstring &target)
{
    // The target becomes one argument: a quote in it could end that argument early.
    if (target.find(L'"') != std::wstring::npos)
        return false;
    wchar_t command[MAX_PATH * 2] = {};
    DWORD size = ARRAYSIZE(command);
    if (AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND, L".htm", L"open", command, &size) != S_OK)
        return false;
    std::wstring line(command);
    if (const auto marker = line.find(L"%1"); marker != std::wstring::npos)
        line.replace(marker, 2, target);
    else
        line += L" \"" + target + L"\"";
    return start(calls, line, false);
}

class WindowsDesktop final : public Platform
{
public:
    explicit WindowsDesktop(const WindowsCalls &calls)
        : calls(calls)
    {}

    bool start_calculator() override { return start(calls, widen(calculator_command_line), true); }

    // Through the shell's "open" of explorer.exe, which hands the address on.
    bool open_web_page(const std::string &address) override
    {
        const std::wstring parameters = widen(address);
        return opened(calls.shell_execute(nullptr, L"open", L"explorer.exe", parameters.c_str(),
                                          L"", SW_SHOWNORMAL));
    }

    bool open_link(const std::string &target) override
    {
        const std::wstring file = widen(target);
        if (opened(calls.shell_execute(nullptr, L"open", file.c_str(), nullptr, nullptr, SW_SHOW)))
            return true;
        // No handler for the target's scheme: the one registered for web pages.
        return open_with_web_page_handler(calls, file);
    }

private:
    static bool opened(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }

    WindowsCalls calls;
};

} // namespace

std::unique_ptr<Platform> make_windows_platform(const WindowsCalls &calls)
{
    return std::make_unique<WindowsDesktop>(calls);
}

std::unique_ptr<Platform> make_desktop_platform()
{
    return make_windows_platform();
}

} // namespace parvelo

#endif
