#pragma once
// The measures of a solved triangle beyond its sides and angles, in double,
// from values that have not been rounded.

#include <array>

#include "solver/angle_unit.h"
#include "solver/triangle_cases.h"

namespace quilvane {

// Each array holds the measure that belongs to side a, b and c in that order
// (h_a is the height on side a, m_a the median to it, l_a the bisector of
// the angle alpha opposite it).
struct triangle_measures {
    double area = 0;
    std::array<double, 3> heights{};
    std::array<double, 3> medians{};
    std::array<double, 3> bisectors{};
    double inradius = 0;
    double circumradius = 0;
};

// The measures of `t`, whose angles are in the unit of `k`:
// area = a b sin(gamma) / 2; h_a = 2 area / a; m_a = sqrt(2b^2 + 2c^2 - a^2) / 2
// (in a flat triangle sqrt((b - c)^2 + 4 b c cos^2(alpha / 2)) / 2, which does not cancel);
// l_a = 2 b c cos(alpha / 2) / (b + c); inradius = area / half the perimeter;
// circumradius = a b c / (4 area).
// 3-4-5 gives heights 4, 3, 2.4, inradius 1 and circumradius 2.5. A
// triangle that is not one (a NaN or non-positive value) gives NaN or
// infinite measures; the solver never hands one over.
triangle_measures measure_triangle(const triangle& t, const angle_unit& k);

}  // namespace quilvane
