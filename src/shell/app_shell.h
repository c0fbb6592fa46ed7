#pragma once
// The whole app put together on a runtime and a display surface: the state,
// the shared screen layout and both screens, wired so that each screen's way
// to the other goes through here. The desktop app and the command-line
// session both start the app this way.

#include "app/document_class.h"
#include "platform/runtime.h"
#include "ui/calculator/calculator_screen.h"
#include "ui/layout/screen_layout.h"
#include "ui/settings/settings_screen.h"

namespace platform {
class stage;
}

namespace quilvane {

class app_shell {
public:
    // Reads the data file (the state's construction); builds nothing yet.
    app_shell(platform::runtime& runtime, platform::stage& stage);
    app_shell(const app_shell&) = delete;
    app_shell& operator=(const app_shell&) = delete;

    // Enters the calculator screen, as the app does at start.
    void start();

    document_class doc;
    screen_layout layout;
    calculator_screen calculator;
    settings_screen settings;
};

}  // namespace quilvane
