#include "ui/calculator/calculator_design.h"

namespace quilvane {

namespace {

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

layout_row field(int x, int y, int width, int height, int font)
{
    return layout_row{x, y, width, height, font, ""};
}

field_rows landscape_fields()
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

field_rows right_portrait_mode1()
{
    field_rows f;
    f[0] = field(col_left, rows_y[0], 185, 32, 16);  // height
    f[1] = field(col_right, rows_y[0], 185, 32, 16);  // base
    f[2] = field(110, rows_y[1], 190, 32, 16);  // hypotenuse, centred alone
    f[5] = field(col_right, rows_y[1], 185, 32, 16);  // its partner gamma: never shown
    f[3] = field(col_left, rows_y[2], 185, 32, 16);
    f[4] = field(col_right, rows_y[2], 185, 32, 16);
    f[6] = field(col_left, rows_y[3], 185, 32, 16);
    f[7] = field(col_right, rows_y[3], 185, 32, 16);
    return f;
}

field_rows general_portrait_mode1()
{
    field_rows f;
    f[0] = field(col_left, rows_y[0], 185, 32, 16);  // a
    f[1] = field(col_right, rows_y[0], 185, 32, 16);  // b
    f[2] = field(col_left, rows_y[1], 185, 32, 16);  // c
    f[3] = field(col_right, rows_y[1], 185, 32, 16);  // alpha
    f[4] = field(col_left, rows_y[2], 185, 32, 16);  // beta
    f[5] = field(col_right, rows_y[2], 185, 32, 16);  // gamma
    f[6] = field(col_left, rows_y[3], 185, 32, 16);
    f[7] = field(col_right, rows_y[3], 185, 32, 16);
    return f;
}

// Input mode 2 in portrait: the fields stand on the figure of rows 15 to 17,
// T (360, 110), R (360, 360), L (20, 360). Side fields straddle their side
// (the base's just below it); angle fields sit inside their corner, clear of
// the corner labels, which name them.
field_rows right_portrait_mode2()
{
    field_rows f;
    f[0] = field(280, 271, 120, 25, 14);  // on the vertical leg x = 360, its caption below beta
    f[1] = field(130, 368, 120, 25, 14);  // below the base y = 360
    f[2] = field(95, 250, 120, 25, 14);  // on the hypotenuse
    f[3] = field(90, 315, 120, 25, 14);  // alpha, inside L
    // Beta as high in T's corner as its frame, selected, keeps 2 px of the
    // fill from both sides at every scale.
    f[4] = field(231, 218, 120, 25, 14);
    f[5] = field(235, 315, 120, 25, 14);  // gamma at R: never shown
    f[6] = field(col_left, 425, 185, 25, 14);
    f[7] = field(col_right, 425, 185, 25, 14);
    return f;
}

// The general triangle of rows 18 to 20: T (200, 110), R (390, 360), L (20, 360).
field_rows general_portrait_mode2()
{
    field_rows f;
    f[0] = field(235, 257, 120, 25, 14);  // on side a, T to R, its caption below beta
    f[1] = field(145, 368, 120, 25, 14);  // below the base
    f[2] = field(50, 257, 120, 25, 14);  // on side c, L to T, its caption below beta
    f[3] = field(80, 315, 120, 25, 14);  // alpha, inside L
    // Beta as high in T's corner as its frame, selected, keeps 2 px of the
    // fill from both sides at every scale.
    f[4] = field(143, 207, 120, 25, 14);
    f[5] = field(210, 315, 120, 25, 14);  // gamma, inside R
    f[6] = field(col_left, 425, 185, 25, 14);
    f[7] = field(col_right, 425, 185, 25, 14);
    return f;
}

layout_row row(int x, int y, int width, int height, int font)
{
    return layout_row{x, y, width, height, font, ""};
}

struct corner {
    int x;
    int y;
};

void put_corners(std::vector<layout_row>& rows, int first, const corner (&c)[3], int font)
{
    for (int k = 0; k < 3; ++k)
        rows[first + k] = row(c[k].x, c[k].y, 30, 25, font);
}

std::vector<layout_row> calculator_portrait()
{
    std::vector<layout_row> r(calculator_rows);
    r[row_mode_button_0] = row(5, 45, 195, 35, 16);
    r[row_mode_button_1] = row(210, 45, 195, 35, 16);
    // Toolbar, left to right: settings, back, (gap), forward, undo, history.
    // Up to 5 short of back, so that long words ("Einstellungen") stay on one line.
    r[row_settings] = row(5, 5, 165, 35, 16);
    r[row_history] = row(355, 5, 50, 35, 24);
    r[row_back] = row(175, 5, 40, 35, 24);  // forward at 255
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

std::vector<layout_row> calculator_landscape()
{
    std::vector<layout_row> r(calculator_rows);
    r[row_mode_button_0] = row(5, 38, 200, 35, 16);
    r[row_mode_button_1] = row(215, 38, 200, 35, 16);
    r[row_settings] = row(5, 3, 150, 32, 16);
    r[row_history] = row(590, 3, 45, 32, 24);
    r[row_back] = row(420, 3, 40, 32, 24);  // forward at 500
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

}  // namespace

field_table make_mga_fields()
{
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

std::array<std::vector<layout_row>, 2> make_calculator_scene()
{
    return {calculator_portrait(), calculator_landscape()};
}

}  // namespace quilvane
