#pragma once
// The steps of a solve as `quilvane-cli solve --steps` prints them.

#include <string>

#include "facts/solve_steps.h"

namespace quilvane {

// "How it was solved" and a line per step, each ending in a line break;
// nothing when there are no steps.
std::string steps_plain(const solve_steps& steps, int language);

// [{"rule":"pythagoras","target":2,"inputs":[[0,"3"],[1,"4"]],"result":"5",
//   "text":"Pythagorean theorem: H = √(h² + b²) = √(3² + 4²) = 5"}, ...]:
// the given values have the rule "given" and the target null; the verdict of
// a side-side-angle case has the rule "side_side_angle", "fits" (0, 1 or 2)
// and "height", and its result is the second triangle's angle ("" unless two
// fit). JSON text on one line.
std::string steps_json(const solve_steps& steps, int language);

}  // namespace quilvane
