#include "facts/second_triangle.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "facts/triangle_facts.h"
#include "typed_request.h"

namespace quilvane {
namespace {

using test::typed_request;
using fields = std::array<std::string, field_count>;

struct side_side_angle_case {
    const char* name;
    int unit;
    std::array<std::string, 6> typed;
    std::optional<fields> second;  // none: one triangle only
    angle_kind first_angles;
};

void PrintTo(const side_side_angle_case& c, std::ostream* os) { *os << c.name; }

class SideSideAngle : public ::testing::TestWithParam<side_side_angle_case> {};

TEST_P(SideSideAngle, ReportsTheSecondTriangleWhereOneExists)
{
    const side_side_angle_case& c = GetParam();
    const solve_request rq = typed_request(1, c.typed, c.unit);
    const solve_outcome out = solve_triangle(rq);
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    const std::optional<triangle_facts> facts = facts_of(rq, out);
    ASSERT_TRUE(facts.has_value());
    ASSERT_EQ(facts->second.has_value(), c.second.has_value());
    if (c.second) {
        EXPECT_EQ(facts->second->fields, *c.second);
        EXPECT_EQ(kind_name(facts->second->angles), "obtuse");
    }
    EXPECT_EQ(kind_name(facts->first.angles), kind_name(c.first_angles));
}

// One triangle in every side-side-angle case: given 5 and 7 with 30 degrees
// opposite the 5, the second has 135.57 and 14.43 and its third side 2.49.
INSTANTIATE_TEST_SUITE_P(
    Facts, SideSideAngle,
    ::testing::Values(
        side_side_angle_case{"TwoCase2", 0, {"5", "7", "", "30", "", ""}, fields{"5", "7", "2.49", "30", "135.57", "14.43", "14.49", "4.36"}, angle_kind::obtuse},
        side_side_angle_case{"TwoCase3", 0, {"7", "5", "", "", "30", ""}, fields{"7", "5", "2.49", "135.57", "30", "14.43", "14.49", "4.36"}, angle_kind::obtuse},
        side_side_angle_case{"TwoCase5", 0, {"5", "", "7", "30", "", ""}, fields{"5", "2.49", "7", "30", "14.43", "135.57", "14.49", "4.36"}, angle_kind::obtuse},
        side_side_angle_case{"TwoCase7", 0, {"7", "", "5", "", "", "30"}, fields{"7", "2.49", "5", "135.57", "14.43", "30", "14.49", "4.36"}, angle_kind::obtuse},
        side_side_angle_case{"TwoCase9", 0, {"", "5", "7", "", "30", ""}, fields{"2.49", "5", "7", "14.43", "30", "135.57", "14.49", "4.36"}, angle_kind::obtuse},
        side_side_angle_case{"TwoCase10", 0, {"", "7", "5", "", "", "30"}, fields{"2.49", "7", "5", "14.43", "135.57", "30", "14.49", "4.36"}, angle_kind::obtuse},
        side_side_angle_case{"TwoInRadians", 1, {"5", "7", "", "0.5235987756", "", ""}, fields{"5", "7", "2.49", "0.5235987756", "2.37", "0.25", "14.49", "4.36"}, angle_kind::obtuse},
        // A typed text stays as typed in both triangles.
        side_side_angle_case{"TwoKeepTheTypedTexts", 0, {"5.0", "7", "", "30", "", ""}, fields{"5.0", "7", "2.49", "30", "135.57", "14.43", "14.49", "4.36"}, angle_kind::obtuse},
        // 5 is the height of 10 under 30 degrees: one right triangle.
        side_side_angle_case{"OneRight", 0, {"5", "10", "", "30", "", ""}, std::nullopt, angle_kind::right},
        // The side opposite the angle is the longer one.
        side_side_angle_case{"OneLongerSide", 0, {"7", "5", "", "30", "", ""}, std::nullopt, angle_kind::obtuse},
        side_side_angle_case{"OneEqualSides", 0, {"5", "5", "", "30", "", ""}, std::nullopt, angle_kind::obtuse},
        side_side_angle_case{"OneObtuseGivenAngle", 0, {"8", "7", "", "100", "", ""}, std::nullopt, angle_kind::obtuse},
        // Three sides, and two sides with the angle between them, have one triangle.
        side_side_angle_case{"OneThreeSides", 0, {"5", "7", "9", "", "", ""}, std::nullopt, angle_kind::obtuse},
        side_side_angle_case{"OneAngleBetween", 0, {"5", "7", "", "", "", "30"}, std::nullopt, angle_kind::obtuse}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SideSideAngleNone, NoTriangleSolvesToNothing)
{
    const solve_request rq = typed_request(1, {"1", "10", "", "30", "", ""});
    const solve_outcome out = solve_triangle(rq);
    EXPECT_EQ(out.status, solve_status::failed);
    EXPECT_FALSE(facts_of(rq, out).has_value());
}

TEST(SideSideAngleNone, TheSideAtTheHeightIsOneRightTriangle)
{
    // sin(30 degrees) * 10 / 5 comes out a unit in the last place below 1:
    // the solver still finds beta to be the right angle itself.
    const angle_unit k = make_angle_unit(0);
    triangle t{5, 10, 0, 30, 0, 0};
    ASSERT_EQ(solve_general_triangle(t, k), 2);
    EXPECT_EQ(t.B, 90);
    EXPECT_FALSE(second_triangle(t, 1, 2, k).has_value());
    triangle wider{5.0001, 10, 0, 30, 0, 0};
    ASSERT_EQ(solve_general_triangle(wider, k), 2);
    const std::optional<triangle> second = second_triangle(wider, 1, 2, k);
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(second->B, 180 - wider.B, 1e-9);
    EXPECT_GT(second->c, 0);
}

// A side a hair longer than the height: the two triangles differ from the
// eighth place on, so at 8 places both are shown, at 2 places only one.
TEST(SideSideAngleNone, ASecondTriangleIsLeftOutOnlyWhereItShowsAsTheFirst)
{
    const std::array<std::string, 6> typed{"3.50000000000003", "7", "", "30", "", ""};
    const solve_request eight = typed_request(1, typed, 0, 8);
    const std::optional<triangle_facts> facts = facts_of(eight, solve_triangle(eight));
    ASSERT_TRUE(facts.has_value());
    ASSERT_TRUE(facts->second.has_value());
    EXPECT_NE(facts->second->fields[2], facts->first.fields[2]);
    EXPECT_LT(facts->first.values.B, 90);
    EXPECT_GT(facts->second->values.B, 90);
    const solve_request two = typed_request(1, typed, 0, 2);
    const std::optional<triangle_facts> shown = facts_of(two, solve_triangle(two));
    ASSERT_TRUE(shown.has_value());
    EXPECT_FALSE(shown->second.has_value());
}

TEST(SideSideAngleNone, OnlyGeneralTriangleCasesHaveOne)
{
    EXPECT_TRUE(is_side_side_angle(1, 2));
    EXPECT_FALSE(is_side_side_angle(1, 4));
    EXPECT_FALSE(is_side_side_angle(0, 2));
}

}  // namespace
}  // namespace quilvane
