/*
 * Checks the fraction arithmetic, from the common divisor and multiple through reduction and the
 * four operations to the guard on large parts, against answers written out in tables. Numerator
 * and denominator are compared one by one, so an unreduced 6/12 does not pass for 1/2. The
 * operations share one parametrised test that calls them through a function pointer. Two special
 * results run through the tables: a NaN part is carried along, and a result too large for the
 * guard turns both parts into NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/fraction.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

::testing::AssertionResult is_fraction(const fraction& f, double numerator, double denominator)
{
    // NaN matches NaN here, as carried NaN parts are expected results. Plain == also lets -0 pass
    // for 0.
    const auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    if (same(f.numerator, numerator) && same(f.denominator, denominator)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << f.numerator << "/" << f.denominator << ", expected "
                                         << numerator << "/" << denominator;
}

TEST(Nod, GreatestCommonDivisor)
{
    // Signs do not matter, and a divisor of 0 means that there is none. With a 0 on one side the
    // answer is the other side's magnitude, rounded: -2.5 gives 3, so the sign is dropped before
    // the rounding, which would otherwise take the tie to -2.
    const struct {
        double a, b, expected;
    } cases[] = {
        {12, 18, 6},
        {18, 12, 6},
        {0, 5, 5},
        {5, 0, 5},
        {0, 0, 0},
        {-4, 6, 2},
        {4, -6, 2},
        {1, 7, 1},
        {7, 1, 1},
        {17, 5, 1},
        {999999999999999, 333333333333333, 333333333333333},
        {0, -2.5, 3},
        {nan_value, 5, 0},
        {5, nan_value, 0},
        // Euclid would spin on an infinity's NaN remainders for ever: no divisor.
        // The 0 and 1 steps come first and take an infinity as they take any value.
        {inf, 5, 0},
        {5, -inf, 0},
        {0, inf, inf},
        {-inf, 0, inf},
        {1, inf, 1},
        {-inf, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NOD(c.a, c.b), c.expected) << c.a << ", " << c.b;
    }
}

TEST(Nok, LeastCommonMultipleOfPositives)
{
    // 4 and 6 have the divisor 2, so the multiple is 4 * 6 / 2 = 12. Zero, negative and NaN input
    // gives 0. So does 5 with infinity, a pair for which NOD finds no divisor, while 1 with
    // infinity has the divisor 1 and gives infinity.
    const struct {
        double a, b, expected;
    } cases[] = {{4, 6, 12}, {6, 4, 12}, {7, 5, 35}, {1, 9, 9}, {0, 6, 0}, {-4, 6, 0}, {4, -6, 0}, {nan_value, 6, 0}, {1, inf, inf}, {5, inf, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(NOK(c.a, c.b), c.expected) << c.a << ", " << c.b;
    }
}

TEST(Reduce, InPlaceSignsStay)
{
    fraction f{-6, 4};
    // The same object has to come back, not a copy, so that a call can be passed straight on as
    // below.
    EXPECT_EQ(&reduce(f), &f);
    EXPECT_TRUE(is_fraction(f, -3, 2));
    // The divisor of 0 and 5 is 5, which turns the denominator into 1, the form that a new
    // fraction has.
    fraction zero{0, 5};
    EXPECT_TRUE(is_fraction(reduce(zero), 0, 1));
    // The minus stays in the denominator: 6/-4 becomes 3/-2, not -3/2.
    fraction negative_denominator{6, -4};
    EXPECT_TRUE(is_fraction(reduce(negative_denominator), 3, -2));
    // NOD gives 0 for NaN, and dividing by that would spoil the 4 as well, so both parts have to
    // stay as they are.
    fraction carried{nan_value, 4};
    EXPECT_TRUE(is_fraction(reduce(carried), nan_value, 4));
    fraction infinite{inf, 10};  // must come back, not hang
    EXPECT_TRUE(is_fraction(reduce(infinite), inf, 10));
}

TEST(Fraction, NewIsZeroOverOneAndEqCopies)
{
    fraction f;
    EXPECT_TRUE(is_fraction(f, 0, 1));
    f.eq(fraction{3, 7});
    EXPECT_TRUE(is_fraction(f, 3, 7));
}

// p op q with the reduction flag, and the expected parts.
struct operation_case {
    const char* name;
    // All four operations have this signature, which lets one table and one test body serve them.
    fraction (*op)(const fraction&, const fraction&, bool, double);
    fraction p, q;
    bool reduce_flag;
    double numerator, denominator;
};

void PrintTo(const operation_case& c, std::ostream* os)
{
    *os << c.name << "(" << c.p.numerator << "/" << c.p.denominator << ", " << c.q.numerator << "/"
        << c.q.denominator << (c.reduce_flag ? ", reduced)" : ")");
}

class FractionOperation : public testing::TestWithParam<operation_case> {};

TEST_P(FractionOperation, GivesExactParts)
{
    const operation_case& c = GetParam();
    // A call through a function pointer cannot use default arguments, so the limit is passed
    // explicitly.
    EXPECT_TRUE(is_fraction(c.op(c.p, c.q, c.reduce_flag, fraction_n_max), c.numerator, c.denominator))
        << c.name << " of " << c.p.numerator << "/" << c.p.denominator << " and " << c.q.numerator << "/"
        << c.q.denominator << (c.reduce_flag ? " reduced" : "");
}

// 410/640 + 640/410 has the common denominator 26240: 16810 + 40960 = 57770, and dividing by 10
// gives 5777/2624. 100000000 * 100000000 is 10^16, past the guard, so both parts become NaN. For
// 5/1 divided by 0/1 the raw parts are 5 and 0. Reducing by their divisor 5 gives 1 and 0, then
// the 0 becomes 1, hence 1/1; without reduction it is 5/1.
INSTANTIATE_TEST_SUITE_P(Operations, FractionOperation, testing::Values(operation_case{"summa", summa, {1, 2}, {1, 3}, true, 5, 6}, operation_case{"summa", summa, {1, 6}, {1, 3}, true, 1, 2}, operation_case{"summa", summa, {1, 6}, {1, 3}, false, 9, 18},  // S/L unreduced: 3/6 as (3/6)*(3/3)
                                                                        operation_case{"summa", summa, {0, 1}, {2, 3}, true, 2, 3}, operation_case{"summa", summa, {2, 3}, {0, 1}, false, 2, 3}, operation_case{"summa", summa, {12, 1}, {5, 10}, false, 125, 10}, operation_case{"summa", summa, {nan_value, 1}, {1, 2}, false, nan_value, 2},
                                                                        // The layout's font ratio of a 410 x 640 screen: 410/640 + 640/410, then halved.
                                                                        operation_case{"summa", summa, {410, 640}, {640, 410}, true, 5777, 2624}, operation_case{"division", division, {5777, 2624}, {2, 1}, true, 5777, 5248}, operation_case{"summa", summa, {999999999999999, 1}, {1, 1}, true, nan_value, nan_value}, operation_case{"subtraction", subtraction, {0, 1}, {2, 3}, true, -2, 3}, operation_case{"subtraction", subtraction, {1, 2}, {1, 3}, true, 1, 6}, operation_case{"subtraction", subtraction, {-5, 1}, {5, 10}, false, -55, 10}, operation_case{"subtraction", subtraction, {2, 3}, {0, 1}, true, 2, 3}, operation_case{"subtraction", subtraction, {-999999999999999, 1}, {1, 1}, true, nan_value, nan_value}, operation_case{"multiplication", multiplication, {2, 3}, {3, 4}, true, 1, 2}, operation_case{"multiplication", multiplication, {2, 3}, {3, 4}, false, 6, 12}, operation_case{"multiplication", multiplication, {410, 1}, {1367, 640}, true, 56047, 64}, operation_case{"multiplication", multiplication, {100000000, 1}, {100000000, 1}, true, nan_value, nan_value}, operation_case{"multiplication", multiplication, {0, 1}, {0, 1}, true, 0, 1}, operation_case{"multiplication", multiplication, {nan_value, 1}, {2, 3}, false, nan_value, 3}, operation_case{"division", division, {1, 2}, {3, 4}, true, 2, 3}, operation_case{"division", division, {1, 2}, {-3, 4}, true, -2, 3},
                                                                        // Dividing by 0 never divides by zero: the denominator 0 becomes 1.
                                                                        operation_case{"division", division, {5, 1}, {0, 1}, true, 1, 1}, operation_case{"division", division, {5, 1}, {0, 1}, false, 5, 1}, operation_case{"division", division, {1, 100000000}, {100000000, 1}, true, nan_value, nan_value}),
                         test_support::case_names([](const operation_case& c) {
                             const auto part = [](const fraction& f) {
                                 return test_support::number_label(f.numerator) + "/" + test_support::number_label(f.denominator);
                             };
                             // The flag has to be in the name: 2/3 times 3/4 appears with and
                             // without reduction, and GoogleTest wants distinct names.
                             return std::string(c.name) + " " + part(c.p) + " and " + part(c.q) + (c.reduce_flag ? " reduced" : "");
                         }));

TEST(FractionGuard, TextLengthAndMagnitude)
{
    // The largest values of 15 digits pass with either sign, and one more, 10^15, fails at the
    // default limit.
    EXPECT_TRUE(fits_fraction_guard(999999999999999));
    EXPECT_TRUE(fits_fraction_guard(-999999999999999));
    EXPECT_FALSE(fits_fraction_guard(1000000000000000));
    EXPECT_FALSE(fits_fraction_guard(inf));
    EXPECT_TRUE(fits_fraction_guard(nan_value));  // carried, not guarded
    EXPECT_FALSE(fits_fraction_guard(1000, 999));  // the limit is a parameter
    // A bigger limit leaves the 16-character text rule: 10^16 has 17 digits.
    EXPECT_TRUE(fits_fraction_guard(1e15, 1e20));
    EXPECT_FALSE(fits_fraction_guard(1e16, 1e20));
}

}  // namespace
}  // namespace quilvane
