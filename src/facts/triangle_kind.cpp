/*
 * Classifies a triangle by comparing its unrounded sides with one another and its angles with the
 * right angle of the given unit, all through one relative tolerance. The sides are judged first,
 * and the kind by angles builds on that result.
 */
#include "facts/triangle_kind.h"

#include <algorithm>
#include <cmath>

namespace quilvane {

// The bound scales with the larger value, so it suits positive lengths and angles; a NaN on either
// side makes the comparison false.
bool nearly_equal(double x, double y) { return std::fabs(x - y) <= kind_tolerance * std::max(x, y); }

side_kind kind_by_sides(const triangle& t)
{
    const int equal_pairs = nearly_equal(t.a, t.b) + nearly_equal(t.b, t.c) + nearly_equal(t.a, t.c);
    // Two nearly equal pairs with a third just outside the tolerance are
    // still three equal sides.
    if (equal_pairs >= 2) return side_kind::equilateral;
    if (equal_pairs == 1) return side_kind::isosceles;
    return side_kind::scalene;
}

int right_angle_at(const triangle& t, const angle_unit& k)
{
    if (nearly_equal(t.A, k.Q)) return 0;
    if (nearly_equal(t.B, k.Q)) return 1;
    if (nearly_equal(t.C, k.Q)) return 2;
    return -1;
}

angle_kind kind_by_angles(const triangle& t, const angle_unit& k)
{
    if (kind_by_sides(t) == side_kind::equilateral) return angle_kind::acute;
    if (right_angle_at(t, k) >= 0) return angle_kind::right;
    // Tested after the right angle on purpose: 90.00000000005 exceeds 90 but lies within 9e-11 of
    // it, so it counts as right, not obtuse.
    if (t.A > k.Q || t.B > k.Q || t.C > k.Q) return angle_kind::obtuse;
    return angle_kind::acute;
}

std::string_view kind_name(side_kind kind)
{
    switch (kind) {
    case side_kind::equilateral: return "equilateral";
    case side_kind::isosceles: return "isosceles";
    case side_kind::scalene: break;
    }
    return "scalene";
}

std::string_view kind_name(angle_kind kind)
{
    switch (kind) {
    case angle_kind::acute: return "acute";
    case angle_kind::right: return "right";
    case angle_kind::obtuse: break;
    }
    return "obtuse";
}

}  // namespace quilvane
