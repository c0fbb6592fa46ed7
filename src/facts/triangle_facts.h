#pragma once
// What a solve shows beyond its answer: the measures of the solved triangle
// and, in the side-side-angle cases, the second triangle, all in the
// display form of the value fields. Computed from the solve's values before
// they were rounded; shown with the same two roundings and the same
// decimal places as the fields.

#include <array>
#include <optional>
#include <string>

#include "facts/triangle_kind.h"
#include "solver/triangle_solver.h"

namespace quilvane {

// A triangle as the fields would show it.
struct shown_triangle {
    triangle values;  // as solved, not rounded
    std::array<std::string, field_count> fields;  // sides, angles, perimeter, area as shown
    side_kind sides = side_kind::scalene;  // decided on the solved sides
    angle_kind angles = angle_kind::acute;  // decided on the solved angles
    int right_angle_at = -1;  // 0, 1, 2 for a right alpha, beta, gamma
};

// The measures of a triangle as shown, each array for sides a, b, c.
struct shown_measures {
    std::array<std::string, 3> heights;
    std::array<std::string, 3> medians;
    std::array<std::string, 3> bisectors;
    std::string inradius;
    std::string circumradius;
};

struct triangle_facts {
    shown_triangle first;  // the solver's triangle: its fields are the solve's entries
    shown_measures measures;  // of the first triangle
    std::optional<shown_triangle> second;  // the other side-side-angle triangle, when there is one
    shown_measures second_measures;  // of the second triangle, when there is one
};

// The facts of a successful solve of `request`; none when the solve failed.
// The second triangle keeps the shown texts of the values it shares with the
// first (the given ones) and takes the rest, perimeter and area included,
// through the solver's roundings; a second triangle that would show exactly
// the first one's texts is the same triangle at these decimals and is left
// out.
std::optional<triangle_facts> facts_of(const solve_request& request, const solve_outcome& outcome);

// The display text of a computed value: the internal rounding, then the
// rounding to `decimal_places` in the fields' form (2.4 stays "2.4", 0.866...
// at 2 places is "0.87", NaN is "NaN").
std::string shown_value(double x, int decimal_places, int decimal_max = 7);

}  // namespace quilvane
