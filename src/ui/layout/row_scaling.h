#pragma once
// Scaling design units to screen pixels: the three exact ratios of a usable
// screen, one scaled value, the row rule, and `recalculate`'s choice of ratio.
// Pure: the screen's state comes in as arguments.

#include <array>
#include <vector>

#include "math/fraction.h"
#include "ui/layout/layout_row.h"
#include "ui/layout/scale_axis.h"

namespace quilvane {

// The usable area of the screen: top-left corner and size, in pixels.
struct usable_area {
    int left = 0;  // mg_LEFT
    int top = 0;  // mg_TOP
    int width = 0;  // mg_screen_width
    int height = 0;  // mg_screen_height
};

// Horizontal, vertical and font ratio of a usable size, reduced fractions.
// Portrait (orientation 0): W/410 and H/640; landscape: W/640 and H/410; the
// font ratio is (W/640 + H/410) / 2 in both, so a 410 x 640 portrait screen
// keeps positions one to one but scales fonts by 5777/5248 (about 1.10).
struct scale_ratios {
    fraction xr;
    fraction yr;
    fraction fr;
};
scale_ratios make_ratios(int width, int height, int orientation);

// value x ratio, exact, truncated toward zero: -1 x 1125/410 gives -2, and a
// product that is a whole number is never cut one short. A ratio that
// overflowed (NaN) gives 0.
int scaled(int value, const fraction& ratio);

// `recalculate`: scales vertically, horizontally, or (font) by the mean of
// the two ratios; any other axis returns the value unchanged. The ratios are
// W/410 and H/640 when swap is set on a portrait screen, else W/640 and H/410.
int recalculate_value(int value, scale_axis axis, bool swap, int width, int height, int orientation);

// The row rule. x and y are offset by the area's corner; a design width of -1
// becomes the usable width less twice the final x; with `bottom_flush` (the
// calculator and value-field rows) a design y of -1 puts the row flush with
// the bottom: y = usable height - scaled height. The title is kept.
layout_row scale_row(const layout_row& design, const scale_ratios& ratios, const usable_area& area,
                     bool bottom_flush);

std::vector<layout_row> scale_rows(const std::vector<layout_row>& design, const scale_ratios& ratios,
                                   const usable_area& area, bool bottom_flush);

// The scaled keypad and toolbar text sizes of the design sizes 20, 32 and 24.
struct style_sizes {
    int style0 = 0;  // mgl_style0_size
    int style1 = 0;  // mgl_style1_size
    int btns_e = 0;  // mgl_btns_e_size
};
style_sizes scale_styles(const fraction& fr, int style0 = 20, int style1 = 32, int btns_e = 24);

// What resize_elements computes for one orientation: the style sizes, the
// calculator screen's rows and the field rows of all four variants.
struct calculator_scaling {
    style_sizes styles;
    std::vector<layout_row> scene;  // [row]
    std::array<field_rows, field_variants> fields;  // [variant][field]
};
calculator_scaling scale_calculator(const scene_table& scene, const field_table& fields, int orientation,
                                    const usable_area& area, const style_sizes& design_styles = {20, 32, 24});

// The orientation of a measured size: 1 (landscape) when strictly wider than
// tall, else 0 (a square screen is portrait).
constexpr int orientation_of(int width, int height) { return width > height ? 1 : 0; }

}  // namespace quilvane
