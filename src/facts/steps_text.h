#pragma once
// The written working as lines of text, in a language:
//   "Given: h = 3, b = 4"
//   "Pythagorean theorem: H = √(h² + b²) = √(3² + 4²) = 5"
//   "cos α = b / H: α = acos(b / H) = acos(4 / 5) = 36.87˚"
// A rule's name comes first, then the value computed, its formula, the
// formula with the numbers put in and the result as the fields show it.

#include <string>
#include <vector>

#include "facts/solve_steps.h"

namespace quilvane {

// One line per step, without line breaks.
std::vector<std::string> steps_lines(const solve_steps& steps, int language);

// The name a value goes by in the formulas of `mode`: h, b, H in the right
// triangle, a, b, c in the triangle, then α, β, γ, P and S.
std::string_view value_symbol(int mode, int field);

}  // namespace quilvane
