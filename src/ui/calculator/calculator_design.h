#pragma once
// The calculator screen's design tables, in design units: the eight value
// fields of each variant and orientation (mga_fields) and the screen's 21
// other rows (its entry of mga_scene). Only the field titles change later.

#include <array>
#include <vector>

#include "ui/layout/layout_row.h"

namespace quilvane {

// Rows of the calculator screen (screen 0).
enum calculator_row : int {
    row_mode_button_0 = 0,  // right triangle; its bottom also tops the results panel
    row_mode_button_1 = 1,  // general triangle
    row_settings = 2,
    row_history = 3,  // its font sizes the history icon
    row_back = 4,  // forward stands 2 widths to the right; font of back, forward, undo
    row_undo = 5,
    row_bottom_bar = 6,  // width and height of the bottom-bar buttons
    row_unused = 7,  // read by nothing; width and height carry the marker
    row_mode_caption = 8,  // caption box inside each mode button
    row_corners_right = 9,  // 9, 10, 11: T, R (right angle), L of the right triangle, input mode 1
    row_corners_general = 12,  // 12, 13, 14: T, R, L of the general triangle, input mode 1
    row_corners_right_mode2 = 15,  // as 9 to 11, input mode 2
    row_corners_general_mode2 = 18,  // as 12 to 14, input mode 2
};

// The results panel's text, in design units: the value fields' size, so that
// the panel's lines grow with the screen as the fields and their captions do.
constexpr int panel_text_size = 16;

// The first of the three corner rows (T, R, L) of a figure.
constexpr int corner_rows_of(int format, int format3)
{
    return row_corners_right + 3 * format + 6 * format3;
}

// [variant][orientation][field]
field_table make_mga_fields();
// [orientation][row]
std::array<std::vector<layout_row>, 2> make_calculator_scene();

}  // namespace quilvane
