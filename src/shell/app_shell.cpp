/*
 * Builds the state, the layout and both screens, and links the screens through callbacks.
 */
#include "shell/app_shell.h"

namespace quilvane {

app_shell::app_shell(platform::runtime& runtime, platform::stage& stage)
    : doc(runtime), layout(doc, runtime), calculator(doc, layout), settings(doc, layout)
{
    layout.attach_stage(stage);
    layout.set_screens(&calculator, &settings);
    // The callbacks keep this pointer, so the shell must stay where it was built.
    settings.on_calculator = [this] { calculator.enter_calculator_screen(); };
    calculator.on_settings = [this] { settings.enter_settings_screen(); };
}

void app_shell::start()
{
    calculator.enter_calculator_screen();
}

}  // namespace quilvane
