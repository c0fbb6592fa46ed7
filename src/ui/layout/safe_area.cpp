/*
 * Picks a phone's insets from its model or, failing that, its measured size, and cuts a usable
 * area by such insets.
 */
#include "ui/layout/safe_area.h"

#include <cmath>

namespace quilvane {

namespace {

bool size_is(int width, int height, int a, int b)
{
    return (width == a && height == b) || (width == b && height == a);
}

// Landscape loses the height of the home indicator and status strip.
constexpr int landscape_height_cut = 42;

}  // namespace

safe_insets safe_area_for(double model_number, const std::string& model_text, int width, int height)
{
    const double model = std::isnan(model_number) ? 0 : model_number;
    // Must come before the next test: 11.8 is also above 11 and would get a top inset of 132
    // instead of 88.
    if (model == 11.8 || model_text == "11.8")
        return {true, 88, 68};
    if (model > 11 || model_text == "10.3" || model_text == "10.6")
        return {true, 132, 68};
    if (size_is(width, height, 2436, 1125) || size_is(width, height, 2688, 1242))
        return {true, 132, 68};
    if (size_is(width, height, 1792, 828))
        return {true, 88, 68};
    if ((width > 1920 && height > 1080) || (width > 1080 && height > 1920))
        return {true, 132, 68};
    return {};
}

usable_area apply_safe_area(const safe_insets& insets, int width, int height, int orientation,
                            int keep_left, int keep_top)
{
    if (!insets.applies)
        return usable_area{keep_left, keep_top, width, height};
    // A 1125 x 2436 screen with insets 132/68 leaves 1125 x 2236 at (0, 132).
    if (orientation == 0)
        return usable_area{0, insets.top, width, height - insets.top - insets.bottom};
    // The same screen turned leaves 2172 x 1083 at (132, 0); the bottom inset plays no part here.
    return usable_area{insets.top, 0, width - 2 * insets.top, height - landscape_height_cut};
}

}  // namespace quilvane
