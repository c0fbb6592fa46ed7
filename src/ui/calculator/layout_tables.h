#pragma once
// The design tables of both screens, in design units: mga_fields (the eight
// value fields of each variant and orientation) and mga_scene (every other
// element: the calculator screen's 21 rows, the settings screen's 16).
// Built once at construction; only the field titles change later.

#include <vector>

#include "ui/calculator/layout_row.h"

namespace quilvane {

// Rows of the calculator screen (screen 0).
enum calculator_row : int {
    row_mode_button_0 = 0,   // right triangle; its bottom also tops the results panel
    row_mode_button_1 = 1,   // general triangle
    row_settings = 2,
    row_history = 3,         // its font sizes the history icon
    row_back = 4,            // forward stands 2 widths to the right; font of back, forward, undo
    row_undo = 5,
    row_bottom_bar = 6,      // width and height of the bottom-bar buttons
    row_unused = 7,          // read by nothing; width and height carry the marker
    row_mode_caption = 8,    // caption box inside each mode button
    row_corners_right = 9,   // 9, 10, 11: T, R (right angle), L of the right triangle, input mode 1
    row_corners_general = 12,      // 12, 13, 14: T, R, L of the general triangle, input mode 1
    row_corners_right_mode2 = 15,  // as 9 to 11, input mode 2
    row_corners_general_mode2 = 18,  // as 12 to 14, input mode 2
};

// Rows of the settings screen (screen 1).
enum settings_row : int {
    srow_rights = 0,          // rights notice; height of the bottom band
    srow_terms = 1,
    srow_help = 2,
    srow_ok = 3,              // size and text size of OK and About
    srow_language = 4,        // language group; text size of every list
    srow_swatches = 5,
    srow_top_band = 6,
    srow_other_apps = 7,
    srow_decimal_places = 8,
    srow_angle_unit = 9,
    srow_input_mode = 10,
    srow_version = 11,
    srow_anchor_language = 12,   // 12 to 15: anchors of the list indicators
    srow_anchor_decimal_places = 13,
    srow_anchor_angle_unit = 14,
    srow_anchor_input_mode = 15,
};

// The first of the three corner rows (T, R, L) of a figure.
constexpr int corner_rows_of(int format, int format3)
{
    return row_corners_right + 3 * format + 6 * format3;
}

// The design tables themselves live in this header, so that the app can
// build them at construction without linking the screens.
namespace layout_detail {

constexpr int portrait = 0;
constexpr int landscape = 1;

// Input mode 1 in portrait: two columns of 185 under the mode buttons, rows
// 60 apart so that a caption (a font plus 5 above its field) clears the
// field above it even where fonts grow faster than heights.
constexpr int col_left = 10;
constexpr int col_right = 215;
constexpr int rows_y[4] = {105, 165, 225, 285};

// Landscape: two rows of four, 150 wide, 8 apart; the captions start at the
// field's x and run 20 past it, under the next field.
constexpr int land_x[4] = {5, 163, 321, 479};
constexpr int land_y[2] = {100, 160};

inline layout_row field(int x, int y, int width, int height, int font)
{
    return layout_row{x, y, width, height, font, ""};
}

inline field_rows landscape_fields()
{
    field_rows f;
    // sides 0, 1, 2 and the perimeter above; angles 3, 4, 5 and the area below
    f[0] = field(land_x[0], land_y[0], 150, 32, 16);
    f[1] = field(land_x[1], land_y[0], 150, 32, 16);
    f[2] = field(land_x[2], land_y[0], 150, 32, 16);
    f[6] = field(land_x[3], land_y[0], 150, 32, 16);
    f[3] = field(land_x[0], land_y[1], 150, 32, 16);
    f[4] = field(land_x[1], land_y[1], 150, 32, 16);
    f[5] = field(land_x[2], land_y[1], 150, 32, 16);
    f[7] = field(land_x[3], land_y[1], 150, 32, 16);
    return f;
}

inline field_rows right_portrait_mode1()
{
    field_rows f;
    f[0] = field(col_left, rows_y[0], 185, 32, 16);    // height
    f[1] = field(col_right, rows_y[0], 185, 32, 16);   // base
    f[2] = field(110, rows_y[1], 190, 32, 16);         // hypotenuse, centred alone
    f[5] = field(col_right, rows_y[1], 185, 32, 16);   // its partner gamma: never shown
    f[3] = field(col_left, rows_y[2], 185, 32, 16);
    f[4] = field(col_right, rows_y[2], 185, 32, 16);
    f[6] = field(col_left, rows_y[3], 185, 32, 16);
    f[7] = field(col_right, rows_y[3], 185, 32, 16);
    return f;
}

inline field_rows general_portrait_mode1()
{
    field_rows f;
    f[0] = field(col_left, rows_y[0], 185, 32, 16);    // a
    f[1] = field(col_right, rows_y[0], 185, 32, 16);   // b
    f[2] = field(col_left, rows_y[1], 185, 32, 16);    // c
    f[3] = field(col_right, rows_y[1], 185, 32, 16);   // alpha
    f[4] = field(col_left, rows_y[2], 185, 32, 16);    // beta
    f[5] = field(col_right, rows_y[2], 185, 32, 16);   // gamma
    f[6] = field(col_left, rows_y[3], 185, 32, 16);
    f[7] = field(col_right, rows_y[3], 185, 32, 16);
    return f;
}

// Input mode 2 in portrait: the fields stand on the figure of rows 15 to 17,
// T (360, 110), R (360, 360), L (20, 360). Side fields straddle their side
// (the base's just below it); angle fields sit inside their corner, clear of
// the corner labels, which name them.
inline field_rows right_portrait_mode2()
{
    field_rows f;
    f[0] = field(280, 220, 120, 25, 14);   // on the vertical leg x = 360
    f[1] = field(130, 368, 120, 25, 14);   // below the base y = 360
    f[2] = field(130, 222, 120, 25, 14);   // on the hypotenuse
    f[3] = field(90, 315, 120, 25, 14);    // alpha, inside L
    f[4] = field(235, 168, 120, 25, 14);   // beta, inside T
    f[5] = field(235, 315, 120, 25, 14);   // gamma at R: never shown
    f[6] = field(col_left, 425, 185, 25, 14);
    f[7] = field(col_right, 425, 185, 25, 14);
    return f;
}

// The general triangle of rows 18 to 20: T (200, 110), R (390, 360), L (20, 360).
inline field_rows general_portrait_mode2()
{
    field_rows f;
    f[0] = field(235, 222, 120, 25, 14);   // on side a, T to R
    f[1] = field(145, 368, 120, 25, 14);   // below the base
    f[2] = field(50, 222, 120, 25, 14);    // on side c, L to T
    f[3] = field(80, 315, 120, 25, 14);    // alpha, inside L
    f[4] = field(140, 168, 120, 25, 14);   // beta, inside T
    f[5] = field(210, 315, 120, 25, 14);   // gamma, inside R
    f[6] = field(col_left, 425, 185, 25, 14);
    f[7] = field(col_right, 425, 185, 25, 14);
    return f;
}

inline layout_row row(int x, int y, int width, int height, int font)
{
    return layout_row{x, y, width, height, font, ""};
}

struct corner {
    int x;
    int y;
};

inline void put_corners(std::vector<layout_row>& rows, int first, const corner (&c)[3], int font)
{
    for (int k = 0; k < 3; ++k)
        rows[first + k] = row(c[k].x, c[k].y, 30, 25, font);
}

inline std::vector<layout_row> calculator_portrait()
{
    std::vector<layout_row> r(calculator_rows);
    r[row_mode_button_0] = row(5, 45, 195, 35, 16);
    r[row_mode_button_1] = row(210, 45, 195, 35, 16);
    // Toolbar, left to right: settings, back, (gap), forward, undo, history.
    r[row_settings] = row(5, 5, 130, 35, 16);
    r[row_history] = row(355, 5, 50, 35, 24);
    r[row_back] = row(175, 5, 40, 35, 24);   // forward at 255
    r[row_undo] = row(305, 5, 40, 35, 0);
    r[row_bottom_bar] = row(0, bottom_marker, 60, 40, 0);
    r[row_unused] = row(0, 0, stretch_marker, -1, 0);
    // Up to the icon (at 150 of the 195-wide button), for long single words.
    r[row_mode_caption] = row(0, 0, 145, 25, 0);
    put_corners(r, row_corners_right, {{360, 350}, {360, 600}, {20, 600}}, 18);
    put_corners(r, row_corners_general, {{200, 350}, {390, 600}, {20, 600}}, 18);
    put_corners(r, row_corners_right_mode2, {{360, 110}, {360, 360}, {20, 360}}, 18);
    put_corners(r, row_corners_general_mode2, {{200, 110}, {390, 360}, {20, 360}}, 18);
    return r;
}

inline std::vector<layout_row> calculator_landscape()
{
    std::vector<layout_row> r(calculator_rows);
    r[row_mode_button_0] = row(5, 38, 200, 35, 16);
    r[row_mode_button_1] = row(215, 38, 200, 35, 16);
    r[row_settings] = row(5, 3, 150, 32, 16);
    r[row_history] = row(590, 3, 45, 32, 24);
    r[row_back] = row(420, 3, 40, 32, 24);   // forward at 500
    r[row_undo] = row(545, 3, 40, 32, 0);
    r[row_bottom_bar] = row(0, bottom_marker, 80, 35, 0);
    r[row_unused] = row(0, 0, stretch_marker, -1, 0);
    r[row_mode_caption] = row(0, 0, 140, 25, 0);
    const corner right[3] = {{450, 220}, {450, 390}, {100, 390}};
    const corner general[3] = {{320, 220}, {480, 390}, {140, 390}};
    // Input mode 2 draws the same figures in landscape.
    put_corners(r, row_corners_right, right, 16);
    put_corners(r, row_corners_general, general, 16);
    put_corners(r, row_corners_right_mode2, right, 16);
    put_corners(r, row_corners_general_mode2, general, 16);
    return r;
}

// Portrait: one column of lists (language, decimal places, angle unit, input
// mode), the swatches below them, OK and About at the bottom; the about view's
// version text near the top and the three link buttons below it.
inline std::vector<layout_row> settings_portrait()
{
    std::vector<layout_row> r(settings_rows);
    r[srow_rights] = row(0, 590, stretch_marker, 50, 14);
    r[srow_terms] = row(30, 250, stretch_marker, 40, 16);
    r[srow_other_apps] = row(30, 310, stretch_marker, 40, 16);
    r[srow_help] = row(30, 370, stretch_marker, 40, 16);
    r[srow_ok] = row(105, 595, 200, 35, 16);
    r[srow_language] = row(105, 50, 200, 32, 16);
    r[srow_decimal_places] = row(105, 120, 200, 32, 16);
    r[srow_angle_unit] = row(105, 190, 200, 32, 16);
    r[srow_input_mode] = row(105, 260, 200, 32, 16);
    r[srow_swatches] = row(0, 370, 50, 50, 0);
    r[srow_top_band] = row(0, 0, stretch_marker, 35, 0);
    r[srow_version] = row(0, 60, stretch_marker, 50, 15);
    // Indicators near the right end of each list box (list at its row's y + 25).
    r[srow_anchor_language] = row(285, 88, 8, 6, 0);
    r[srow_anchor_decimal_places] = row(285, 158, 8, 6, 0);
    r[srow_anchor_angle_unit] = row(285, 228, 8, 6, 0);
    r[srow_anchor_input_mode] = row(285, 298, 8, 6, 0);
    return r;
}

// Landscape: language and input mode on the left, decimal places and angle
// unit on the right; the link buttons centred, other apps first.
inline std::vector<layout_row> settings_landscape()
{
    std::vector<layout_row> r(settings_rows);
    r[srow_rights] = row(0, 360, stretch_marker, 50, 16);
    r[srow_other_apps] = row(195, 120, 250, 40, 18);
    r[srow_help] = row(195, 175, 250, 40, 18);
    r[srow_terms] = row(195, 230, 250, 40, 18);
    r[srow_ok] = row(220, 360, 200, 40, 18);
    r[srow_language] = row(60, 45, 200, 30, 16);
    r[srow_input_mode] = row(60, 115, 200, 30, 16);
    r[srow_decimal_places] = row(380, 45, 200, 30, 16);
    r[srow_angle_unit] = row(380, 115, 200, 30, 16);
    r[srow_swatches] = row(0, 215, 60, 50, 0);
    r[srow_top_band] = row(0, 0, stretch_marker, 35, 0);
    r[srow_version] = row(0, 45, stretch_marker, 50, 18);
    r[srow_anchor_language] = row(240, 82, 8, 6, 0);
    r[srow_anchor_input_mode] = row(240, 152, 8, 6, 0);
    r[srow_anchor_decimal_places] = row(560, 82, 8, 6, 0);
    r[srow_anchor_angle_unit] = row(560, 152, 8, 6, 0);
    return r;
}

}  // namespace layout_detail

inline field_table make_mga_fields()
{
    using namespace layout_detail;
    field_table t;
    t[field_variant(0, 0)][portrait] = right_portrait_mode1();
    t[field_variant(1, 0)][portrait] = general_portrait_mode1();
    t[field_variant(0, 1)][portrait] = right_portrait_mode2();
    t[field_variant(1, 1)][portrait] = general_portrait_mode2();
    // In landscape input mode 2 uses exactly the rows of input mode 1.
    for (auto& variant : t)
        variant[landscape] = landscape_fields();
    return t;
}

inline scene_table make_mga_scene()
{
    using namespace layout_detail;
    scene_table t;
    t[0][portrait] = calculator_portrait();
    t[0][landscape] = calculator_landscape();
    t[1][portrait] = settings_portrait();
    t[1][landscape] = settings_landscape();
    return t;
}

}  // namespace quilvane
