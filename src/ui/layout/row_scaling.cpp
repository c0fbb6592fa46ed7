/*
 * Turns design units into whole numbers for the screen by way of fractions. make_ratios derives
 * the ratios for a usable size, scaled applies one of them to a value, and scale_row, scale_rows
 * and scale_calculator carry that through single rows, lists and the calculator's tables.
 * recalculate_value serves single values and builds its ratios anew on each call. Nothing is kept
 * between calls.
 */
#include "ui/layout/row_scaling.h"

#include <cmath>
#include <cstdint>

#include "math/ecma_number.h"

namespace quilvane {

namespace {

fraction whole(int value) { return fraction{static_cast<double>(value), 1}; }

fraction ratio(int size, int design) { return division(whole(size), whole(design), true); }

}  // namespace

scale_ratios make_ratios(int width, int height, int orientation)
{
    scale_ratios r;
    // The landscape pair is worked out in both orientations, because the font ratio is its mean
    // even in portrait.
    const fraction w_long = ratio(width, design_long_side);
    const fraction h_short = ratio(height, design_short_side);
    if (orientation == 0) {
        r.xr = ratio(width, design_short_side);
        r.yr = ratio(height, design_long_side);
    } else {
        r.xr = w_long;
        r.yr = h_short;
    }
    r.fr = division(summa(w_long, h_short, true), whole(2), true);
    return r;
}

int scaled(int value, const fraction& r)
{
    // Multiply first and divide last: 10 x 1125/410 is about 27.4 and is cut to 27.
    const fraction product = multiplication(whole(value), r, true);
    const double n = product.numerator;
    const double d = product.denominator;
    // Both parts are integers within the guard (below 2^53): divide them as
    // integers, so nothing is rounded before the truncation.
    constexpr double exact_limit = 9007199254740992.0;
    // The zero test guards the integer division, which is undefined for a zero divisor; the
    // floating-point fallback yields infinity or NaN instead.
    if (std::isfinite(n) && std::isfinite(d) && d != 0 && std::fabs(n) <= exact_limit && std::fabs(d) <= exact_limit)
        return to_int32(static_cast<double>(static_cast<std::int64_t>(n) / static_cast<std::int64_t>(d)));
    return to_int32(n / d);  // NaN (an overflow) gives 0
}

int recalculate_value(int value, scale_axis axis, bool swap, int width, int height, int orientation)
{
    fraction horizontal;
    fraction vertical;
    // In landscape swap makes no difference. In portrait, leaving it clear gives the font case the
    // same mean as make_ratios.
    if (swap && orientation == 0) {
        horizontal = ratio(width, design_short_side);
        vertical = ratio(height, design_long_side);
    } else {
        horizontal = ratio(width, design_long_side);
        vertical = ratio(height, design_short_side);
    }
    switch (axis) {
    case scale_axis::vertical:
        return scaled(value, vertical);
    case scale_axis::horizontal:
        return scaled(value, horizontal);
    case scale_axis::font:
        return scaled(value, division(summa(horizontal, vertical, true), whole(2), true));
    default:
        return value;
    }
}

layout_row scale_row(const layout_row& design, const scale_ratios& r, const usable_area& area,
                     bool bottom_flush)
{
    layout_row out;
    out.title = design.title;
    // x must be final before the width is worked out: with left 0 and a ratio of 1125/410, a
    // design x of 10 lands at 27, so a stretched row is 1125 - 54 = 1071 wide.
    out.x = area.left + scaled(design.x, r.xr);
    out.y = area.top + scaled(design.y, r.yr);
    out.width = design.width == stretch_marker ? area.width - 2 * out.x : scaled(design.width, r.xr);
    out.height = scaled(design.height, r.yr);
    // Uses the scaled height, so it has to follow it. Without bottom_flush a y of -1 is scaled
    // like any other coordinate.
    if (bottom_flush && design.y == bottom_marker)
        out.y = area.height - out.height;
    out.font = scaled(design.font, r.fr);
    return out;
}

std::vector<layout_row> scale_rows(const std::vector<layout_row>& design, const scale_ratios& r,
                                   const usable_area& area, bool bottom_flush)
{
    std::vector<layout_row> out;
    out.reserve(design.size());
    for (const layout_row& row : design)
        out.push_back(scale_row(row, r, area, bottom_flush));
    return out;
}

style_sizes scale_styles(const fraction& fr, int style0, int style1, int btns_e)
{
    return style_sizes{scaled(style0, fr), scaled(style1, fr), scaled(btns_e, fr)};
}

calculator_scaling scale_calculator(const scene_table& scene, const field_table& fields, int orientation,
                                    const usable_area& area, const style_sizes& design_styles)
{
    const scale_ratios r = make_ratios(area.width, area.height, orientation);
    calculator_scaling out;
    out.styles = scale_styles(r.fr, design_styles.style0, design_styles.style1, design_styles.btns_e);
    // Orientation indexes both tables directly, so it must be 0 or 1.
    out.scene = scale_rows(scene[0][orientation], r, area, true);
    for (int v = 0; v < field_variants; ++v)
        for (int f = 0; f < field_rows_count; ++f)
            out.fields[v][f] = scale_row(fields[v][orientation][f], r, area, true);
    return out;
}

}  // namespace quilvane
