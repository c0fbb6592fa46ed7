/*
 * Places the triangle's labels by fixed offsets from its three corners and turns the side labels
 * to match the drawn slopes. Corners arrive in pixels, while the literal offsets are design units
 * that pass through X or Y. Both modes share the base label, which is laid out level, so L and R
 * are expected at the same height. The mode then decides corner labels, outline and angles.
 */
#include "ui/calculator/triangle_figure.h"

#include <algorithm>
#include <cmath>

namespace quilvane {

namespace {

constexpr double pi = 3.141592653589793;

double to_degrees(double radians)
{
    return radians * (180 / pi);
}

// Truncated side lengths can push a cosine a hair past 1 on a tiny figure.
double angle_of(double cosine)
{
    return to_degrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

// Widening to double before multiplying keeps large distances from overflowing int; the fraction
// is dropped, so 7.9 gives 7.
int truncated_distance(int dx, int dy)
{
    const double sq = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    return static_cast<int>(std::sqrt(sq));
}

}  // namespace

figure_layout layout_figure(int mode, int input_mode, int orientation,
                            const figure_corner& T, const figure_corner& R, const figure_corner& L,
                            const scale_fn& X, const scale_fn& Y)
{
    const bool portrait = orientation == 0;
    const int w = T.width;
    const int h = T.height;
    const int f = T.font;

    figure_layout out;
    out.triangle = {figure_point{T.x, T.y}, figure_point{R.x, R.y}, figure_point{L.x, L.y}};
    out.fields_on_figure = input_mode == 1 && portrait;
    out.sides_shown = !out.fields_on_figure;

    const figure_label base{L.x, portrait ? R.y + Y(3) : R.y, R.x - L.x, h, 0};

    if (mode == 0) {
        out.outline = X(4);
        out.corners[0] = portrait ? figure_label{L.x + X(25), L.y - f - Y(7), w, h, 0}
                                  : figure_label{L.x + X(30), L.y - f - Y(5), w, h, 0};
        out.corners[1] = figure_label{T.x - X(35), T.y + f + Y(7), w, h, 0};
        // The third corner label keeps its zero defaults here, so has_gamma must be tested before
        // drawing it.
        out.has_gamma = false;

        out.has_right_angle_mark = true;
        out.right_angle_mark = {figure_point{R.x - X(15), R.y}, figure_point{R.x - X(15), R.y - Y(15)},
                                figure_point{R.x, R.y - Y(15)}};

        const int leg = R.y - T.y;
        const int run = R.x - L.x;
        const int hyp = truncated_distance(run, leg);
        // Turned by -90 the text runs upwards, so the label starts at the height of R and its
        // length carries it up to T.
        out.sides[0] = figure_label{T.x + X(3), R.y, leg, h, -90};
        out.sides[1] = base;
        // With run 400 and leg 300, hyp is 500 and the cosine 0.8, about 36.87 degrees; the minus
        // sign below makes the label climb from L. The test avoids dividing by zero.
        const double slope = hyp > 0 ? angle_of(static_cast<double>(run) / hyp) : 0;
        out.sides[2] = figure_label{L.x - X(17), L.y - Y(17), hyp, h, -slope};
    } else {
        out.outline = input_mode == 0 ? X(4) : X(2);
        out.corners[0] = figure_label{L.x + X(25), L.y - f - Y(10), w, h, 0};
        out.corners[1] = figure_label{T.x - X(15), T.y + f + Y(7), w, h, 0};
        out.corners[2] = figure_label{R.x - X(55), R.y - f - Y(13), w, h, 0};
        out.has_gamma = true;

        const double a = truncated_distance(R.x - T.x, R.y - T.y);
        const double c = truncated_distance(T.x - L.x, T.y - L.y);
        const double b = R.x - L.x;
        // A degenerate figure (a tiny screen) has no angles to turn by.
        const double at_r = a > 0 && b > 0 ? angle_of((a * a + b * b - c * c) / (2 * a * b)) : 0;
        // The law of cosines, as for at_r: three equal sides give 0.5, so 60 degrees. Because the
        // base is level, these corner angles are also the slopes of the sides: a descends from T,
        // so its turn is positive, and c climbs from L, so its turn is negative.
        const double at_l = c > 0 && b > 0 ? angle_of((c * c + b * b - a * a) / (2 * b * c)) : 0;

        // Both offsets of side a use the horizontal scale.
        out.sides[0] = figure_label{T.x + X(15), T.y - X(15), static_cast<int>(a), h, at_r};
        out.sides[1] = base;
        out.sides[2] = figure_label{L.x - X(15), L.y - Y(15), static_cast<int>(c), h, -at_l};
    }
    return out;
}

}  // namespace quilvane
