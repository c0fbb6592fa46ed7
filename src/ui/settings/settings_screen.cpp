// The settings screen. Until its controls are built, the calculator screen is
// always the showing one (mg_current_screen stays 0) and a layout request
// never builds this screen.

#include "ui/settings/settings_screen.h"

#include "storage/data_file.h"
#include "ui/settings/palette.h"
#include "ui/settings/settings_design.h"

namespace quilvane {

// The data file's reader lets through exactly the themes there are.
static_assert(data_file_theme_count == theme_count);

settings_screen::settings_screen(document_class& document, screen_layout& screen_layout)
    : doc(document), layout(screen_layout)
{
    layout.mga_scene[1] = make_settings_scene();
    layout.mgla_scene[1] = layout.mga_scene[1];
}

void settings_screen::clear_screen2() {}

void settings_screen::init_app2() {}

}  // namespace quilvane
