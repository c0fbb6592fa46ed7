#pragma once
// The numeric heart of a solve: the plausibility rules and the solving cases
// of both modes, on plain doubles. Every formula is evaluated exactly as
// written, left to right, so results are the same to the last bit on every
// device (the build forbids fused multiply-add).

#include <string_view>

#include "solver/angle_unit.h"

namespace quilvane {

// The working values: sides a, b, c and the angles A, B, C opposite them, in
// the current unit. A value is present when it is greater than 0; 0 and NaN
// count as absent.
struct triangle {
    double a = 0, b = 0, c = 0;
    double A = 0, B = 0, C = 0;
};

inline bool present(double v) { return v > 0; }

// The message of the first plausibility rule that `t` breaks, or an empty
// view when it breaks none. Comparisons with NaN are false, so a NaN never
// trips a rule. Rules 1 and 3 concern a right angle at C and so also apply
// to a general triangle whose C is exactly the right angle.
std::string_view broken_rule(const triangle& t, const angle_unit& k);

// Computes the missing values of a right triangle (C is the right angle)
// with the first of the 9 cases whose given values are all present; returns
// that case's number, or 0 when none matches and `t` stays as it was.
int solve_right_triangle(triangle& t, const angle_unit& k);

// The same for a general triangle with its 19 cases. Angles found by the law
// of sines are principal inverse sines: of two possible triangles only the
// one with that angle at most a right angle comes out, and where no triangle
// exists the angle is NaN. Where two sides and the angle between them are
// given (cases 4, 6, 8) the triangle is unique: the angle found by the
// inverse sine is turned into its supplement when the side opposite it is
// longer than the hypotenuse of the other two would be (the angle is obtuse).
int solve_general_triangle(triangle& t, const angle_unit& k);

}  // namespace quilvane
