/*
 * Holds the ways to solve a triangle as constant tables. A case lists the values that must be
 * given and three steps, each with its target, rule, written form and function. The functions read
 * the triangle as it stands, so steps have to run in order, with each result stored before the
 * next step. The lookups at the end choose a table by mode and find a case by its number or by the
 * values present. The tables and value_of share one index order: a, b, c, A, B, C.
 */
#include "solver/case_steps.h"

#include <cmath>

namespace quilvane {
namespace {

using std::acos, std::asin, std::cos, std::sin, std::sqrt;
using unit = angle_unit;
using tri = triangle;

// Each function is the solver's expression for one value, operand for operand.

// The right triangle.
double c_from_legs(const tri& t, const unit&) { return sqrt(t.a * t.a + t.b * t.b); }
// The hypotenuse must be longer than the leg; otherwise the root is taken of a negative number and
// gives NaN, as with c 3 and a 5.
double b_from_c_a(const tri& t, const unit&) { return sqrt(t.c * t.c - t.a * t.a); }
double a_from_c_b(const tri& t, const unit&) { return sqrt(t.c * t.c - t.b * t.b); }
// The factor w turns the radians that acos returns into the chosen unit.
double A_from_b_c(const tri& t, const unit& k) { return acos(t.b / t.c) * k.w; }
// The right angle is at C, so A and B share the other right angle.
double B_right_rest(const tri& t, const unit& k) { return k.Q - t.A; }
double A_right_rest(const tri& t, const unit& k) { return k.Q - t.B; }
// The standard functions expect radians, hence the factor u on each angle passed to them.
double c_a_over_sin_A(const tri& t, const unit& k) { return t.a / sin(t.A * k.u); }
double c_a_over_cos_B(const tri& t, const unit& k) { return t.a / cos(t.B * k.u); }
double c_b_over_cos_A(const tri& t, const unit& k) { return t.b / cos(t.A * k.u); }
double c_b_over_sin_B(const tri& t, const unit& k) { return t.b / sin(t.B * k.u); }
double a_c_sin_A(const tri& t, const unit& k) { return t.c * sin(t.A * k.u); }
double b_c_cos_A(const tri& t, const unit& k) { return t.c * cos(t.A * k.u); }

// The general triangle: the law of cosines.
double A_cosines(const tri& t, const unit& k) { return acos((t.b * t.b + t.c * t.c - t.a * t.a) / (2 * t.b * t.c)) * k.w; }
// Unlike asin, acos also yields obtuse angles: a 3, b 7, c 5 gives -15 / 30 = -0.5 and so 120
// degrees. Sides that cannot meet push the quotient out of -1 to 1, and the result is NaN.
double B_cosines(const tri& t, const unit& k) { return acos((t.a * t.a + t.c * t.c - t.b * t.b) / (2 * t.a * t.c)) * k.w; }
// With a 3, b 5 and C 120 degrees this is the root of 9 + 25 + 15, so 7.
double c_cosines(const tri& t, const unit& k) { return sqrt(t.a * t.a + t.b * t.b - 2 * t.a * t.b * cos(t.C * k.u)); }
double b_cosines(const tri& t, const unit& k) { return sqrt(t.a * t.a + t.c * t.c - 2 * t.a * t.c * cos(t.B * k.u)); }
double a_cosines(const tri& t, const unit& k) { return sqrt(t.b * t.b + t.c * t.c - 2 * t.b * t.c * cos(t.A * k.u)); }

// The law of sines for an angle.
double B_sines_A(const tri& t, const unit& k) { return asin(sin(t.A * k.u) * t.b / t.a) * k.w; }
// asin returns nothing above a right angle, so these forms give the acute angle. A quotient above
// 1 gives NaN, as when B is 30 degrees, b 1 and a 3: no such triangle exists.
double A_sines_B(const tri& t, const unit& k) { return asin(sin(t.B * k.u) * t.a / t.b) * k.w; }
double C_sines_A(const tri& t, const unit& k) { return asin(sin(t.A * k.u) * t.c / t.a) * k.w; }
double A_sines_C(const tri& t, const unit& k) { return asin(sin(t.C * k.u) * t.a / t.c) * k.w; }
double C_sines_B(const tri& t, const unit& k) { return asin(sin(t.B * k.u) * t.c / t.b) * k.w; }
double B_sines_C(const tri& t, const unit& k) { return asin(sin(t.C * k.u) * t.b / t.c) * k.w; }
// Two sides and the angle between them: the angle found is obtuse when the
// side opposite it is the longest by more than a right angle allows.
double A_sines_C_turned(const tri& t, const unit& k)
{
    const double A = A_sines_C(t, k);
    // With a 7, b 3 and C about 38.21 degrees, c is 5 and asin gives 60. Since 49 exceeds 9 + 25,
    // A is obtuse and becomes 180 - 60 = 120. The test reads c, so the step that finds c must come
    // before.
    return t.a * t.a > t.b * t.b + t.c * t.c ? k.R - A : A;
}
double A_sines_B_turned(const tri& t, const unit& k)
{
    const double A = A_sines_B(t, k);
    return t.a * t.a > t.b * t.b + t.c * t.c ? k.R - A : A;
}
double B_sines_A_turned(const tri& t, const unit& k)
{
    const double B = B_sines_A(t, k);
    // The same test for B, used when side a has been found first from A.
    return t.b * t.b > t.a * t.a + t.c * t.c ? k.R - B : B;
}

// The angle sum.
double C_rest(const tri& t, const unit& k) { return k.R - t.A - t.B; }
// A result of zero or less means that the two known angles leave no room for a third.
double B_rest(const tri& t, const unit& k) { return k.R - t.A - t.C; }
double A_rest(const tri& t, const unit& k) { return k.R - t.B - t.C; }

// The law of sines for a side.
double c_by_a(const tri& t, const unit& k) { return t.a * sin(t.C * k.u) / sin(t.A * k.u); }
// Multiplies the known side by the ratio of two sines, dividing by the sine of the angle opposite
// the known side. With a 1, A 30 and B 90 degrees, b is 1 / 0.5 = 2.
double b_by_a(const tri& t, const unit& k) { return t.a * sin(t.B * k.u) / sin(t.A * k.u); }
double a_by_b(const tri& t, const unit& k) { return t.b * sin(t.A * k.u) / sin(t.B * k.u); }
double c_by_b(const tri& t, const unit& k) { return t.b * sin(t.C * k.u) / sin(t.B * k.u); }
double a_by_c(const tri& t, const unit& k) { return t.c * sin(t.A * k.u) / sin(t.C * k.u); }
double b_by_c(const tri& t, const unit& k) { return t.c * sin(t.B * k.u) / sin(t.C * k.u); }

using r = step_rule;

// The written forms.
constexpr std::string_view f_c_from_legs = "√({a}² + {b}²)";
// A name in braces stands for a value: a side or angle of the triangle, or Q and R for the unit's
// right and straight angle. Nothing ties a text to its function, so a change to one needs the same
// change in the other.
constexpr std::string_view f_b_from_c_a = "√({c}² − {a}²)";
constexpr std::string_view f_a_from_c_b = "√({c}² − {b}²)";
constexpr std::string_view f_A_from_b_c = "acos({b} / {c})";
constexpr std::string_view f_B_right_rest = "{Q} − {A}";
constexpr std::string_view f_A_right_rest = "{Q} − {B}";
constexpr std::string_view f_C_rest = "{R} − {A} − {B}";
constexpr std::string_view f_B_rest = "{R} − {A} − {C}";
constexpr std::string_view f_A_rest = "{R} − {B} − {C}";
constexpr std::string_view f_c_by_a = "{a}·sin {C} / sin {A}";
constexpr std::string_view f_b_by_a = "{a}·sin {B} / sin {A}";
constexpr std::string_view f_a_by_b = "{b}·sin {A} / sin {B}";
constexpr std::string_view f_c_by_b = "{b}·sin {C} / sin {B}";
constexpr std::string_view f_a_by_c = "{c}·sin {A} / sin {C}";
constexpr std::string_view f_b_by_c = "{c}·sin {B} / sin {C}";

// Steps that several cases use are defined once here; those particular to one case are written
// inside its table.
constexpr case_step s_c_from_legs{side_c, r::pythagoras, f_c_from_legs, c_from_legs};
constexpr case_step s_b_from_c_a{side_b, r::pythagoras, f_b_from_c_a, b_from_c_a};
constexpr case_step s_a_from_c_b{side_a, r::pythagoras, f_a_from_c_b, a_from_c_b};
constexpr case_step s_A_from_b_c{angle_A, r::right_cosine, f_A_from_b_c, A_from_b_c};
constexpr case_step s_B_right_rest{angle_B, r::angle_sum, f_B_right_rest, B_right_rest};
constexpr case_step s_A_right_rest{angle_A, r::angle_sum, f_A_right_rest, A_right_rest};
constexpr case_step s_C_rest{angle_C, r::angle_sum, f_C_rest, C_rest};
constexpr case_step s_B_rest{angle_B, r::angle_sum, f_B_rest, B_rest};
constexpr case_step s_A_rest{angle_A, r::angle_sum, f_A_rest, A_rest};
constexpr case_step s_c_by_a{side_c, r::law_of_sines, f_c_by_a, c_by_a};
constexpr case_step s_b_by_a{side_b, r::law_of_sines, f_b_by_a, b_by_a};
constexpr case_step s_a_by_b{side_a, r::law_of_sines, f_a_by_b, a_by_b};
constexpr case_step s_c_by_b{side_c, r::law_of_sines, f_c_by_b, c_by_b};
constexpr case_step s_a_by_c{side_a, r::law_of_sines, f_a_by_c, a_by_c};
constexpr case_step s_b_by_c{side_b, r::law_of_sines, f_b_by_c, b_by_c};

// With a 3 and b 4 in degrees: c is 5, A is acos(0.8), about 36.87, and B is 90 - 36.87 = 53.13.
constexpr case_step right_1[] = {s_c_from_legs, s_A_from_b_c, s_B_right_rest};
// The missing leg comes first, because the step for A reads b.
constexpr case_step right_2[] = {s_b_from_c_a, s_A_from_b_c, s_B_right_rest};
constexpr case_step right_3[] = {s_a_from_c_b, s_A_from_b_c, s_B_right_rest};
constexpr case_step right_4[] = {s_B_right_rest, {side_c, r::right_sine, "{a} / sin {A}", c_a_over_sin_A}, s_b_from_c_a};
// The side c is taken from the given B and not from the A just found.
constexpr case_step right_5[] = {s_A_right_rest, {side_c, r::right_cosine, "{a} / cos {B}", c_a_over_cos_B}, s_b_from_c_a};
constexpr case_step right_6[] = {s_B_right_rest, {side_c, r::right_cosine, "{b} / cos {A}", c_b_over_cos_A}, s_a_from_c_b};
constexpr case_step right_7[] = {s_A_right_rest, {side_c, r::right_sine, "{b} / sin {B}", c_b_over_sin_B}, s_a_from_c_b};
constexpr case_step right_8[] = {s_B_right_rest, {side_a, r::right_sine, "{c}·sin {A}", a_c_sin_A}, s_b_from_c_a};
// Here the order is needed, as b is found from A. With c 10 and B 30 degrees: A is 60, b is 5 and
// a is the root of 75, about 8.66.
constexpr case_step right_9[] = {s_A_right_rest, {side_b, r::right_cosine, "{c}·cos {A}", b_c_cos_A}, s_a_from_c_b};

// Lets a row be written as a grid of ones and zeros in the order a, b, c, A, B, C, which
// matching_case reads by index.
constexpr std::array<bool, 6> given(bool a, bool b, bool c, bool A, bool B, bool C) { return {a, b, c, A, B, C}; }

// Covers each pair from a, b, c, A and B except the two angles alone, which leave the size open.
constexpr solving_case right_cases[] = {
    {1, given(1, 1, 0, 0, 0, 0), right_1},
    {2, given(1, 0, 1, 0, 0, 0), right_2},
    {3, given(0, 1, 1, 0, 0, 0), right_3},
    {4, given(1, 0, 0, 1, 0, 0), right_4},
    {5, given(1, 0, 0, 0, 1, 0), right_5},
    {6, given(0, 1, 0, 1, 0, 0), right_6},
    {7, given(0, 1, 0, 0, 1, 0), right_7},
    {8, given(0, 0, 1, 1, 0, 0), right_8},
    {9, given(0, 0, 1, 0, 1, 0), right_9},
};

// Two angles come from the sides and the third from the angle sum.
constexpr case_step general_1[] = {
    {angle_A, r::law_of_cosines, "acos(({b}² + {c}² − {a}²) / (2·{b}·{c}))", A_cosines},
    {angle_B, r::law_of_cosines, "acos(({a}² + {c}² − {b}²) / (2·{a}·{c}))", B_cosines},
    s_C_rest};
// The third angle is found before side c, whose formula needs the sine of C.
constexpr case_step general_2[] = {{angle_B, r::law_of_sines, "asin(sin {A}·{b} / {a})", B_sines_A}, s_C_rest, s_c_by_a};
constexpr case_step general_3[] = {{angle_A, r::law_of_sines, "asin(sin {B}·{a} / {b})", A_sines_B}, s_C_rest, s_c_by_a};
// The closing true stands on the three steps that use a turned function, here and in general_6 and
// general_8; keep the two together.
constexpr case_step general_4[] = {
    {side_c, r::law_of_cosines, "√({a}² + {b}² − 2·{a}·{b}·cos {C})", c_cosines},
    {angle_A, r::law_of_sines, "asin(sin {C}·{a} / {c})", A_sines_C_turned, true},
    s_B_rest};
constexpr case_step general_5[] = {{angle_C, r::law_of_sines, "asin(sin {A}·{c} / {a})", C_sines_A}, s_B_rest, s_b_by_a};
constexpr case_step general_6[] = {
    {side_b, r::law_of_cosines, "√({a}² + {c}² − 2·{a}·{c}·cos {B})", b_cosines},
    {angle_A, r::law_of_sines, "asin(sin {B}·{a} / {b})", A_sines_B_turned, true},
    s_C_rest};
constexpr case_step general_7[] = {{angle_A, r::law_of_sines, "asin(sin {C}·{a} / {c})", A_sines_C}, s_B_rest, s_b_by_a};
constexpr case_step general_8[] = {
    {side_a, r::law_of_cosines, "√({b}² + {c}² − 2·{b}·{c}·cos {A})", a_cosines},
    {angle_B, r::law_of_sines, "asin(sin {A}·{b} / {a})", B_sines_A_turned, true},
    s_C_rest};
constexpr case_step general_9[] = {{angle_C, r::law_of_sines, "asin(sin {B}·{c} / {b})", C_sines_B}, s_A_rest, s_a_by_b};
constexpr case_step general_10[] = {{angle_B, r::law_of_sines, "asin(sin {C}·{b} / {c})", B_sines_C}, s_A_rest, s_a_by_b};
// From here on two angles and one side are given. The third angle comes first because the sines
// for the missing sides may need it.
constexpr case_step general_11[] = {s_C_rest, s_b_by_a, s_c_by_a};
constexpr case_step general_12[] = {s_B_rest, s_c_by_a, s_b_by_a};
// Both sides divide by the sine of A, which is not given. With a 10, B 60 and C 90 degrees: A is
// 30, c is 20 and b about 17.32.
constexpr case_step general_13[] = {s_A_rest, s_c_by_a, s_b_by_a};
constexpr case_step general_14[] = {s_C_rest, s_a_by_b, s_c_by_b};
constexpr case_step general_15[] = {s_B_rest, s_a_by_b, s_c_by_b};
constexpr case_step general_16[] = {s_A_rest, s_a_by_b, s_c_by_b};
constexpr case_step general_17[] = {s_C_rest, s_a_by_c, s_b_by_c};
constexpr case_step general_18[] = {s_B_rest, s_a_by_c, s_b_by_c};
constexpr case_step general_19[] = {s_A_rest, s_a_by_c, s_b_by_c};

// Three of six values can be chosen in 20 ways; the 19 rows leave out the three angles, which fix
// the shape but not the size.
constexpr solving_case general_cases[] = {
    {1, given(1, 1, 1, 0, 0, 0), general_1},
    {2, given(1, 1, 0, 1, 0, 0), general_2},
    {3, given(1, 1, 0, 0, 1, 0), general_3},
    {4, given(1, 1, 0, 0, 0, 1), general_4},
    {5, given(1, 0, 1, 1, 0, 0), general_5},
    {6, given(1, 0, 1, 0, 1, 0), general_6},
    {7, given(1, 0, 1, 0, 0, 1), general_7},
    {8, given(0, 1, 1, 1, 0, 0), general_8},
    {9, given(0, 1, 1, 0, 1, 0), general_9},
    {10, given(0, 1, 1, 0, 0, 1), general_10},
    {11, given(1, 0, 0, 1, 1, 0), general_11},
    {12, given(1, 0, 0, 1, 0, 1), general_12},
    {13, given(1, 0, 0, 0, 1, 1), general_13},
    {14, given(0, 1, 0, 1, 1, 0), general_14},
    {15, given(0, 1, 0, 1, 0, 1), general_15},
    {16, given(0, 1, 0, 0, 1, 1), general_16},
    {17, given(0, 0, 1, 1, 1, 0), general_17},
    {18, given(0, 0, 1, 1, 0, 1), general_18},
    {19, given(0, 0, 1, 0, 1, 1), general_19},
};

// The order must stay that of given, or a case would be tested against the wrong values.
constexpr double triangle::*value_members[] = {&triangle::a, &triangle::b, &triangle::c,
                                               &triangle::A, &triangle::B, &triangle::C};

}  // namespace

std::span<const solving_case> solving_cases(int mode)
{
    // Mode 0 is the right triangle; any other mode takes the general table.
    if (mode == 0) return right_cases;
    return general_cases;
}

// The mode is needed because both tables use the numbers 1 to 9. An unknown number gives nullptr.
const solving_case* solving_case_of(int mode, int number)
{
    for (const solving_case& c : solving_cases(mode)) {
        if (c.number == number) return &c;
    }
    return nullptr;
}

// The first row that fits wins, so the order of the rows is their priority. It gives nullptr when
// too few values are present.
const solving_case* matching_case(int mode, const triangle& t)
{
    for (const solving_case& c : solving_cases(mode)) {
        bool all = true;
        // Only the values a row asks for are tested; further ones do not prevent a match. In mode
        // 0 with a, c and B present, case 2 is chosen and B plays no part.
        for (int i = 0; i < 6; ++i) all = all && (!c.given[i] || present(value_of(t, i)));
        if (all) return &c;
    }
    return nullptr;
}

// The reference allows a result to be stored by index. The index must be 0 to 5, as it is not
// checked.
double& value_of(triangle& t, int index) { return t.*value_members[index]; }

double value_of(const triangle& t, int index) { return t.*value_members[index]; }

}  // namespace quilvane
