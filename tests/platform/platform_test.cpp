#include "launch_table.h"
#include "platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace parvelo;
namespace fs = std::filesystem;

namespace {

TEST(LaunchTable, DesktopCalculatorsInOrder)
{
    const auto programs = calculators();
    ASSERT_EQ(programs.size(), 6u);
    EXPECT_EQ(programs.front(), "gnome-calculator");
    EXPECT_EQ(programs.back(), "xcalc");
}

// A PATH of stand-in programs that write their arguments, one per line, to a file.
class DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("parvelo-desktop-" + std::to_string(getpid()));
        fs::create_directories(folder);
        saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", saved_path.c_str(), 1);
        fs::remove_all(folder);
    }

    // A stand-in that exits with `status` once it has written its arguments.
    void install(const std::string &name, int status = 0)
    {
        const std::string args = (folder / (name + ".args")).string();
        std::ofstream(folder / name) << "#!/bin/sh\n"
                                     << "for a in \"$@\"; do echo \"$a\"; done > '" << args
                                     << ".tmp'\n/bin/mv '" << args << ".tmp' '" << args << "'\n"
                                     << "exit " << status << "\n";
        fs::permissions(folder / name, fs::perms::owner_all);
    }

    // What the stand-in was called with, once it has run (empty after a few seconds).
    std::string arguments(const std::string &name) const
    {
        const fs::path file = folder / (name + ".args");
        for (int i = 0; i < 500 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    fs::path folder;
    std::string saved_path;
    std::unique_ptr<Platform> desktop = make_desktop_platform();
};

TEST_F(DesktopTest, CalculatorStartsTheFirstInstalledOne)
{
    EXPECT_FALSE(desktop->start_calculator()); // none yet
    install("kcalc");
    install("xcalc");
    EXPECT_TRUE(desktop->start_calculator());
    EXPECT_EQ(arguments("kcalc"), "");
    EXPECT_FALSE(fs::exists(folder / "xcalc.args"));
}

TEST_F(DesktopTest, AddressesGoWholeToTheOpenerAndNeverThroughAShell)
{
    install("xdg-open");
    const std::string address = "http://x.example/a b;touch pwned&c=$(id)";
    EXPECT_TRUE(desktop->open_web_page(address));
    EXPECT_EQ(arguments("xdg-open"), address + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));

    fs::remove(folder / "xdg-open.args");
    EXPECT_TRUE(desktop->open_link("tencent://message/?uin=1"));
    EXPECT_EQ(arguments("xdg-open"), "tencent://message/?uin=1\n");

    // An option-like target reaches no program at all.
    fs::remove(folder / "xdg-open.args");
    EXPECT_FALSE(desktop->open_link("--help"));
    EXPECT_FALSE(desktop->open_web_page("--help"));
    EXPECT_FALSE(desktop->open_web_page(""));
    EXPECT_FALSE(fs::exists(folder / "xdg-open.args"));
}

TEST_F(DesktopTest, WithoutTheOpenerABrowserServes)
{
    install("sensible-browser");
    EXPECT_TRUE(desktop->open_link("http://x.example/"));
    EXPECT_EQ(arguments("sensible-browser"), "http://x.example/\n");
}

// The desktop's opener may start and fail (no handler for the scheme, a broken set-up):
// the chain goes on to a web browser.
TEST_F(DesktopTest, AnOpenerThatFailsHandsOnToTheNext)
{
    install("xdg-open", 4);
    install("sensible-browser");
    EXPECT_TRUE(desktop->open_link("http://x.example/"));
    EXPECT_EQ(arguments("xdg-open"), "http://x.example/\n");
    EXPECT_EQ(arguments("sensible-browser"), "http://x.example/\n");
}

} // namespace
