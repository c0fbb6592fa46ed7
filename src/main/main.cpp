// quilvane: the calculator screen in a desktop window that plays the phone
// screen (410 x 640 at start; resizing the window is a screen-size change,
// Ctrl+R turns it between portrait and landscape).

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/qt_app.h"
#include "platform/qt_runtime.h"
#include "shell/app_shell.h"

int main(int argc, char** argv)
{
    if (!platform::display_available()) {
        std::cerr << "quilvane: no display to open a window on (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM "
                     "are unset); run the app offscreen with `quilvane-cli session` instead\n";
        return 1;
    }
    platform::qt_app app(argc, argv, platform::app_options{});
    platform::qt_runtime runtime(&app.stage());
    quilvane::app_shell shell(runtime, app.stage());
    shell.start();
    const int status = app.run();
#ifndef QUILVANE_SANITIZE
    // The data file was written as the event loop ended (aboutToQuit):
    // tearing the window and Qt down now would only cost time. The
    // sanitizers' leak check needs the teardown, so those builds keep it.
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
}
