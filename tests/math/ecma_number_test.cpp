// The conversions on the texts and values the app meets, with the answers
// of a JavaScript engine written out, so they hold also without node.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "math/ecma_number.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Bit patterns are compared, so 0 and -0 count as different. Two NaNs count as equal whatever
// their payload, since NaN is not even equal to itself.
bool same_number(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct text_case {
    const char* text;
    double expected;
};

TEST(ToNumber, ReadsLiteralsAndRejectsJunk)
{
    // A sign may stand before a decimal or Infinity but not before 0x, so "-0x1A" gives NaN. Hex
    // literals past 2^53 round half to even: 0x20000000000001 is 2^53 + 1, midway between 2^53 and
    // 2^53 + 2, and goes down to 9007199254740992, while 2^53 + 3 goes up to 9007199254740996.
    const text_case cases[] = {
        {"", 0},
        {" ", 0},
        {"\t\r\n", 0},
        {"12.5", 12.5},
        {"5.", 5},
        {".5", 0.5},
        {"+.5", 0.5},
        {"007", 7},
        {"1e-7", 1e-7},
        {"1E3", 1000},
        {"-0", -0.0},
        {"-0.0", -0.0},
        {"+0", 0.0},
        {"0x1A", 26},
        {"0X1a", 26},
        {"0b101", 5},
        {"0o17", 15},
        {"Infinity", inf},
        {"+Infinity", inf},
        {"-Infinity", -inf},
        {"1e400", inf},
        {"1e-400", 0},
        {"0x20000000000001", 9007199254740992.0},
        {"0x20000000000003", 9007199254740996.0},
        {".", nan_value},
        {"infinity", nan_value},
        {"inf", nan_value},
        {"NaN", nan_value},
        {"-0x1A", nan_value},
        {"+0x1A", nan_value},
        {"0x", nan_value},
        {"0b2", nan_value},
        {"0o8", nan_value},
        {"1_2", nan_value},
        {"1e", nan_value},
        {"e5", nan_value},
        {"--1", nan_value},
        {"- 1", nan_value},
        {"1,5", nan_value},
        {"1 2", nan_value},
        {"1.2.3", nan_value},
        {"12abc", nan_value},
        {"\xd9\xa1", nan_value} /* Arabic-Indic one */,
        {"5\xff", nan_value} /* malformed UTF-8 */,
    };
    for (const text_case& c : cases) {
        EXPECT_TRUE(same_number(to_number(c.text), c.expected)) << '"' << c.text << "\" gave " << to_number(c.text);
    }
}

TEST(ToNumber, UnicodeWhiteSpaceAroundANumber)
{
    const char* spaces[] = {
        "\xc2\xa0",
        "\xe1\x9a\x80",
        "\xe2\x80\x80",
        "\xe2\x80\x85",
        "\xe2\x80\x8a",
        "\xe2\x80\xa8",
        "\xe2\x80\xa9",
        "\xe2\x80\xaf",
        "\xe2\x81\x9f",
        "\xe3\x80\x80",
        "\xef\xbb\xbf",
        "\v",
        "\f",
    };
    // Copying each entry into a std::string lets + join it to the literals. White space at the
    // ends is dropped and alone reads as 0, but between two digits it spoils the number.
    for (const std::string space : spaces) {
        EXPECT_EQ(to_number(space + "3.5" + space), 3.5) << "space bytes " << space;
        EXPECT_EQ(to_number(space), 0) << "space bytes " << space;
        EXPECT_TRUE(std::isnan(to_number("3" + space + "5"))) << "space bytes " << space;
    }
    // U+180E MONGOLIAN VOWEL SEPARATOR and U+200B ZERO WIDTH SPACE are not white space.
    for (const std::string other : {"\xe1\xa0\x8e", "\xe2\x80\x8b"}) {
        EXPECT_TRUE(std::isnan(to_number(other))) << other;
        EXPECT_TRUE(std::isnan(to_number(other + "1"))) << other;
    }
}

struct round_case {
    double x;
    double expected;
};

TEST(MathRound, TiesGoTowardsPlusInfinityAndZeroKeepsItsSign)
{
    // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 and taking the floor would
    // give 1, because the sum itself rounds up to 1. At 4503599627370495.5 neighbouring doubles
    // lie 0.5 apart, so the tie is exact: it goes up to 2^52, and the negative one goes up to
    // -4503599627370495.
    const round_case cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {0.5, 1},
        {-0.5, -0.0},
        {1.4999999999999998, 1},
        {0.49999999999999994, 0},
        {-0.49999999999999994, -0.0},
        {0.2, 0},
        {-0.2, -0.0},
        {-0.0, -0.0},
        {4503599627370495.5, 4503599627370496.0},
        {-4503599627370495.5, -4503599627370495.0},
        {1e300, 1e300},
        {inf, inf},
        {-inf, -inf},
        {nan_value, nan_value},
    };
    for (const round_case& c : cases) {
        EXPECT_TRUE(same_number(math_round(c.x), c.expected)) << c.x << " gave " << math_round(c.x);
    }
}

TEST(ToInt32, CutsAndWraps)
{
    // The fraction is cut towards zero, then the integer wraps modulo 2^32 into the signed range:
    // -2147483649 + 4294967296 is 2147483647. The lowest value is written as -2147483647 - 1
    // because 2147483648 does not fit a 32-bit int.
    const struct {
        double x;
        std::int32_t expected;
    } cases[] = {
        {-1.9, -1},
        {1.9, 1},
        {2147483647.0, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {4294967296.5, 0},
        {4294967297.0, 1},
        {-4294967297.0, -1},
        {-2147483649.0, 2147483647},
        {1e20, 1661992960},
        {nan_value, 0},
        {inf, 0},
        {-inf, 0},
        {-0.0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_int32(c.x), c.expected) << c.x;
    }
}

struct format_case {
    double x;
    int digits;  // -1: the shortest form
    const char* expected;
};

// GoogleTest finds this function by the argument's type when it prints a parameter, so it has to
// stay in the namespace of format_case.
void PrintTo(const format_case& c, std::ostream* os)
{
    *os << test_support::number_label(c.x) << (c.digits < 0 ? " shortest" : " fixed " + std::to_string(c.digits));
}

class NumberText : public testing::TestWithParam<format_case> {};

TEST_P(NumberText, IsWhatJavaScriptPrints)
{
    const format_case c = GetParam();
    // A negative digit count selects number_to_string; 0 and above go to to_fixed.
    EXPECT_EQ(c.digits < 0 ? number_to_string(c.x) : to_fixed(c.x, c.digits), c.expected);
}

// Both suites below share this generator. The digit count has to be part of the name, since
// GoogleTest wants distinct names within a suite.
const auto number_text_names = test_support::case_names([](const format_case& c) {
    return test_support::number_label(c.x) + (c.digits < 0 ? "" : " fixed " + std::to_string(c.digits));
});

// The values sit on both sides of the change of notation: 1e-6 is still written out and 1e-7 is
// not, and the exponent form comes back at 1e21.
INSTANTIATE_TEST_SUITE_P(Shortest, NumberText, testing::Values(format_case{5, -1, "5"}, format_case{2.5, -1, "2.5"}, format_case{0.1 + 0.2, -1, "0.30000000000000004"}, format_case{-0.0, -1, "0"}, format_case{1e-6, -1, "0.000001"}, format_case{1e-7, -1, "1e-7"}, format_case{1.5e-10, -1, "1.5e-10"}, format_case{1e21, -1, "1e+21"}, format_case{999999999999999900000.0, -1, "999999999999999900000"}, format_case{5e-324, -1, "5e-324"}, format_case{inf, -1, "Infinity"}, format_case{-inf, -1, "-Infinity"}, format_case{nan_value, -1, "NaN"}),
                         number_text_names);

// Rounding goes by the exact binary value: 1.005 is stored slightly below itself and gives "1.00",
// while 0.125 is a true tie and gives "0.13". Ties go away from zero here, so -2.5 gives "-3"
// where math_round gives -2. From 1e21 on the digit count is ignored.
INSTANTIATE_TEST_SUITE_P(Fixed, NumberText, testing::Values(format_case{2.5, 0, "3"}, format_case{-2.5, 0, "-3"}, format_case{1.005, 2, "1.00"}, format_case{1.45, 1, "1.4"}, format_case{0.125, 2, "0.13"}, format_case{2.95, 1, "3.0"}, format_case{-0.0001, 2, "-0.00"}, format_case{-0.0, 2, "0.00"}, format_case{0, 0, "0"}, format_case{1e-10, 8, "0.00000000"}, format_case{123.456, 8, "123.45600000"}, format_case{999999999999999900000.0, 2, "999999999999999868928.00"}, format_case{1e21, 2, "1e+21"}, format_case{-1.5e300, 3, "-1.5e+300"}, format_case{inf, 2, "Infinity"}, format_case{-inf, 0, "-Infinity"}, format_case{nan_value, 2, "NaN"}),
                         number_text_names);

TEST(ToFixed, ClampsTheDigitsCountInsteadOfThrowing)
{
    // -3 is taken as 0 digits, so 1.5 becomes "2". 101 is taken as 100, which is the 5 and 99
    // zeros.
    EXPECT_EQ(to_fixed(1.5, -3), "2");
    EXPECT_EQ(to_fixed(0.5, 101), "0." + std::string("5") + std::string(99, '0'));
}

}  // namespace
}  // namespace quilvane
