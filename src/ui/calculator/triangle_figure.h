#pragma once
// Where the parts of the schematic triangle go: the figure itself, the corner
// labels, the right-angle mark and the side labels turned along the sides.
// A fixed drawing from the three scaled corner rows; it does not follow the
// values in the fields.

#include <array>
#include <functional>

namespace quilvane {

struct figure_point {
    int x = 0;
    int y = 0;
};

// One scaled corner row: the corner and the shared label box and font.
struct figure_corner {
    int x = 0;
    int y = 0;
    int width = 0;  // label box
    int height = 0;
    int font = 0;  // label font size
};

// A label's top-left corner, box and turn (degrees, clockwise on the screen,
// about the top-left corner).
struct figure_label {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double turn = 0;
};

struct figure_layout {
    std::array<figure_point, 3> triangle;  // T, R, L
    int outline = 0;  // outline thickness
    // The corner labels alpha (at L), beta (at T) and gamma (at R); the right
    // triangle has no gamma label.
    std::array<figure_label, 3> corners;
    bool has_gamma = false;
    // The right-angle mark at R, an open line through these three points.
    bool has_right_angle_mark = false;
    std::array<figure_point, 3> right_angle_mark;
    // Side labels of fields 0, 1, 2; shown only in input mode 1 or landscape.
    std::array<figure_label, 3> sides;
    bool sides_shown = false;
    // Input mode 2 in portrait: the fields stand on the figure, which is then
    // filled with the button colour and outlined with the main colour.
    bool fields_on_figure = false;
};

// Design units scaled to the screen: X horizontally, Y vertically.
using scale_fn = std::function<int(int)>;

// `mode` 0 right triangle, 1 triangle; `input_mode` mg_format3 (0 or 1);
// `orientation` 0 portrait, 1 landscape; T, R, L the scaled corner rows.
figure_layout layout_figure(int mode, int input_mode, int orientation,
                            const figure_corner& T, const figure_corner& R, const figure_corner& L,
                            const scale_fn& X, const scale_fn& Y);

}  // namespace quilvane
