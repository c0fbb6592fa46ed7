#pragma once
// The solving cases of both modes once more, as a reader writes them on
// paper: which values each case is given, and each value it computes, in the
// solver's order, with the rule that gives it and the formula as written.
// Each step carries the solver's plain arithmetic for its case, so a test
// replays every case and demands the solver's doubles to the last bit: the
// written working cannot drift from what is computed. Where a plain formula
// would lose digits the fields show (a needle-like or flat triangle), the
// solver turns to an equivalent well-conditioned form; the step still
// writes the school rule, and its result is the solver's value.

#include <array>
#include <span>
#include <string_view>

#include "solver/angle_unit.h"
#include "solver/triangle_cases.h"

namespace quilvane {

// The rule a step applies. The right triangle's sine and cosine are the
// ratios of its sides (sin alpha = h / H); the rest are the school rules.
enum class step_rule {
    given,
    angle_sum,
    pythagoras,
    right_sine,
    right_cosine,
    law_of_sines,
    law_of_cosines,
    area,
    perimeter,
    side_side_angle,  // why two, one or no triangle fit two sides and an angle opposite one
};

// The values of a triangle by field index: sides 0 to 2, angles 3 to 5.
enum triangle_value : int {
    side_a,
    side_b,
    side_c,
    angle_A,
    angle_B,
    angle_C
};

struct case_step {
    int target;  // the value computed, 0 to 5
    step_rule rule;
    // The formula with the values it reads in braces: {a} {b} {c} for the
    // sides, {A} {B} {C} for the angles, {Q} and {R} for the right and the
    // straight angle. "√({a}² + {b}²)".
    std::string_view formula;
    // The solver's arithmetic for this value, reading what is known so far.
    double (*evaluate)(const triangle& t, const angle_unit& k);
    // Set where the inverse sine's angle becomes its supplement when the side
    // opposite it is longer than the hypotenuse of the other two would be
    // (the angle is obtuse); `evaluate` already includes that turn.
    bool turns_obtuse = false;
};

struct solving_case {
    int number;  // the case's number in its mode's table
    std::array<bool, 6> given;  // the values it needs present, by field index
    std::span<const case_step> steps;
};

// The cases of `mode` (0 right triangle, 1 triangle) in the solver's order of
// testing: the first whose given values are all present is the one it takes.
std::span<const solving_case> solving_cases(int mode);

// The case numbered `number` of `mode`, or none.
const solving_case* solving_case_of(int mode, int number);

// The case the solver takes for `t`, by the presence of its values, or none.
const solving_case* matching_case(int mode, const triangle& t);

// The value `index` (0 to 5) of `t`.
double& value_of(triangle& t, int index);
double value_of(const triangle& t, int index);

}  // namespace quilvane
