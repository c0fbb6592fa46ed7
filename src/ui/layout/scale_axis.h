#pragma once
// The axes of `recalculate`: vertical and horizontal are scaled with swap set,
// a font size with swap clear.

namespace quilvane {

enum class scale_axis : int {
    vertical = 0,
    horizontal = 1,
    font = 2,  // the mean of the two ratios
};

}  // namespace quilvane
