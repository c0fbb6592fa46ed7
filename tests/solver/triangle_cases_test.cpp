#include "solver/triangle_cases.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "solver/solver_messages.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Which of a, b, c, A, B, C a case is given, as letters.
struct case_given {
    int number;
    const char* given;
};

void PrintTo(const case_given& c, std::ostream* os) { *os << "case " << c.number << ", given " << c.given; }

const auto case_given_names = test_support::case_names([](const case_given& c) {
    return "case " + std::to_string(c.number) + " " + c.given;
});

// Keeps only the given values of a known triangle; the rest read as absent (0).
triangle only_given(const triangle& full, const std::string& given)
{
    triangle t;
    for (const char ch : given) {
        switch (ch) {
        case 'a': t.a = full.a; break;
        case 'b': t.b = full.b; break;
        case 'c': t.c = full.c; break;
        case 'A': t.A = full.A; break;
        case 'B': t.B = full.B; break;
        case 'C': t.C = full.C; break;
        }
    }
    return t;
}

void expect_same_triangle(const triangle& got, const triangle& want)
{
    const auto near = [](double g, double w) { return std::abs(g - w) <= 1e-9 * std::abs(w); };
    EXPECT_PRED2(near, got.a, want.a);
    EXPECT_PRED2(near, got.b, want.b);
    EXPECT_PRED2(near, got.c, want.c);
    EXPECT_PRED2(near, got.A, want.A);
    EXPECT_PRED2(near, got.B, want.B);
    EXPECT_PRED2(near, got.C, want.C);
}

// The 3-4-5 right triangle in the unit: A is opposite the height 3.
triangle right_345(const angle_unit& k)
{
    const double A = std::atan2(3.0, 4.0) * k.w;
    return {3, 4, 5, A, k.Q - A, k.Q};
}

// An acute triangle, so that every angle the law of sines finds is the right one.
triangle acute_567(const angle_unit& k)
{
    const double A = std::acos(60.0 / 84.0) * k.w;
    const double B = std::acos(38.0 / 70.0) * k.w;
    return {5, 6, 7, A, B, k.R - A - B};
}

class RightTriangleCase : public ::testing::TestWithParam<case_given> {};

TEST_P(RightTriangleCase, RecoversTheKnownTriangleInBothUnits)
{
    for (const int unit : {0, 1}) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        const angle_unit k = make_angle_unit(unit);
        const triangle full = right_345(k);
        triangle t = only_given(full, GetParam().given);
        t.C = k.Q;
        EXPECT_EQ(solve_right_triangle(t, k), GetParam().number);
        expect_same_triangle(t, full);
    }
}

INSTANTIATE_TEST_SUITE_P(GivenValues, RightTriangleCase,
                         ::testing::Values(case_given{1, "ab"}, case_given{2, "ac"}, case_given{3, "bc"},
                                           case_given{4, "aA"}, case_given{5, "aB"}, case_given{6, "bA"},
                                           case_given{7, "bB"}, case_given{8, "cA"}, case_given{9, "cB"}),
                         case_given_names);

class GeneralTriangleCase : public ::testing::TestWithParam<case_given> {};

TEST_P(GeneralTriangleCase, RecoversTheKnownTriangleInBothUnits)
{
    for (const int unit : {0, 1}) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        const angle_unit k = make_angle_unit(unit);
        const triangle full = acute_567(k);
        triangle t = only_given(full, GetParam().given);
        EXPECT_EQ(solve_general_triangle(t, k), GetParam().number);
        expect_same_triangle(t, full);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GivenValues, GeneralTriangleCase,
    ::testing::Values(case_given{1, "abc"}, case_given{2, "abA"}, case_given{3, "abB"},
                      case_given{4, "abC"}, case_given{5, "acA"}, case_given{6, "acB"},
                      case_given{7, "acC"}, case_given{8, "bcA"}, case_given{9, "bcB"},
                      case_given{10, "bcC"}, case_given{11, "aAB"}, case_given{12, "aAC"},
                      case_given{13, "aBC"}, case_given{14, "bAB"}, case_given{15, "bAC"},
                      case_given{16, "bBC"}, case_given{17, "cAB"}, case_given{18, "cAC"},
                      case_given{19, "cBC"}),
    case_given_names);

const char* const right_givens[] = {"ab", "ac", "bc", "aA", "aB", "bA", "bB", "cA", "cB"};
const char* const general_givens[] = {"abc", "abA", "abB", "abC", "acA", "acB", "acC", "bcA", "bcB", "bcC",
                                      "aAB", "aAC", "aBC", "bAB", "bAC", "bBC", "cAB", "cAC", "cBC"};

// The number of the first case (1-based) whose givens are all in `given`, or 0.
template <std::size_t N>
int first_case_within(const char* const (&givens)[N], const std::string& given)
{
    for (std::size_t n = 0; n < N; ++n) {
        if (std::string(givens[n]).find_first_not_of(given) == std::string::npos) return static_cast<int>(n) + 1;
    }
    return 0;
}

TEST(TriangleCases, EverySetOfGivenValuesTakesTheFirstCaseInTableOrder)
{
    // Each case on its own only shows that its test exists; with more values
    // given than a case needs, the order of the tests decides.
    const angle_unit k = make_angle_unit(0);
    const std::string letters = "abcABC";
    for (unsigned set = 0; set < 64; ++set) {
        std::string given;
        for (unsigned bit = 0; bit < 6; ++bit) {
            if (set & (1u << bit)) given += letters[bit];
        }
        SCOPED_TRACE("given " + given);
        triangle general = only_given(acute_567(k), given);
        EXPECT_EQ(solve_general_triangle(general, k), first_case_within(general_givens, given));
        if (given.find('C') == std::string::npos) {
            triangle right = only_given(right_345(k), given);
            right.C = k.Q;
            EXPECT_EQ(solve_right_triangle(right, k), first_case_within(right_givens, given));
        }
    }
}

TEST(TriangleCases, FirstMatchingCaseWinsAndOverwritesUnusedGivenValues)
{
    const angle_unit k = make_angle_unit(0);
    // All three sides of a right triangle given: case 1 recomputes c from a and b.
    triangle right{3, 4, 6, 0, 0, k.Q};
    EXPECT_EQ(solve_right_triangle(right, k), 1);
    EXPECT_DOUBLE_EQ(right.c, 5);

    // Three sides and an angle: case 1, and the typed angle is replaced.
    triangle general{5, 6, 7, 10, 0, 0};
    EXPECT_EQ(solve_general_triangle(general, k), 1);
    EXPECT_NEAR(general.A, acute_567(k).A, 1e-12);
}

TEST(TriangleCases, NaNAndZeroCountAsAbsent)
{
    const angle_unit k = make_angle_unit(0);
    triangle t{nan, 4, 5, 0, 0, k.Q};
    EXPECT_EQ(solve_right_triangle(t, k), 3);
    EXPECT_DOUBLE_EQ(t.a, 3);

    triangle none{0, 5, nan, 0, 0, k.Q};
    EXPECT_EQ(solve_right_triangle(none, k), 0);
    EXPECT_EQ(none.a, 0);
    EXPECT_EQ(none.A, 0);
    EXPECT_TRUE(std::isnan(none.c));

    triangle angles_only{0, 0, 0, 30, 60, 90};
    EXPECT_EQ(solve_general_triangle(angles_only, k), 0);
}

TEST(TriangleCases, SideSideAngleTakesThePrincipalInverseSine)
{
    const angle_unit k = make_angle_unit(0);
    // Two triangles exist (beta 44.43 or 135.57): the acute one comes out.
    triangle two{5, 7, 0, 30, 0, 0};
    EXPECT_EQ(solve_general_triangle(two, k), 2);
    EXPECT_NEAR(two.B, 44.427004000805703, 1e-9);
    EXPECT_NEAR(two.C, 105.5729959991943, 1e-9);
    EXPECT_NEAR(two.c, 9.632892040762497, 1e-9);

    // No triangle: the inverse sine of 5 is NaN and carries on.
    triangle none{1, 10, 0, 30, 0, 0};
    EXPECT_EQ(solve_general_triangle(none, k), 2);
    EXPECT_TRUE(std::isnan(none.B));
    EXPECT_TRUE(std::isnan(none.C));
    EXPECT_TRUE(std::isnan(none.c));
}

// Two sides and the angle between them make one triangle, also when the
// angle the inverse sine finds is obtuse: sides 7, 3, 5 have 120 degrees
// opposite the 7, which the principal inverse sine alone gives as 60.
TEST(TriangleCases, TwoSidesAndTheAngleBetweenFindAnObtuseAngle)
{
    for (const int unit : {0, 1}) {
        const angle_unit k = make_angle_unit(unit);
        const double obtuse = 120 * k.R / 180, B = std::asin(3 * std::sin(obtuse * k.u) / 7) * k.w;
        const triangle a_longest{7, 3, 5, obtuse, B, k.R - obtuse - B};
        for (const case_given c : {case_given{4, "abC"}, case_given{6, "acB"}}) {
            SCOPED_TRACE(testing::Message() << "case " << c.number << " unit " << unit);
            triangle t = only_given(a_longest, c.given);
            EXPECT_EQ(solve_general_triangle(t, k), c.number);
            expect_same_triangle(t, a_longest);
        }
        const triangle b_longest{3, 7, 5, B, obtuse, k.R - obtuse - B};
        triangle t = only_given(b_longest, "bcA");
        EXPECT_EQ(solve_general_triangle(t, k), 8);
        expect_same_triangle(t, b_longest);
    }
}

struct rule_case {
    const char* name;
    int unit;
    triangle t;
    std::string_view message;
};

void PrintTo(const rule_case& c, std::ostream* os)
{
    *os << c.name << ": a=" << c.t.a << " b=" << c.t.b << " c=" << c.t.c << " A=" << c.t.A << " B=" << c.t.B
        << " C=" << c.t.C << (c.unit == 1 ? " rad" : " deg");
}

class BrokenRule : public ::testing::TestWithParam<rule_case> {};

TEST_P(BrokenRule, FirstRuleThatHoldsGivesItsMessage)
{
    EXPECT_EQ(broken_rule(GetParam().t, make_angle_unit(GetParam().unit)), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenRule,
    ::testing::Values(
        rule_case{"RightAngleAlphaTooLarge", 0, {1, 0, 0, 95, 0, 90}, msg_wrong_angles},
        rule_case{"RightAngleAlphaIsRight", 0, {1, 0, 0, 90, 0, 90}, msg_wrong_angles},
        rule_case{"RightAngleSumTooLarge", 0, {1, 0, 0, 45, 45.5, 90}, msg_wrong_angles},
        rule_case{"RightAngleSumExact", 0, {1, 0, 0, 45, 45, 90}, {}},
        rule_case{"RightAngleInRadians", 1, {1, 0, 0, 1.6, 0, M_PI / 2}, msg_wrong_angles},
        rule_case{"StraightAngle", 0, {1, 1, 0, 180, 0, 0}, msg_wrong_angles},
        rule_case{"AngleSumAboveStraight", 0, {1, 1, 0, 100, 50, 31}, msg_wrong_angles},
        rule_case{"AngleSumStraightInRadians", 1, {1, 1, 0, 2, 1.2, 0}, msg_wrong_angles},
        rule_case{"HypotenuseShorter", 0, {5, 0, 4, 0, 0, 90}, msg_wrong_hypotenuse},
        rule_case{"HypotenuseEqual", 0, {0, 4, 4, 0, 0, 90}, msg_wrong_hypotenuse},
        rule_case{"NotRightNoHypotenuseRule", 0, {5, 0, 4, 0, 0, 89}, {}},
        rule_case{"SidesTooShort", 0, {1, 2, 3, 0, 0, 0}, msg_wrong_sides},
        rule_case{"SidesFine", 0, {2, 3, 4, 0, 0, 0}, {}},
        rule_case{"NoSide", 0, {0, 0, 0, 30, 60, 90}, msg_no_side},
        // Angle rules come first.
        rule_case{"AnglesBeforeSides", 0, {1, 2, 3, 200, 0, 0}, msg_wrong_angles},
        rule_case{"AnglesBeforeNoSide", 0, {0, 0, 0, 95, 0, 90}, msg_wrong_angles},
        // Comparisons with NaN are false: NaN trips nothing, not even "no side".
        rule_case{"NaNNeverTrips", 0, {nan, 0, 0, nan, nan, 90}, {}}),
    test_support::case_names(&rule_case::name));

}  // namespace
}  // namespace quilvane
