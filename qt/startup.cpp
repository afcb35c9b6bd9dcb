#include "startup.h"

#include "open_window.h"
#include "platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

// A sanitizer build checks for leaks at exit, which _Exit skips: it is asked for then.
#if defined(__SANITIZE_ADDRESS__)
#define PARVELO_LEAK_CHECK_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARVELO_LEAK_CHECK_AT_EXIT 1
#endif
#endif
#ifdef PARVELO_LEAK_CHECK_AT_EXIT
#include <sanitizer/lsan_interface.h>
#endif

namespace parvelo {

namespace {

// What start-up needed only for a while (the font configuration's parse, the banner's
// decoding, the first layouts) goes back to the system once the first frame is painted.
class ReturnStartUpMemory : public QObject
{
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] { malloc_trim(0); });
        }
        return false;
    }
};

// Whether a display answers for the window: without one, Qt's platform plugin would end the
// program with an abort and advice to reinstall it. A platform chosen by the user is
// theirs to answer for.
bool display_answers(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    if (const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY"); !wayland.isEmpty()) {
        const QString socket = wayland.startsWith(u'/')
                                   ? wayland
                                   : qEnvironmentVariable("XDG_RUNTIME_DIR") + u'/' + wayland;
        if (QFileInfo::exists(socket))
            return true;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace

void prepare_toolkit(QApplication &app)
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    app.setPalette(app.style()->standardPalette());
}

std::unique_ptr<MainWindow> create_main_window(Platform &platform, WindowMove move)
{
    auto window = std::make_unique<MainWindow>(platform, std::move(move));
    // A Wayland compositor may draw no frame, and the toolkit's own offers to maximise the
    // window, which its fixed size can't follow: the program draws the frame itself.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        window->draw_own_frame();
    prepare_main_window(*window);
    return window;
}

int end_toolkit(int status)
{
    // Qt 6.4 can hang for ever tearing down its Wayland connection: its event thread may
    // stop with a read that the main thread prepared for it (at the event loop's last turn)
    // still pending, and the frame-callback thread, stopped next, then waits in
    // wl_display_read_events for that read. The program keeps nothing, so there it ends
    // before that teardown, as at a normal exit but for the toolkit's own clean-up.
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return status;
    std::fflush(nullptr);
#ifdef PARVELO_LEAK_CHECK_AT_EXIT
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

int run_program(int argc, char **argv)
{
    if (!display_answers(argc, argv)) {
        std::fputs("parvelo：没有可用的显示，无法打开窗口"
                   "（请在桌面会话中运行，或设置 DISPLAY 或 WAYLAND_DISPLAY）\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The window's class and the desktop entry it belongs to, so that launchers group it.
    QApplication::setApplicationName(QStringLiteral("Parvelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tolvenar.Parvelo"));
    prepare_toolkit(app);
    const std::unique_ptr<Platform> platform = make_desktop_platform();
    const std::unique_ptr<MainWindow> window = create_main_window(*platform);
    show_main_window(*window);
    ReturnStartUpMemory trim;
    window->installEventFilter(&trim);
    return end_toolkit(app.exec());
}

} // namespace parvelo
