/*
 * Feeds texts to prepare3 and convert_decimal and compares the fraction each returns with an
 * expected numerator and denominator. Tables drive a parameterized suite for prepare3, while
 * convert_decimal gets a plain loop of its own because it answers malformed text differently. A
 * refusal by prepare3 shows as a NaN numerator, and the denominator tells the kinds apart: 0 for a
 * text too long or a number too large, NaN for most malformed text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "math/validation.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

struct validation_case {
    std::string text;
    double numerator, denominator;
};

void PrintTo(const validation_case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// "1" and n U+00A0 (2 bytes, 1 unit each).
std::string one_and_no_break_spaces(int n)
{
    // Each round adds two bytes but one UTF-16 unit, so n = 15 gives 16 units and n = 16 gives 17.
    // The tables use both to hold the length limit from either side.
    std::string text = "1";
    for (int i = 0; i < n; ++i) {
        text += "\xc2\xa0";
    }
    return text;
}

// NaN is unequal even to itself, so a plain == would fail the rows that expect NaN. Other values
// must match exactly, with no tolerance.
bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

class Prepare3 : public testing::TestWithParam<validation_case> {};

TEST_P(Prepare3, ReadsOrRejects)
{
    const validation_case& c = GetParam();
    const fraction f = prepare3(c.text);
    EXPECT_TRUE(same(f.numerator, c.numerator) && same(f.denominator, c.denominator))
        << '"' << c.text << "\" gave " << f.numerator << "/" << f.denominator << ", expected " << c.numerator
        << "/" << c.denominator;
}

// Decimals come back in lowest terms, as 1.2(34) = (1234 - 12)/990 = 611/495, but a typed 6/8
// stays 6/8. Leading zeros do not make a number too large: 0000000000000001 has 16 digits and
// passes.
INSTANTIATE_TEST_SUITE_P(Accepted, Prepare3, testing::Values(validation_case{"12.5", 25, 2}, validation_case{"5.", 5, 1}, validation_case{".5", 1, 2}, validation_case{"007", 7, 1}, validation_case{".", 0, 1}, validation_case{"0", 0, 1}, validation_case{"123456789", 123456789, 1}, validation_case{"0.00001", 1, 100000}, validation_case{"-5.5", -11, 2}, validation_case{"1e-7", 0, 1}, validation_case{"0.1(6)", 1, 6}, validation_case{"0.(3)", 1, 3}, validation_case{"1.2(34)", 611, 495}, validation_case{"3/4", 3, 4}, validation_case{"6/8", 6, 8}, validation_case{"-3/4", -3, 4}, validation_case{"2_1/3", 7, 3}, validation_case{"-2_1/3", -7, 3}, validation_case{"1.5()", 1, 2}, validation_case{"999999999999999", 999999999999999, 1}, validation_case{"000000000000000", 0, 1}, validation_case{"0000000000000001", 1, 1}, validation_case{"0000000000000000", 0, 1},
                                                             // 16 UTF-16 units in 31 bytes: within the limit, which counts units.
                                                             validation_case{one_and_no_break_spaces(15), 1, 1}),
                         test_support::text_case_names(&validation_case::text));

// 1000000000000000 has 16 characters, so its length passes and its value is refused, one above the
// 999999999999999 accepted before.
INSTANTIATE_TEST_SUITE_P(TooLongOrLarge, Prepare3, testing::Values(validation_case{"12345678901234567", nan_value, 0}, validation_case{"1e21", nan_value, 0}, validation_case{"1000000000000000", nan_value, 0}, validation_case{"0.1234567890123456", nan_value, 0}, validation_case{"1/12345678901234567", nan_value, 0}, validation_case{"12345678901234567/1", nan_value, 0}, validation_case{"1/1000000000000000", nan_value, 0}, validation_case{"12345678901234567_1/2", nan_value, 0}, validation_case{"1234567890123456/7", nan_value, 0}, validation_case{"Infinity", nan_value, 0}, validation_case{one_and_no_break_spaces(16), nan_value, 0}),
                         test_support::text_case_names(&validation_case::text));

// 0.1e400 is the one row here that gives NaN over 0 instead of NaN over NaN.
INSTANTIATE_TEST_SUITE_P(WrongShape, Prepare3, testing::Values(validation_case{"/4", nan_value, nan_value}, validation_case{"3/", nan_value, nan_value}, validation_case{"1_2", nan_value, nan_value}, validation_case{"3/0", nan_value, nan_value}, validation_case{"NaN", nan_value, nan_value}, validation_case{"1.2.3", nan_value, nan_value}, validation_case{"1(2)", nan_value, nan_value}, validation_case{"0.(1)2", nan_value, nan_value}, validation_case{"0.1)(", nan_value, nan_value}, validation_case{"abc", nan_value, nan_value}, validation_case{"1/x", nan_value, nan_value}, validation_case{"0.1e400", nan_value, 0}),
                         test_support::text_case_names(&validation_case::text));

// 1.2.3 and 1(2) give 0 over 0 here but NaN over NaN from prepare3, so a NaN check on this result
// does not catch them.
TEST(ConvertDecimal, OwnKindsBeforePrepare3)
{
    const validation_case cases[] = {
        {"1.2.3", 0, 0},
        {"1(2)", 0, 0},
        {"12345678901234567", nan_value, 0},
        {"1e21", nan_value, 0},
        {"2.5", 5, 2},
        {"1.()", 0, 1},
        {"-1.5()", 1, 2},
        {"x.5", nan_value, 10},
        {"0.1(6)", 1, 6},
    };
    for (const validation_case& c : cases) {
        const fraction f = convert_decimal(c.text);
        EXPECT_TRUE(same(f.numerator, c.numerator) && same(f.denominator, c.denominator))
            << '"' << c.text << "\" gave " << f.numerator << "/" << f.denominator;
    }
}

TEST(Prepare3, EveryKeypadTextIsAccepted)
{
    // Digits with at most one point, up to 9 characters: a sample of every shape.
    for (const char* text : {"0", "9", ".", "0.", ".0", "123456789", "12345678.", ".12345678", "1234.5678",
                             "000000000", "99999999.9"}) {
        // Looking at the numerator is enough, since the refusals in the tables above all carry NaN
        // there.
        EXPECT_FALSE(std::isnan(prepare3(text).numerator)) << text;
    }
}

TEST(Prepare3, LimitIsAParameter)
{
    // The limit is inclusive: with 1000 given, 1000 passes and 1001 is refused.
    EXPECT_TRUE(std::isnan(prepare3("1001", 1000).numerator));
    EXPECT_EQ(prepare3("1000", 1000).numerator, 1000);
}

}  // namespace
}  // namespace quilvane
