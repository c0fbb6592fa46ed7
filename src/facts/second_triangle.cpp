#include "facts/second_triangle.h"

#include <array>
#include <cmath>

namespace quilvane {
namespace {

// The roles of the values in a side-side-angle case: the given angle and the
// side opposite it, the other given side and the angle the inverse sine
// found opposite it, and the third angle and side that follow.
struct side_side_angle {
    int solved_case;
    double triangle::*given_angle;
    double triangle::*its_side;
    double triangle::*other_side;
    double triangle::*found_angle;
    double triangle::*third_angle;
    double triangle::*third_side;
};

constexpr std::array<side_side_angle, 6> cases{{
    {2, &triangle::A, &triangle::a, &triangle::b, &triangle::B, &triangle::C, &triangle::c},
    {3, &triangle::B, &triangle::b, &triangle::a, &triangle::A, &triangle::C, &triangle::c},
    {5, &triangle::A, &triangle::a, &triangle::c, &triangle::C, &triangle::B, &triangle::b},
    {7, &triangle::C, &triangle::c, &triangle::a, &triangle::A, &triangle::B, &triangle::b},
    {9, &triangle::B, &triangle::b, &triangle::c, &triangle::C, &triangle::A, &triangle::a},
    {10, &triangle::C, &triangle::c, &triangle::b, &triangle::B, &triangle::A, &triangle::a},
}};

const side_side_angle* roles_of(int mode, int solved_case)
{
    if (mode != 1) return nullptr;
    for (const side_side_angle& roles : cases) {
        if (roles.solved_case == solved_case) return &roles;
    }
    return nullptr;
}

bool is_side_or_angle(double v) { return v > 0 && std::isfinite(v); }

}  // namespace

bool is_side_side_angle(int mode, int solved_case) { return roles_of(mode, solved_case) != nullptr; }

std::optional<triangle> second_triangle(const triangle& first, int mode, int solved_case, const angle_unit& k)
{
    const side_side_angle* roles = roles_of(mode, solved_case);
    if (roles == nullptr) return std::nullopt;
    const double given = first.*roles->given_angle;
    const double side = first.*roles->its_side;
    const double other = first.*roles->other_side;
    // A found angle that is the right angle itself is the solver's answer
    // for a side at the height: one right triangle.
    if (!(given < k.Q) || !(side < other) || !(first.*roles->found_angle < k.Q)) return std::nullopt;
    const double sine = std::sin(given * k.u) * other / side;
    if (!(sine < 1)) return std::nullopt;

    triangle second = first;
    second.*roles->found_angle = k.R - first.*roles->found_angle;
    second.*roles->third_angle = k.R - given - second.*roles->found_angle;
    second.*roles->third_side = side * std::sin(second.*roles->third_angle * k.u) / std::sin(given * k.u);
    if (!is_side_or_angle(second.*roles->third_angle) || !is_side_or_angle(second.*roles->third_side)) {
        return std::nullopt;
    }
    return second;
}

}  // namespace quilvane
