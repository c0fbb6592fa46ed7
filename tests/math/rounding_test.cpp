/*
 * Checks the two roundings a result goes through, the internal one and the one for display, and
 * the text made from them. Both functions try a number of places and go on to finer ones while the
 * result is zero, so that small values do not vanish, with 15 places as the usual end. The last
 * two tests chain the steps as for a solved triangle: a value first passes m_round_check, and the
 * outcome goes to check_and_round_text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "math/rounding.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

constexpr double mg_round = 10000000;  // 10^mg_decimal_max, mg_decimal_max = 7
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

double dp_power(int dp) { return std::pow(10.0, dp); }

// NaN matches NaN, but 0 and -0 also count as equal, so these tables do not check the sign of a
// zero.
bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

TEST(MRoundCheck, EightPlacesThenFinerUpTo15)
{
    // 3e-9 is 0 at 8 places and is kept at 9. 4e-16 is still 0 at 15 places and stays 0, while
    // 6e-16 rounds up to 1e-15. Ties go towards plus infinity, so 2.000000005 moves up to
    // 2.00000001 and its negative to -2.
    const struct {
        double x, expected;
    } cases[] = {
        {M_PI, 3.14159265},
        {0, 0},
        {0.1234499999, 0.12345},
        {-2.000000005, -2.00000000},
        {2.000000005, 2.00000001},
        {1.414e-5, 0.00001414},
        {1e-10, 1e-10},
        {3e-9, 3e-9},
        {4e-16, 0},
        {6e-16, 1e-15},
        {-6e-16, -1e-15},
        {nan_value, nan_value},
        {inf, inf},
        {-inf, -inf},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(same(m_round_check(c.x, mg_round), c.expected)) << c.x << " gave " << m_round_check(c.x, mg_round);
    }
}

TEST(MRoundCheck, PowersArePassedIn)
{
    EXPECT_EQ(m_round_check(M_PI, 100), 3.142);  // the first try is one place finer than the power
    // At 12 places 4e-13 is 0.4 of a unit and rounds to 0. The next line allows one place more,
    // where it is 4 units and survives.
    EXPECT_EQ(m_round_check(4e-13, mg_round, 1e12), 0);  // the finest power bounds the search
    EXPECT_EQ(m_round_check(4e-13, mg_round, 1e13), 4e-13);
    EXPECT_EQ(m_round_check(5, 0), 0);  // a power that cannot grow tries nothing (no endless loop)
}

TEST(MDPRoundCheck, DisplayedPlacesThenFiner)
{
    // Here the first try is at the displayed places themselves. 0.3 at 0 places would be 0, so one
    // place is tried and 0.3 stays. 1.414e-5 at 2 places is first nonzero at 5 places, as 1e-5.
    const struct {
        double x;
        int dp;
        double expected;
    } cases[] = {
        {2.5, 0, 3},
        {0.3, 0, 0.3},
        {-5.123, 2, -5.12},
        {-5.125, 2, -5.12},
        {5.125, 2, 5.13},
        {2.95, 1, 3},
        {1.414e-5, 2, 1e-5},
        {0.004, 2, 0.004},
        {-0.004, 2, -0.004},
        {0, 3, 0},
        {123.456789, 8, 123.456789},
        {4e-16, 8, 0},
        {nan_value, 2, nan_value},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(same(m_DP_round_check(c.x, dp_power(c.dp)), c.expected))
            << c.x << " at " << c.dp << " gave " << m_DP_round_check(c.x, dp_power(c.dp));
    }
}

struct display_case {
    double x;
    int dp;
    const char* text;
};

void PrintTo(const display_case& c, std::ostream* os) { *os << test_support::number_label(c.x) << " at " << c.dp; }

class CheckAndRoundText : public testing::TestWithParam<display_case> {};

TEST_P(CheckAndRoundText, FixedWhenRoundedElseShortest)
{
    const display_case& c = GetParam();
    // The places and their power of ten are separate arguments and have to agree, so the power is
    // always made from the same count.
    EXPECT_EQ(check_and_round_text(c.x, c.dp, dp_power(c.dp)), c.text);
}

// A value that m_DP_round_check leaves unchanged is printed in its shortest form, so 3.1 at 2
// places stays "3.1". One that it changes is printed with fixed places, so 2.95 at 1 gives "3.0".
// 1.414e-5 changes to 1e-5 and shows as "0.00", while 1e-10 comes back unchanged and shows as
// "1e-10".
INSTANTIATE_TEST_SUITE_P(Numbers, CheckAndRoundText, testing::Values(display_case{3.14159265, 2, "3.14"}, display_case{2.5, 0, "3"}, display_case{0.3, 0, "0.3"}, display_case{3.1, 2, "3.1"}, display_case{2.95, 1, "3.0"}, display_case{5, 2, "5"}, display_case{-5.123, 2, "-5.12"}, display_case{-5.125, 2, "-5.12"}, display_case{0.12345, 4, "0.1235"}, display_case{1.414e-5, 2, "0.00"}, display_case{1e-10, 2, "1e-10"}, display_case{nan_value, 2, "NaN"}, display_case{0, 2, "0"}, display_case{-0.0, 2, "0"}, display_case{inf, 2, "Infinity"}, display_case{90, 2, "90"}, display_case{1.5707963267948966, 2, "1.57"}, display_case{36.86989765, 2, "36.87"}, display_case{0.43301270, 2, "0.43"}, display_case{12345678.123456789, 8, "12345678.12345679"}),
                         test_support::case_names([](const display_case& c) {
                             return test_support::number_label(c.x) + " at " + std::to_string(c.dp);
                         }));

TEST(Rounding, TwiceDiffersFromOnce)
{
    // 0.1234499999 is 0.12345 after the internal rounding, shown 0.1235 at 4
    // places; rounded once it would be 0.1234.
    const double internal = m_round_check(0.1234499999, mg_round);
    EXPECT_EQ(check_and_round_text(internal, 4, dp_power(4)), "0.1235");
    EXPECT_EQ(check_and_round_text(0.1234499999, 4, dp_power(4)), "0.1234");
}

TEST(Rounding, TinyRightTriangleKeepsItsValues)
{
    // Height and base 1e-5 at 2 places: what the solver shows for the
    // hypotenuse, perimeter and area after both roundings.
    const double side = 0.00001;
    const double a = m_round_check(side, mg_round);
    // The root is about 1.41421e-5, which is 1414.2 units at 8 places and becomes 0.00001414.
    const double c = m_round_check(std::sqrt(side * side + side * side), mg_round);
    const double area = m_round_check(a * a / 2, mg_round);  // 5e-11 rounds up to 1e-10
    const double perimeter = m_round_check(a + a + c, mg_round);
    EXPECT_EQ(c, 0.00001414);
    EXPECT_EQ(area, 1e-10);
    // The side is exactly 1e-5, so the display rounding leaves it alone and it keeps its shortest
    // form. The hypotenuse below changes from 0.00001414 to 0.00001 and is therefore cut to two
    // fixed places.
    EXPECT_EQ(check_and_round_text(a, 2, dp_power(2)), "0.00001");
    EXPECT_EQ(check_and_round_text(c, 2, dp_power(2)), "0.00");
    EXPECT_EQ(check_and_round_text(perimeter, 2, dp_power(2)), "0.00");
    EXPECT_EQ(check_and_round_text(area, 2, dp_power(2)), "1e-10");
}

}  // namespace
}  // namespace quilvane
