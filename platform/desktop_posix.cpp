// The desktop services of Linux and other X11 desktops. Programs are started from
// argument lists, never through a shell, so no address can smuggle in a command.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

#include "launch_table.h"
#include "platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace parvelo {

namespace {

std::string find_executable(std::string_view name)
{
    const char *path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        std::string candidate = std::string(folder.empty() ? "." : folder) + "/";
        candidate += name;
        struct stat info = {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)
            && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return {};
        folders.remove_prefix(colon + 1);
    }
}

// Starts the programs of `paths` one after another, each with `args`, until one exits with
// success, detached (the chain's runner has no parent of ours, so no zombie is left), and
// reports whether one of them was executed at all.
bool start_chain(const std::vector<std::string> &paths, const std::vector<std::string> &args)
{
    std::vector<std::vector<char *>> argvs;
    for (const std::string &path : paths) {
        std::vector<char *> &argv = argvs.emplace_back();
        argv.push_back(const_cast<char *>(path.c_str()));
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
    }
    if (argvs.empty())
        return false;

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        setsid();
        if (fork() != 0)
            _exit(0); // the runner goes on alone
        int error = ENOENT;
        for (std::vector<char *> &argv : argvs) {
            int executed[2];
            if (pipe2(executed, O_CLOEXEC) != 0)
                break;
            const pid_t program = fork();
            if (program == 0) {
                execv(argv[0], argv.data());
                error = errno;
                (void)!write(executed[1], &error, sizeof error);
                _exit(127);
            }
            close(executed[1]);
            ssize_t got = -1;
            while (program > 0 && (got = read(executed[0], &error, sizeof error)) < 0
                   && errno == EINTR) {
            }
            close(executed[0]);
            if (program < 0 || got != 0)
                continue;     // not executed: the next one
            close(report[1]); // one has started: the caller goes on
            report[1] = -1;
            int status = 0;
            while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
            }
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                _exit(0);
        }
        if (report[1] >= 0)
            (void)!write(report[1], &error, sizeof error);
        _exit(1);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return got == 0;
}

// Starts `path` detached and reports whether it was executed.
bool start_detached(const std::string &path, const std::vector<std::string> &args)
{
    return start_chain({path}, args);
}

bool start_first_installed(std::span<const std::string_view> programs,
                           const std::vector<std::string> &args)
{
    for (const std::string_view name : programs)
        if (const std::string path = find_executable(name); !path.empty())
            return start_detached(path, args);
    return false;
}

class PosixDesktop final : public Platform
{
public:
    bool start_calculator() override { return start_first_installed(calculators(), {}); }

    bool open_web_page(const std::string &address) override { return open(address); }

    bool open_link(const std::string &target) override { return open(target); }

private:
    static bool open(const std::string &target)
    {
        // A leading '-' would read as an option to the opener.
        if (target.empty() || target.front() == '-')
            return false;
        // The desktop's opener first; when it fails, a web browser.
        std::vector<std::string> chain;
        for (const std::string_view opener : address_openers())
            if (std::string path = find_executable(opener); !path.empty())
                chain.push_back(std::move(path));
        return start_chain(chain, {target});
    }
};

} // namespace

std::unique_ptr<Platform> make_desktop_platform()
{
    return std::make_unique<PosixDesktop>();
}

} // namespace parvelo

#endif
