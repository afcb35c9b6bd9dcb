// The Windows platform's system calls, each seen with its arguments: nothing is started.
#include "platform.h"
#include "wide.h"
#include "windows_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace parvelo;

namespace {

// The fake system calls log into this global. SetUp resets it before each test, and the shell test
// resets it again before each case.
struct Recorded
{
    std::vector<std::string> calls;
    bool create_succeeds = true;
    INT_PTR shell_result = 42; // above 32: done
} recorded;

// Renders a wide string quoted, or null unquoted, so a null argument and an empty one ("") read
// differently in the log.
std::string text(const wchar_t *s)
{
    if (!s)
        return "null";
    // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on a literal + string.
    std::string quoted = "\"";
    quoted += narrow(s);
    quoted += '"';
    return quoted;
}

BOOL WINAPI create_process(LPCWSTR application, LPWSTR command_line, LPSECURITY_ATTRIBUTES process,
                           LPSECURITY_ATTRIBUTES thread, BOOL inherit, DWORD flags,
                           LPVOID environment, LPCWSTR folder, LPSTARTUPINFOW startup,
                           LPPROCESS_INFORMATION info)
{
    // Logs one line per call. show is -1 unless STARTF_USESHOWWINDOW is set in the startup flags.
    recorded.calls.push_back(
        "CreateProcess " + text(application) + " " + text(command_line)
        + (process || thread ? " attributes" : "") + (inherit ? " inherit" : "")
        + " flags=" + std::to_string(flags) + (environment ? " environment" : "")
        + (folder ? " folder" : "") + " show="
        + std::to_string((startup->dwFlags & STARTF_USESHOWWINDOW) ? startup->wShowWindow : -1));
    // Distinct fake handles, 1 for the process and 2 for the thread, show in the log which handle
    // each later call received. They are written even when the call reports failure.
    info->hProcess = reinterpret_cast<HANDLE>(1);
    info->hThread = reinterpret_cast<HANDLE>(2);
    return recorded.create_succeeds;
}

DWORD WINAPI wait_for_input_idle(HANDLE process, DWORD milliseconds)
{
    recorded.calls.push_back("WaitForInputIdle "
                             + std::to_string(reinterpret_cast<INT_PTR>(process)) + " "
                             + std::to_string(milliseconds));
    return 0;
}

BOOL WINAPI close_handle(HANDLE handle)
{
    recorded.calls.push_back("CloseHandle " + std::to_string(reinterpret_cast<INT_PTR>(handle)));
    return TRUE;
}

HINSTANCE WINAPI shell_execute(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                               LPCWSTR folder, INT show)
{
    recorded.calls.push_back("ShellExecute " + std::string(owner ? "owner " : "") + text(verb) + " "
                             + text(file) + " " + text(parameters) + " " + text(folder)
                             + " show=" + std::to_string(show));
    return reinterpret_cast<HINSTANCE>(recorded.shell_result);
}

class WindowsPlatform : public ::testing::Test
{
protected:
    void SetUp() override { recorded = {}; }

    // The platform is built on the four fakes, so no process is started and no shell is used.
    std::unique_ptr<Platform> desktop = make_windows_platform(
        {&create_process, &wait_for_input_idle, &close_handle, &shell_execute});
};

TEST_F(WindowsPlatform, CalculatorFromItsFixedCommandLine)
{
    EXPECT_TRUE(desktop->start_calculator());
    // The platform waits up to 1000 ms on the process handle, then closes the process handle and
    // then the thread handle.
    const std::vector<std::string> expected
        = {R"(CreateProcess null "c:\windows\system32\calc.exe" flags=0 show=1)",
           "WaitForInputIdle 1 1000", "CloseHandle 1", "CloseHandle 2"};
    EXPECT_EQ(recorded.calls, expected);
}

TEST_F(WindowsPlatform, NoCalculatorNothingMore)
{
    recorded.create_succeeds = false;
    EXPECT_FALSE(desktop->start_calculator());
    // After a failed create, the platform neither waits nor closes any handle.
    ASSERT_EQ(recorded.calls.size(), 1u); // no wait, no handles to close
}

TEST_F(WindowsPlatform, ShellCalls)
{
    struct Case
    {
        const char *what;
        bool page;
        std::string text;
        std::string call;
    };
    // A page goes to explorer.exe as its parameter, with an empty folder and show 1. A link goes
    // as the file itself, with null parameters and folder and show 5.
    const Case cases[] = {
        {"the banner's page through explorer.exe", true, "https://www.baidu.com/",
         R"(ShellExecute "open" "explorer.exe" "https://www.baidu.com/" "" show=1)"},
        {"a link's target, as it is", false, "tencent://message/?uin=800012345&Site=x",
         R"(ShellExecute "open" "tencent://message/?uin=800012345&Site=x" null null show=5)"},
        {"a Chinese target", false, "http://例子.example/页",
         R"(ShellExecute "open" "http://例子.example/页" null null show=5)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        recorded = {};
        EXPECT_TRUE(c.page ? desktop->open_web_page(c.text) : desktop->open_link(c.text));
        EXPECT_EQ(recorded.calls, std::vector<std::string>{c.call});
    }
}

TEST_F(WindowsPlatform, AFailedPageIsNotTriedAgain)
{
    // 2 is not above 32, so the call counts as failed.
    recorded.shell_result = 2; // not found
    EXPECT_FALSE(desktop->open_web_page("https://www.baidu.com/"));
    // Only one ShellExecute is made: a failure is not retried.
    EXPECT_EQ(recorded.calls.size(), 1u);
}

TEST(WindowsPlatformReal, NoCalculatorInstalledFailsSilently)
{
    // Wine has no c:\windows\system32\calc.exe: the real call fails, and nothing else happens.
    if (GetFileAttributesW(LR"(c:\windows\system32\calc.exe)") != INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "a calculator is installed here";
    EXPECT_FALSE(make_desktop_platform()->start_calculator());
}

} // namespace
