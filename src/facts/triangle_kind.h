#pragma once
// A triangle's kind by its sides and by its angles, decided on the values as
// they are shown: 3-4-5 shows gamma as 90 and is right, 1-1-1 shows three 1s
// and is equilateral.

#include <string_view>

namespace quilvane {

enum class side_kind { equilateral, isosceles, scalene };
enum class angle_kind { acute, right, obtuse };

// Equilateral when the three sides are equal, isosceles when exactly two
// are, scalene otherwise. Equal means equal as numbers: the shown texts are
// read back first, so "3" and "3.00" are equal.
side_kind kind_by_sides(double a, double b, double c);

// Right when an angle equals `right_angle`, obtuse when one is larger,
// acute otherwise; `right_angle` is the right angle as shown (90, or 1.57
// at two decimals in radians).
angle_kind kind_by_angles(double A, double B, double C, double right_angle);

// "equilateral", "isosceles", "scalene"; "acute", "right", "obtuse".
std::string_view kind_name(side_kind kind);
std::string_view kind_name(angle_kind kind);

}  // namespace quilvane
