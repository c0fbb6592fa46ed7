#pragma once
// The constants of an angle unit, fixed at the start of every solve.

#include <cmath>

namespace quilvane {

struct angle_unit {
    double w;  // turns an angle in radians into the unit
    double u;  // turns an angle in the unit into radians
    double R;  // the straight angle
    double Q;  // the right angle, R / 2
};

// unit 0 is degrees; any other value is radians.
inline angle_unit make_angle_unit(int unit)
{
    if (unit == 0) return {180 / M_PI, M_PI / 180, 180, 90};
    return {1, 1, M_PI, M_PI / 2};
}

}  // namespace quilvane
