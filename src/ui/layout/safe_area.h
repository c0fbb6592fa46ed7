#pragma once
// The safe-area insets of notched phones and the usable area they leave.
// Pure; the app consults it only for iPhones (device kind 0).

#include <string>

#include "ui/layout/row_scaling.h"

namespace quilvane {

struct safe_insets {
    bool applies = false;  // false: no safe area, both insets 0
    int top = 0;
    int bottom = 0;
};

// The first matching line wins: model 11.8 gives 88/68; a model above 11, or
// "10.3" / "10.6", gives 132/68; then by measured size, in either order:
// 2436 x 1125 and 2688 x 1242 give 132/68, 1792 x 828 gives 88/68; any size
// above 1920 x 1080 gives 132/68; otherwise none. A model number that is not
// a number (NaN) counts as 0.
safe_insets safe_area_for(double model_number, const std::string& model_text, int width, int height);

// The usable area of a measured size with these insets: in portrait the top
// inset moves the area down and both insets cut its height; in landscape the
// top inset moves it right and cuts the width twice, and the height loses 42.
// Without a safe area the area is the measured size at `keep_left`, `keep_top`.
usable_area apply_safe_area(const safe_insets& insets, int width, int height, int orientation,
                            int keep_left, int keep_top);

}  // namespace quilvane
