#pragma once
// A triangle's kind by its sides and by its angles, decided on the solved
// values before any rounding: what the fields show may make a leg and the
// hypotenuse, or a 127˚ angle and the right angle, look alike.

#include <string_view>

#include "solver/angle_unit.h"
#include "solver/triangle_cases.h"

namespace quilvane {

enum class side_kind {
    equilateral,
    isosceles,
    scalene
};
enum class angle_kind {
    acute,
    right,
    obtuse
};

// Two solved values count as equal within this share of the larger: far
// above the solver's rounding, far below what a typed value can tell apart.
inline constexpr double kind_tolerance = 1e-12;

// Whether x and y are equal to within kind_tolerance of the larger.
bool nearly_equal(double x, double y);

// Equilateral when the three sides are nearly equal, isosceles when two
// are, scalene otherwise.
side_kind kind_by_sides(const triangle& t);

// The vertex (0, 1, 2 for alpha, beta, gamma) whose angle is nearly the
// right angle of `k` (90˚, or pi / 2 itself in radians), or -1.
int right_angle_at(const triangle& t, const angle_unit& k);

// Right when an angle is nearly the right angle, obtuse when one is larger,
// acute otherwise; an equilateral triangle is always acute.
angle_kind kind_by_angles(const triangle& t, const angle_unit& k);

// "equilateral", "isosceles", "scalene"; "acute", "right", "obtuse".
std::string_view kind_name(side_kind kind);
std::string_view kind_name(angle_kind kind);

}  // namespace quilvane
