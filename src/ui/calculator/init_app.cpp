// Building the calculator screen: the controls, the text formats and the
// order in which the screen is put together.

#include <string>

#include "ui/calculator/calculator_screen.h"
#include "i18n/catalogue.h"
#include "ui/calculator/calculator_formats.h"
#include "ui/calculator/calculator_design.h"

namespace quilvane {

void calculator_screen::init_app(bool first)
{
    // Without a display surface there is nothing to build on.
    if (!layout.stage())
        return;
    make_controls(first);
    update_screen();
    update_buttons_view();
    doc.device.mg_done = true;
    doc.attach_app_event_handlers();
}

// New controls for the whole screen but the working area (update_fields makes
// that), the choice lists and field captions in the current language, and the
// text formats of this build's sizes and theme.
void calculator_screen::make_controls(bool first)
{
    retire_elements(true);
    btn_bg = make_named<platform::push_button>("btn_bg", "btn_bg");
    r_main_bg = make_named<platform::shape>("r_main_bg", "r_main_bg");
    r_white = make_named<platform::shape>("r_white", "r_white");
    r_line2 = make_named<platform::shape>("r_line2", "r_line2");
    r_black = make_named<platform::shape>("r_black", "r_black");

    const message_row& message = doc.ma_mg_message[static_cast<std::size_t>(doc.display.mg_language)];
    doc.lists.mg_format_data = {{message[19], "0"}, {message[20], "1"}};
    doc.lists.mg_format2_data = {{message[17], "0"}, {message[18], "1"}};

    for (int variant = 0; variant < field_variants; ++variant) {
        for (int orientation = 0; orientation < 2; ++orientation) {
            for (int i = 0; i < field_rows_count; ++i) {
                const std::string& title = field_title(doc.display.mg_language, variant % 2, i);
                layout.mga_fields[variant][orientation][i].title = title;
                layout.mgla_fields[variant][orientation][i].title = title;
            }
        }
    }

    // The results panel lives for the whole run.
    if (first && !result_webview) {
        result_webview = make_named<platform::web_view>("result_webview", "result_webview");
        // The details' "show this triangle" links.
        result_webview->on_link([this](const std::string& href) {
            if (const std::optional<int> which = triangle_of_link(href))
                show_triangle(*which);
        });
    }
    if (result_webview)
        result_webview->set_text_size(recalculate(panel_text_size, scale_axis::font, false));
    update_header_font();

    for (int cell = 0; cell < key_count; ++cell)
        ma_btns[cell] = make_named<platform::push_button>("", "ma_btns[" + std::to_string(cell) + "]");
    const std::vector<layout_row>& rows = layout.mgla_scene[0][static_cast<std::size_t>(doc.device.mg_orientation)];
    calculator_text_sizes sizes;
    sizes.style0 = layout.mgl_style0_size;
    sizes.style1 = layout.mgl_style1_size;
    sizes.btns_e = layout.mgl_btns_e_size;
    sizes.history_font = rows[row_history].font;
    sizes.back_font = rows[row_back].font;
    formats = make_calculator_formats(current_theme(), sizes);

    btn_show_hide = make_named<platform::push_button>("show_hide", "btn_show_hide");
    btn_email = make_named<platform::push_button>("email", "btn_email");
    btn_email2 = make_named<platform::push_button>("email", "btn_email2");
    btn_clearhistory = make_named<platform::push_button>("btn_clearhistory", "btn_clearhistory");
    btn_info = make_named<platform::push_button>("btn_info", "btn_info");
    btn_info_text = make_named<platform::text_field>("btn_info_text", "btn_info_text");
    btn_history = make_named<platform::push_button>("btn_history", "btn_history");
    btn_back = make_named<platform::push_button>("btn_back", "btn_back");
    btn_forward = make_named<platform::push_button>("btn_forward", "btn_forward");
    btn_undo = make_named<platform::push_button>("btn_undo", "btn_undo");

    keypad_cell_now();
}

}  // namespace quilvane
