#pragma once

#include "main_window.h"

#include <memory>

class QApplication;

namespace parvelo {

class Platform;

// The toolkit's look: classic desktop controls.
void prepare_toolkit(QApplication &app);

// The window with all its controls, hidden, the created event already run.
std::unique_ptr<MainWindow> create_main_window(Platform &platform,
                                               WindowMove move = system_window_move);

// After the event loop, with its status: the status to end with, or, where tearing the
// toolkit down can hang (Wayland), the end of the process there and then.
int end_toolkit(int status);

// The whole program: toolkit, window, created event, show, message loop.
int run_program(int argc, char **argv);

} // namespace parvelo
