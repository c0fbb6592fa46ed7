#include "facts/triangle_kind.h"

namespace quilvane {

side_kind kind_by_sides(double a, double b, double c)
{
    if (a == b && b == c) return side_kind::equilateral;
    if (a == b || b == c || a == c) return side_kind::isosceles;
    return side_kind::scalene;
}

angle_kind kind_by_angles(double A, double B, double C, double right_angle)
{
    if (A == right_angle || B == right_angle || C == right_angle) return angle_kind::right;
    if (A > right_angle || B > right_angle || C > right_angle) return angle_kind::obtuse;
    return angle_kind::acute;
}

std::string_view kind_name(side_kind kind)
{
    switch (kind) {
    case side_kind::equilateral: return "equilateral";
    case side_kind::isosceles: return "isosceles";
    case side_kind::scalene: break;
    }
    return "scalene";
}

std::string_view kind_name(angle_kind kind)
{
    switch (kind) {
    case angle_kind::acute: return "acute";
    case angle_kind::right: return "right";
    case angle_kind::obtuse: break;
    }
    return "obtuse";
}

}  // namespace quilvane
