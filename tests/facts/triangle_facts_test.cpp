/*
 * Checks the facts derived from a solved triangle: its heights, medians, bisectors and two radii
 * as shown texts, and its kind by sides and by angles. In both suites a case is typed, solved and
 * asserted to be solved before facts_of gets the request and its outcome. The first suite compares
 * texts at a given number of places. The second picks triangles whose rounded texts would suggest
 * the wrong kind, to show that the kind rests on the values behind them. A failed solve must have
 * no facts.
 */
#include "facts/triangle_facts.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "typed_request.h"

namespace quilvane {
namespace {

using test::typed_request;
using three = std::array<std::string, 3>;

// The three texts in heights, medians and bisectors belong to the sides a, b, c in that order, or
// h, b, H in mode 0. For 3-4-5 with area 6 the heights are 12 / 3 = 4, 12 / 4 = 3 and 12 / 5 =
// 2.4.
struct known_case {
    const char* name;
    // dp is the number of decimal places. An exact value is expected short, as 2.4, while a
    // rounded one keeps its zeros: 0.866025 at four places is 0.8660.
    int mode, unit, dp;
    std::array<std::string, 6> typed;
    three heights, medians, bisectors;
    std::string inradius, circumradius;
    side_kind sides;
    angle_kind angles;
};

void PrintTo(const known_case& c, std::ostream* os) { *os << c.name; }

class KnownTriangles : public ::testing::TestWithParam<known_case> {};

TEST_P(KnownTriangles, ShowTheirMeasuresAndKind)
{
    const known_case& c = GetParam();
    const solve_request rq = typed_request(c.mode, c.typed, c.unit, c.dp);
    const solve_outcome out = solve_triangle(rq);
    // Has to come before the facts are read; on a failure the solver's own text is printed.
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    const std::optional<triangle_facts> facts = facts_of(rq, out);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->measures.heights, c.heights);
    EXPECT_EQ(facts->measures.medians, c.medians);
    EXPECT_EQ(facts->measures.bisectors, c.bisectors);
    EXPECT_EQ(facts->measures.inradius, c.inradius);
    EXPECT_EQ(facts->measures.circumradius, c.circumradius);
    // Compared by name, so a failure prints a readable word for the kind.
    EXPECT_EQ(kind_name(facts->first.sides), kind_name(c.sides));
    EXPECT_EQ(kind_name(facts->first.angles), kind_name(c.angles));
    // None of these inputs is two sides with an angle opposite one of them, the form in which a
    // second triangle can fit.
    EXPECT_FALSE(facts->second.has_value());
}

// The radii follow from the area S and the sides: for 3-4-5 the inradius is 6 / 6 = 1, area over
// half the perimeter, and the circumradius is 3·4·5 / (4·6) = 2.5. The median to the side 3 is
// √(2·4² + 2·5² − 3²) / 2 = √73 / 2 = 4.27. Three of the cases are this same triangle, reached
// from two legs, in radians and from three sides, and must show the same measures.
INSTANTIATE_TEST_SUITE_P(
    Facts, KnownTriangles,
    ::testing::Values(
        known_case{"RightThreeFourFive", 0, 0, 2, {"3", "4", "", "", "", ""}, {"4", "3", "2.4"}, {"4.27", "3.61", "2.5"}, {"4.22", "3.35", "2.42"}, "1", "2.5", side_kind::scalene, angle_kind::right},
        // In radians gamma shows as 1.57, and so does the right angle.
        known_case{"RightThreeFourFiveInRadians", 0, 1, 2, {"3", "4", "", "", "", ""}, {"4", "3", "2.4"}, {"4.27", "3.61", "2.5"}, {"4.22", "3.35", "2.42"}, "1", "2.5", side_kind::scalene, angle_kind::right},
        known_case{"GeneralThreeFourFive", 1, 0, 2, {"3", "4", "5", "", "", ""}, {"4", "3", "2.4"}, {"4.27", "3.61", "2.5"}, {"4.22", "3.35", "2.42"}, "1", "2.5", side_kind::scalene, angle_kind::right},
        known_case{"EquilateralOfSideOne", 1, 0, 2, {"1", "1", "1", "", "", ""}, {"0.87", "0.87", "0.87"}, {"0.87", "0.87", "0.87"}, {"0.87", "0.87", "0.87"}, "0.29", "0.58", side_kind::equilateral, angle_kind::acute},
        known_case{"EquilateralAtFourPlaces", 1, 0, 4, {"1", "1", "1", "", "", ""}, {"0.8660", "0.8660", "0.8660"}, {"0.8660", "0.8660", "0.8660"}, {"0.8660", "0.8660", "0.8660"}, "0.2887", "0.5774", side_kind::equilateral, angle_kind::acute},
        // 5-5-8: heights 4.8, 4.8 and 3; inradius 12 / 9; circumradius 25 / 6.
        known_case{"IsoscelesObtuse", 1, 0, 2, {"5", "5", "8", "", "", ""}, {"4.8", "4.8", "3"}, {"6.18", "6.18", "3"}, {"5.84", "5.84", "3"}, "1.33", "4.17", side_kind::isosceles, angle_kind::obtuse},
        // Two sides and the angle between them: 2, 2 and 90 degrees.
        known_case{"IsoscelesRightFromAnAngle", 1, 0, 2, {"2", "2", "", "", "", "90"}, {"2", "2", "1.41"}, {"2.24", "2.24", "1.41"}, {"2.16", "2.16", "1.41"}, "0.59", "1.41", side_kind::isosceles, angle_kind::right}),
    [](const auto& info) { return std::string(info.param.name); });

struct kind_case {
    const char* name;
    int mode, unit, dp;
    std::array<std::string, 6> typed;
    side_kind sides;
    angle_kind angles;
    // The index of the right angle, 0 for α up to 2 for γ, or -1 when there is none. It has to
    // agree with angles: -1 goes with acute and obtuse.
    int right_angle_at;
};

void PrintTo(const kind_case& c, std::ostream* os) { *os << c.name; }

class KindsOfTheSolvedTriangle : public ::testing::TestWithParam<kind_case> {};

// The kind follows the solved triangle, whatever its rounded texts look alike.
TEST_P(KindsOfTheSolvedTriangle, IsTheGeometricKind)
{
    const kind_case& c = GetParam();
    const solve_request rq = typed_request(c.mode, c.typed, c.unit, c.dp);
    const solve_outcome out = solve_triangle(rq);
    // A case that fails to solve would have no kind to compare, so the test ends here.
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    const std::optional<triangle_facts> facts = facts_of(rq, out);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(kind_name(facts->first.sides), kind_name(c.sides));
    EXPECT_EQ(kind_name(facts->first.angles), kind_name(c.angles));
    EXPECT_EQ(facts->first.right_angle_at, c.right_angle_at);
}

// The cases hold the comparison of sides from both ends. It must be loose enough to take a typed
// 1.23456 and the b computed from two angles of 50 degrees as equal, yet fine enough to tell 3
// from 3.00000001. Texts cannot decide it: 3.0 and 3 are the same side, and with 60 degrees
// between them the third is √(9 + 9 − 9) = 3, so the triangle is equilateral. In RightAngleAtAlpha
// the longest side comes first, 25 = 9 + 16, which moves the right angle to index 0.
INSTANTIATE_TEST_SUITE_P(
    Facts, KindsOfTheSolvedTriangle,
    ::testing::Values(
        // gamma is 90.0024 degrees, though it shows as 90.00 at two places.
        kind_case{"NearlyRightIsObtuse", 1, 0, 2, {"3", "4", "5.0001", "", "", ""}, side_kind::scalene, angle_kind::obtuse, -1},
        kind_case{"ThreeFourFiveIsRight", 1, 0, 2, {"3", "4", "5", "", "", ""}, side_kind::scalene, angle_kind::right, 2},
        kind_case{"OneOneOneIsEquilateral", 1, 0, 0, {"1", "1", "1", "", "", ""}, side_kind::equilateral, angle_kind::acute, -1},
        // 1, 0.58, 0.58 all show as 1 at no places: never "equilateral, obtuse".
        kind_case{"ObtuseIsoscelesShownAsOnes", 1, 0, 0, {"1", "", "", "120", "", "30"}, side_kind::isosceles, angle_kind::obtuse, -1},
        // Legs 1 and 1 and a hypotenuse of 1.41 shown as 1: never "equilateral, right".
        kind_case{"RightIsoscelesShownAsOnes", 0, 0, 0, {"1", "1", "", "", "", ""}, side_kind::isosceles, angle_kind::right, 2},
        // The leg 1.0 (0.9974) and the typed height 1 show alike.
        kind_case{"LegShownLikeTheOtherIsScalene", 0, 0, 1, {"1", "", "1.39", "", "", ""}, side_kind::scalene, angle_kind::right, 2},
        // The typed 1.23456 and the computed b, shown as 1.23, are equal.
        kind_case{"TypedAndComputedEqualSides", 1, 0, 2, {"1.23456", "", "", "50", "50", ""}, side_kind::isosceles, angle_kind::acute, -1},
        kind_case{"SidesCompareAsNumbers", 1, 0, 2, {"3.0", "3", "", "", "", "60"}, side_kind::equilateral, angle_kind::acute, -1},
        kind_case{"SidesApartOnlyInTheLastPlaceShownAreScalene", 1, 0, 8, {"3", "3.00000001", "3.00000002", "", "", ""}, side_kind::scalene, angle_kind::acute, -1},
        // gamma 127 degrees shows as 2, like the right angle, at no places.
        kind_case{"RadiansAgainstHalfPi", 1, 1, 0, {"1", "1", "", "", "", "2.2166"}, side_kind::isosceles, angle_kind::obtuse, -1},
        kind_case{"RadiansRightAngle", 1, 1, 1, {"3", "4", "5", "", "", ""}, side_kind::scalene, angle_kind::right, 2},
        kind_case{"RightAngleAtAlpha", 1, 0, 2, {"5", "3", "4", "", "", ""}, side_kind::scalene, angle_kind::right, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sides of 1, 2 and 3 lie flat, as 1 + 2 = 3. The failed status is asserted first, so the missing
// facts are known to come from a failed solve.
TEST(Facts, FailedSolveHasNone)
{
    const solve_request rq = typed_request(1, {"1", "2", "3", "", "", ""});
    const solve_outcome out = solve_triangle(rq);
    ASSERT_EQ(out.status, solve_status::failed);
    EXPECT_FALSE(facts_of(rq, out).has_value());
}

}  // namespace
}  // namespace quilvane
