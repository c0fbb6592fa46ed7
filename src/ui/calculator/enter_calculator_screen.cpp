// The calculator screen's entry routine: at start and on every return from
// the settings screen.

#include "ui/calculator/calculator_screen.h"
#include "platform/stage.h"
#include "ui/calculator/calculator_design.h"

namespace quilvane {

namespace {

// How long to wait for the display surface before giving up; a surface that
// comes later builds the screen through its first resize event.
constexpr int surface_checks = 20;
constexpr int surface_check_ms = 100;

}  // namespace

calculator_screen::calculator_screen(document_class& document, screen_layout& screen_layout)
    : doc(document), layout(screen_layout)
{
    layout.mga_fields = make_mga_fields();
    layout.mgla_fields = layout.mga_fields;
    layout.mga_scene[0] = make_calculator_scene();
    layout.mgla_scene[0] = layout.mga_scene[0];
}

calculator_screen::~calculator_screen()
{
    if (layout.stage())
        layout.stage()->detach_keys();
}

void calculator_screen::enter_calculator_screen()
{
    doc.device.mg_current_screen = 0;
    if (layout.stage()) {
        layout.stage()->use_touch_points(true);
        layout.stage()->attach_keys([this](const platform::key_press& key) { return key_pressed(key); });
    }

    bool surface = true;
    for (int check = 0; !(layout.stage() && layout.stage()->available()); ++check) {
        if (check == surface_checks) {
            surface = false;
            break;
        }
        doc.sleep(surface_check_ms);
    }
    // The stage is unscaled, anchored at the top left and turns with the window.

    const int width = doc.runtime().screen_width();
    const int height = doc.runtime().screen_height();
    doc.take_screen_resolution(width, height);
    doc.refresh_rounding_powers();

    m_header.clear();
    m_header1.clear();
    m_footter1.clear();
    const keypad_grid& grid = mga_buttons_number[static_cast<std::size_t>(doc.device.mg_orientation)];
    m_row = grid.r_n;
    m_col = grid.c_n;

    doc.start_calculator_entry();

    // Build through a layout request; without a surface, or on giving up (a
    // surface of 100 pixels or less for about 2 seconds), the next resize
    // event builds the screen, so the handler is armed either way.
    if (surface)
        layout.serve_layout_request(doc.runtime().now_ms(), 0);
    if (!layout.resize_handler_attached())
        layout.attach_resize_handler();
}

}  // namespace quilvane
