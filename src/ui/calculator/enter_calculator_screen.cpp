// The calculator screen's entry routine: at start and on every return from
// the settings screen.

#include "app/document_class.h"
#include "platform/stage.h"

namespace quilvane {

namespace {

// How long to wait for the display surface before giving up; a surface that
// comes later builds the screen through its first resize event.
constexpr int surface_checks = 20;
constexpr int surface_check_ms = 100;

}  // namespace

void document_class::attach_stage(platform::stage& stage)
{
    m_stage = &stage;
}

void document_class::enter_calculator_screen()
{
    mg_current_screen = 0;
    if (m_stage)
        m_stage->use_touch_points(true);

    bool surface = true;
    for (int check = 0; !(m_stage && m_stage->available()); ++check) {
        if (check == surface_checks) {
            surface = false;
            break;
        }
        sleep(surface_check_ms);
    }
    // The stage is unscaled, anchored at the top left and turns with the window.

    const int width = m_runtime.screen_width();
    const int height = m_runtime.screen_height();
    if (width > 0)
        mg_screen_width = width;
    if (height > 0)
        mg_screen_height = height;
    mg_orientation = mg_screen_width > mg_screen_height ? 1 : 0;

    m_DP_max = mg_DP_max;
    mg_round = 1;
    for (int i = 0; i < mg_decimal_max; ++i)
        mg_round *= 10;
    mg_DP_round = 1;
    for (int i = 0; i < mg_DP_max; ++i)
        mg_DP_round *= 10;

    if (mg_selected_index1 < 0)
        mg_keyboard = false;

    m_header.clear();
    m_header1.clear();
    m_footter1.clear();
    const keypad_grid& grid = mga_buttons_number[static_cast<std::size_t>(mg_orientation)];
    m_row = grid.r_n;
    m_col = grid.c_n;

    m_recalculate = mg_is_solved;
    mg_done = false;
    mg_ishistory = false;
    mg_is_solved = false;
    m_result.clear();

    // Build through a layout request; without a surface, or on giving up (a
    // surface of 100 pixels or less for about 2 seconds), the next resize
    // event builds the screen, so the handler is armed either way.
    if (surface)
        serve_layout_request(m_runtime.now_ms(), 0);
    if (!resize_handler_attached())
        attach_resize_handler();
}

}  // namespace quilvane
