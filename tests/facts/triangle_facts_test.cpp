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

struct known_case {
    const char* name;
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
    ASSERT_EQ(out.status, 1) << out.text;
    const std::optional<triangle_facts> facts = facts_of(rq, out);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->measures.heights, c.heights);
    EXPECT_EQ(facts->measures.medians, c.medians);
    EXPECT_EQ(facts->measures.bisectors, c.bisectors);
    EXPECT_EQ(facts->measures.inradius, c.inradius);
    EXPECT_EQ(facts->measures.circumradius, c.circumradius);
    EXPECT_EQ(kind_name(facts->first.sides), kind_name(c.sides));
    EXPECT_EQ(kind_name(facts->first.angles), kind_name(c.angles));
    EXPECT_FALSE(facts->second.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Facts, KnownTriangles,
    ::testing::Values(
        known_case{"RightThreeFourFive", 0, 0, 2, {"3", "4", "", "", "", ""}, {"4", "3", "2.4"},
                   {"4.27", "3.61", "2.5"}, {"4.22", "3.35", "2.42"}, "1", "2.5", side_kind::scalene,
                   angle_kind::right},
        // In radians gamma shows as 1.57, and so does the right angle.
        known_case{"RightThreeFourFiveInRadians", 0, 1, 2, {"3", "4", "", "", "", ""}, {"4", "3", "2.4"},
                   {"4.27", "3.61", "2.5"}, {"4.22", "3.35", "2.42"}, "1", "2.5", side_kind::scalene,
                   angle_kind::right},
        known_case{"GeneralThreeFourFive", 1, 0, 2, {"3", "4", "5", "", "", ""}, {"4", "3", "2.4"},
                   {"4.27", "3.61", "2.5"}, {"4.22", "3.35", "2.42"}, "1", "2.5", side_kind::scalene,
                   angle_kind::right},
        known_case{"EquilateralOfSideOne", 1, 0, 2, {"1", "1", "1", "", "", ""}, {"0.87", "0.87", "0.87"},
                   {"0.87", "0.87", "0.87"}, {"0.87", "0.87", "0.87"}, "0.29", "0.58", side_kind::equilateral,
                   angle_kind::acute},
        known_case{"EquilateralAtFourPlaces", 1, 0, 4, {"1", "1", "1", "", "", ""},
                   {"0.8660", "0.8660", "0.8660"}, {"0.8660", "0.8660", "0.8660"}, {"0.8660", "0.8660", "0.8660"},
                   "0.2887", "0.5774", side_kind::equilateral, angle_kind::acute},
        // 5-5-8: heights 4.8, 4.8 and 3; inradius 12 / 9; circumradius 25 / 6.
        known_case{"IsoscelesObtuse", 1, 0, 2, {"5", "5", "8", "", "", ""}, {"4.8", "4.8", "3"},
                   {"6.18", "6.18", "3"}, {"5.84", "5.84", "3"}, "1.33", "4.17", side_kind::isosceles,
                   angle_kind::obtuse},
        // Two sides and the angle between them: 2, 2 and 90 degrees.
        known_case{"IsoscelesRightFromAnAngle", 1, 0, 2, {"2", "2", "", "", "", "90"}, {"2", "2", "1.41"},
                   {"2.24", "2.24", "1.41"}, {"2.16", "2.16", "1.41"}, "0.59", "1.41", side_kind::isosceles,
                   angle_kind::right}),
    [](const auto& info) { return std::string(info.param.name); });

struct kind_case {
    const char* name;
    int dp;
    std::array<std::string, 6> typed;
    side_kind sides;
    angle_kind angles;
};

void PrintTo(const kind_case& c, std::ostream* os) { *os << c.name; }

class KindsAsShown : public ::testing::TestWithParam<kind_case> {};

// The kind follows what the fields show, not the last bit of the solve.
TEST_P(KindsAsShown, FollowTheShownValues)
{
    const kind_case& c = GetParam();
    const solve_request rq = typed_request(1, c.typed, 0, c.dp);
    const solve_outcome out = solve_triangle(rq);
    ASSERT_EQ(out.status, 1) << out.text;
    const std::optional<triangle_facts> facts = facts_of(rq, out);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(kind_name(facts->first.sides), kind_name(c.sides));
    EXPECT_EQ(kind_name(facts->first.angles), kind_name(c.angles));
}

INSTANTIATE_TEST_SUITE_P(
    Facts, KindsAsShown,
    ::testing::Values(
        // gamma is 90.0024 degrees: 90.00 at two places, 90.0024 at four.
        kind_case{"NearlyRightShowsRight", 2, {"3", "4", "5.0001", "", "", ""}, side_kind::scalene,
                  angle_kind::right},
        kind_case{"NearlyRightAtFourPlacesIsObtuse", 4, {"3", "4", "5.0001", "", "", ""}, side_kind::scalene,
                  angle_kind::obtuse},
        // A typed 3.0 and a 3 are the same length.
        kind_case{"SidesCompareAsNumbers", 2, {"3.0", "3", "", "", "", "60"},
                  side_kind::equilateral, angle_kind::acute},
        kind_case{"SidesApartOnlyInTheLastPlaceShownAreScalene", 8, {"3", "3.00000001", "3.00000002", "", "", ""},
                  side_kind::scalene, angle_kind::acute}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Facts, FailedSolveHasNone)
{
    const solve_request rq = typed_request(1, {"1", "2", "3", "", "", ""});
    const solve_outcome out = solve_triangle(rq);
    ASSERT_EQ(out.status, -1);
    EXPECT_FALSE(facts_of(rq, out).has_value());
}

}  // namespace
}  // namespace quilvane
