#pragma once
// The Qt start-up shared by the GUI main, the tests and the session tool:
// the QApplication (made when there is none), the embedded fonts, the main
// window with its stage, and the event loop.

#include <memory>

#include "platform/stage.h"

namespace platform {

struct app_options {
    int width = 410;  // the surface at start
    int height = 640;
    bool offscreen = false;  // use Qt's offscreen platform (no display needed)
    bool show = true;  // show the window
};

// Whether a windowing system can be reached (a display, or a platform chosen in
// QT_QPA_PLATFORM). Without one, making a QApplication would abort.
bool display_available();

class qt_app {
public:
    qt_app(int& argc, char** argv, const app_options& options = {});
    explicit qt_app(const app_options& options = {});  // for tests: no arguments
    ~qt_app();
    qt_app(const qt_app&) = delete;
    qt_app& operator=(const qt_app&) = delete;

    platform::stage& stage();
    int run();  // the event loop until the window closes; its exit code
    void process_events();  // deliver what is pending, then return
    void quit();

    // The system's reports, delivered as Qt delivers them: the application
    // hidden (background) or active again, through applicationStateChanged;
    // and the end of the event loop, through aboutToQuit.
    void report_state(bool active);
    void quit_event_loop();

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

}  // namespace platform
