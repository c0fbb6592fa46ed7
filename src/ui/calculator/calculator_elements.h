#pragma once
// The display objects of the calculator screen, held by calculator_screen
// itself. Every build creates them anew (init_app); the tear-downs take them
// off the stage (clear_fields, clear_screen). Only the results web view is
// made once and kept for the whole run.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/push_button.h"
#include "platform/shape.h"
#include "platform/text_field.h"
#include "platform/text_format.h"
#include "platform/web_view.h"
#include "ui/calculator/keypad_table.h"
#include "ui/layout/make_named.h"
#include "ui/layout/screen_elements.h"

namespace quilvane {

// The text formats that init_app prepares for the keys, the toolbar and the
// bottom bar.
struct calculator_formats {
    platform::text_format style0_Format;  // the calculate key
    platform::text_format style1_Format;  // ordinary keys
    platform::text_format style2_Format;  // <-, C, CE
    platform::text_format stylec_Format;  // pictogram keys
    platform::text_format btns_hFormat;  // history, enabled
    platform::text_format btns_h_dFormat;  //   and disabled
    platform::text_format btns_back_forward_Format;  // back and forward
    platform::text_format btns_back_forward_d_Format;
    platform::text_format btns_undo_Format;  // undo
    platform::text_format btns_undo_d_Format;
    platform::text_format btns_eFormat;  // e-mail of the bottom bar
    platform::text_format btns_e2Format;  // e-mail of the current result
    platform::text_format btns_clearhistoryFormat;
    platform::text_format btns_shFormat;  // show/hide bar
    platform::text_format btns_fdFormat;  // disabled keys and show/hide bar
};

struct calculator_elements : screen_element_kinds {
    // Background layers and the keypad backdrop.
    own<button> btn_bg;
    own<shape> r_main_bg;
    own<shape> r_white;
    own<shape> r_line2;
    own<shape> r_black;

    // Toolbar.
    own<button> btn_info;
    own<text> btn_info_text;
    own<button> btn_history;
    own<button> btn_back;
    own<button> btn_forward;
    own<button> btn_undo;

    // Bottom bar.
    own<button> btn_show_hide;
    own<button> btn_email;
    own<button> btn_email2;
    own<button> btn_clearhistory;

    // The keypad, index = cell.
    std::array<own<button>, key_count> ma_btns;

    // The working area: mode buttons with captions and icons, value fields
    // with captions and frames, the figure with its labels.
    std::array<own<button>, 2> ma_btnFormats;
    std::array<own<text>, 2> ma_btnText;
    std::array<own<shape>, 2> ma_Triangles;
    std::array<own<text>, 8> ma_textFields;
    std::array<own<text>, 8> ma_Titles;
    std::array<own<shape>, 8> ma_Rect;
    own<shape> m_Triangle;
    std::array<own<text>, 3> ma_angles;  // alpha, beta, gamma
    std::array<own<shape>, 3> ma_angles2;  // corner marks; only [2], the right angle, is drawn
    std::array<own<text>, 3> ma_sides;  // side labels of fields 0, 1, 2
    // The figure's cue that it opens the details ("i", or "2" when two
    // triangles fit): a badge with its text, children of the figure.
    own<shape> m_details_cue;
    own<text> m_details_cue_text;

    // The results panel; made with the first build, kept across rebuilds.
    own<platform::web_view> result_webview;

    calculator_formats formats;

    retired_objects m_retired;
    // Moves the working area's objects, or (whole_screen) every object but
    // the web view, into m_retired, dropping what an earlier build left there.
    void retire_elements(bool whole_screen);

    // Keypad grid of this build and the scaled key height.
    int m_row = 4;
    int m_col = 4;
    int mg_btn0_height = 0;

    // Keypad tables, filled once.
    std::array<keypad_grid, 2> mga_buttons_number = make_buttons_number();
    std::array<std::array<key_cell_size, 2>, 2> mg_buttons_standard = make_buttons_standard();
    std::array<keypad_row, 2> mg_buttons_data = make_buttons_data();

    // Fixed colours of the calculator screen.
    const char* mg_bg_color = "0x000000";
    const char* mg_disabledrectangle = "0xcccccc";
    const char* mg_enable_color = "0xffffff";
    int mg_combo_num = 2;  // mode buttons
};

}  // namespace quilvane
