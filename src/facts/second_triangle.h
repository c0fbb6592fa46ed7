#pragma once
// The other triangle of a side-side-angle solve. The solver takes the
// principal inverse sine, so where two triangles fit the given values it
// reports the one whose found angle is at most a right angle; this finds
// the one with the supplementary angle.

#include <optional>

#include "solver/angle_unit.h"
#include "solver/triangle_cases.h"

namespace quilvane {

// Whether case `solved_case` of `mode` is side-side-angle (two sides and an
// angle opposite one of them): cases 2, 3, 5, 7, 9 and 10 of mode 1.
bool is_side_side_angle(int mode, int solved_case);

// The second triangle of `first`, as the solver solved it with that case,
// or none. It exists when the given angle is acute and the side opposite it
// is shorter than the other given side but longer than that side's height;
// then the found angle becomes its supplement and the third angle and side
// follow from it. A side at the height, where the solver found exactly the
// right angle, makes one right triangle and no second one: a = 5, b = 10,
// alpha = 30. A side a hair longer gives a second triangle however close;
// the facts leave it out where it would show as the first one does.
// The given values are copied from `first` unchanged.
std::optional<triangle> second_triangle(const triangle& first, int mode, int solved_case, const angle_unit& k);

}  // namespace quilvane
