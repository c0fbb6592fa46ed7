#pragma once
// How a solve was worked, step by step, as a reader writes it on paper: the
// given values, then each missing value with its rule, the values put into
// it and the result as the fields show it, in the order the solver computed
// them (its case's steps, then the area and the perimeter). Made from the
// solver's own case table (solver/case_steps.h), so it follows what the
// solver did.

#include <optional>
#include <string>
#include <vector>

#include "facts/triangle_facts.h"
#include "solver/case_steps.h"
#include "solver/triangle_solver.h"

namespace quilvane {

// How many triangles fit two sides and an angle opposite one of them, and why.
enum class triangle_count {
    none,
    one,
    two
};
enum class fit_reason {
    angle_not_acute,  // the given angle is not acute: one triangle when its side is the longer, else none
    side_not_shorter,  // the side opposite the acute angle is not shorter than the other: one
    side_is_height,  // it is as long as the other side's height over it: one, with a right angle
    side_below_height,  // it is shorter than that height: none
    side_between,  // it is between the height and the other side: two
};

// A value a step reads, by field index (0 to 7), as it is shown.
struct step_value {
    int field = 0;
    std::string text;
};

struct solve_step {
    step_rule rule = step_rule::given;
    // The field the step computes (0 to 7); for the given values -1; for the
    // side-side-angle verdict the angle the inverse sine found.
    int target = -1;
    // The formula as the case table writes it ("√({a}² + {b}²)"); empty for
    // the given values and the verdict.
    std::string_view formula;
    // The values the formula names, in the order it first names them; for
    // the given values, those; for the verdict the given angle, the side
    // opposite it and the other given side.
    std::vector<step_value> inputs;
    std::string result;  // the computed value as shown; for a verdict of two, the second triangle's angle
    bool turned = false;  // the inverse sine's angle was turned into its supplement (it is obtuse)
    // The verdict of a side-side-angle case: how many triangles fit, and the
    // height of the other side over the given angle's side (other·sin angle).
    triangle_count fits = triangle_count::one;
    fit_reason why = fit_reason::side_not_shorter;
    std::string height;
};

struct solve_steps {
    int mode = 0;  // 0 right triangle, 1 triangle: the names of the values
    int unit = 0;  // 0 degrees, 1 radians: the unit marks and the right and straight angles
    std::vector<solve_step> steps;
};

// The steps of the solve of `request` that ended in `outcome`. A solution
// gives the given values, its case's steps, the verdict of a side-side-angle
// case after the angle it concerns, the area and the perimeter; `facts` tell
// whether a second triangle is shown. A solve that found no triangle gives
// the steps up to the value that failed and, in a side-side-angle case, the
// verdict that none fits. Any other failure has no steps.
solve_steps steps_of(const solve_request& request, const solve_outcome& outcome,
                     const std::optional<triangle_facts>& facts);

}  // namespace quilvane
