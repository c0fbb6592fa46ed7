// Near-degenerate triangles of every solving case against a reference in
// 113-bit floating point, solved with the textbook formulas: at that
// precision their cancellation still leaves far more digits than any field
// shows. Every computed side and angle must hold at 0 to 8 places, within
// the rounding chain of the fields (8 places first, then the chosen ones).

#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "facts/typed_request.h"
#include "solver/triangle_solver.h"

#ifdef __SIZEOF_FLOAT128__
#include <quadmath.h>
#endif

namespace quilvane {
namespace {

struct shape {
    const char* name;
    int mode, unit;
    std::array<std::string, 6> typed;
};

void PrintTo(const shape& s, std::ostream* os) { *os << s.name; }

#ifdef __SIZEOF_FLOAT128__
using quad = __float128;

// pi to 113 bits; the Q literals of quadmath.h need GNU extensions.
const quad pi = 4 * atanq(1);

quad parsed(const std::string& text) { return strtoflt128(text.c_str(), nullptr); }

// Sides a, b, c and the angles opposite them in radians.
struct reference_triangle {
    std::array<quad, 3> side{}, angle{};
};

void angles_from_sides(reference_triangle& t)
{
    for (int i = 0; i < 3; ++i) {
        const quad x = t.side[i], y = t.side[(i + 1) % 3], z = t.side[(i + 2) % 3];
        t.angle[i] = acosq((y * y + z * z - x * x) / (2 * y * z));
    }
}

// The triangle the solver means: the given values as typed, the found angle
// of two sides and an angle opposite one of them the principal one.
reference_triangle reference(const shape& s)
{
    reference_triangle t;
    std::array<bool, 3> has_side{}, has_angle{};
    const quad to_radians = s.unit == 0 ? pi / 180 : 1;
    for (int i = 0; i < 3; ++i) {
        if (!s.typed[i].empty()) t.side[i] = parsed(s.typed[i]), has_side[i] = true;
        if (!s.typed[3 + i].empty()) t.angle[i] = parsed(s.typed[3 + i]) * to_radians, has_angle[i] = true;
    }
    if (s.mode == 0) t.angle[2] = pi / 2, has_angle[2] = true;
    const int angles = has_angle[0] + has_angle[1] + has_angle[2];
    if (angles >= 2) {
        const int missing = !has_angle[0] ? 0 : !has_angle[1] ? 1
                                                              : 2;
        if (angles == 2) t.angle[missing] = pi - t.angle[(missing + 1) % 3] - t.angle[(missing + 2) % 3];
        const int known = has_side[0] ? 0 : has_side[1] ? 1
                                                        : 2;
        for (int i = 0; i < 3; ++i) t.side[i] = t.side[known] * sinq(t.angle[i]) / sinq(t.angle[known]);
        return t;
    }
    if (angles == 0) {
        angles_from_sides(t);
        return t;
    }
    const int g = has_angle[0] ? 0 : has_angle[1] ? 1
                                                  : 2;
    if (!has_side[g]) {
        const quad x = t.side[(g + 1) % 3], y = t.side[(g + 2) % 3];
        t.side[g] = sqrtq(x * x + y * y - 2 * x * y * cosq(t.angle[g]));
        angles_from_sides(t);
        return t;
    }
    const int other = has_side[(g + 1) % 3] ? (g + 1) % 3 : (g + 2) % 3;
    const int third = 3 - g - other;
    const quad sine = sinq(t.angle[g]) * t.side[other] / t.side[g];
    // The side at the height: 113 bits may round a sine of exactly 1 up.
    t.angle[other] = asinq(sine > 1 && sine < 1 + quad(1e-30) ? 1 : sine);
    t.angle[third] = pi - t.angle[g] - t.angle[other];
    t.side[third] = t.side[g] * sinq(t.angle[third]) / sinq(t.angle[g]);
    return t;
}

int decimals_of(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Whether `shown` is `value` after the two roundings at `dp` places: a text
// with the chosen decimals (or the finer ones of a tiny value) is off by at
// most half its last place, a shorter one only by the internal rounding's.
::testing::AssertionResult shows(const std::string& shown, quad value, int dp)
{
    const int decimals = decimals_of(shown);
    const quad allowed = (decimals >= dp ? powq(10, -decimals) / 2 : 0) + powq(10, -std::max(8, decimals)) / 2 +
                         quad(1e-12) * fmaxq(1, fabsq(value));
    const quad off = fabsq(parsed(shown) - value);
    if (off <= allowed) return ::testing::AssertionSuccess();
    char text[64];
    quadmath_snprintf(text, sizeof text, "%.20Qg", value);
    return ::testing::AssertionFailure() << shown << " is not " << text << " at " << dp << " places";
}
#endif

class NearDegenerate : public ::testing::TestWithParam<shape> {};

TEST_P(NearDegenerate, HoldsToTheShownPrecision)
{
#ifndef __SIZEOF_FLOAT128__
    GTEST_SKIP() << "no 113-bit floating point for the reference";
#else
    const shape& s = GetParam();
    const reference_triangle t = reference(s);
    const quad to_unit = s.unit == 0 ? 180 / pi : 1;
    for (int dp = 0; dp <= 8; ++dp) {
        const solve_outcome out = solve_triangle(test::typed_request(s.mode, s.typed, s.unit, dp));
        ASSERT_EQ(out.status, solve_status::solved) << out.text << " at " << dp << " places";
        for (int i = 0; i < 6; ++i) {
            if (!s.typed[i].empty() || (s.mode == 0 && i == 5)) continue;
            const quad value = i < 3 ? t.side[i] : t.angle[i - 3] * to_unit;
            EXPECT_TRUE(shows(out.entries[i].value, value, dp)) << "field " << i;
        }
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Solver, NearDegenerate,
    ::testing::Values(
        // Two sides and the angle between them, the angle found within 1e-6 degrees of 90.
        shape{"SasNearRightGamma", 1, 0, {"5", "4", "", "", "", "36.869898"}},
        shape{"SasNearRightGammaCloser", 1, 0, {"5", "4", "", "", "", "36.86989764584"}},
        shape{"SasNearRightBeta", 1, 0, {"5", "", "4", "", "36.869898", ""}},
        shape{"SasNearRightAlpha", 1, 0, {"", "5", "4", "36.869898", "", ""}},
        shape{"SasNearRightRadians", 1, 1, {"5", "4", "", "", "", "0.6435011"}},
        // Thin isosceles: a tiny angle between two equal sides.
        shape{"TinyApexAlpha", 1, 0, {"", "10", "10", "0.0001", "", ""}},
        shape{"TinyApexAlphaLarger", 1, 0, {"", "10", "10", "0.001", "", ""}},
        shape{"TinyApexGamma", 1, 0, {"10", "10", "", "", "", "0.0000001"}},
        shape{"TinyApexNearlyEqualSides", 1, 0, {"1000", "1000.5", "", "", "", "0.01"}},
        shape{"TinyApexRadians", 1, 1, {"", "10", "10", "0.000002", "", ""}},
        shape{"NeedleFromSides", 1, 0, {"0.0000174533", "10", "10", "", "", ""}},
        shape{"NeedleFromUnequalSides", 1, 0, {"1", "1000", "1000.0005", "", "", ""}},
        // Flat: an angle within a hair of 180 degrees.
        shape{"FlatFromTwoSidesAndAngle", 1, 0, {"", "99999999", "99999999", "179.999999", "", ""}},
        shape{"FlatSmallFromTwoSidesAndAngle", 1, 0, {"1", "1", "", "", "", "179.99"}},
        shape{"FlatFromSides", 1, 0, {"1.999", "1", "1", "", "", ""}},
        shape{"FlatterFromSides", 1, 0, {"1.9999999", "1", "1", "", "", ""}},
        shape{"FlatFromSideAndAngles", 1, 0, {"1", "", "", "179.9999", "0.00005", ""}},
        // Thin right triangles, each of the nine cases. An angle a hair below the
        // right angle is typed as a binary fraction (90 - 2^-12):
        // the double nearest a decimal one would already move the 8th place
        // of the long sides it decides.
        shape{"ThinRightHeightBase", 0, 0, {"0.05", "10", "", "", "", ""}},
        shape{"ThinRightTinyHeight", 0, 0, {"0.00001", "10", "", "", "", ""}},
        shape{"ThinRightHeightHypotenuse", 0, 0, {"0.00001", "", "10", "", "", ""}},
        shape{"ThinRightBaseHypotenuse", 0, 0, {"", "10", "10.000001", "", "", ""}},
        shape{"ThinRightHeightAlpha", 0, 0, {"2", "", "", "89.99999", "", ""}},
        shape{"ThinRightHeightBeta", 0, 0, {"1", "", "", "", "89.999755859375", ""}},
        shape{"ThinRightBaseTinyAlpha", 0, 0, {"", "133", "", "0.000012107115", "", ""}},
        shape{"ThinRightBaseAlphaNearRight", 0, 0, {"", "0.001", "", "89.999755859375", "", ""}},
        shape{"ThinRightBaseBeta", 0, 0, {"", "3", "", "", "89.99999", ""}},
        shape{"ThinRightHypotenuseAlpha", 0, 0, {"", "", "10", "89.99999", "", ""}},
        shape{"ThinRightHypotenuseBeta", 0, 0, {"", "", "10", "", "0.0001", ""}},
        shape{"ThinRightRadians", 0, 1, {"", "133", "", "0.0000002113", "", ""}},
        // Two sides and an angle opposite one, the side at the height, each of the six cases.
        shape{"SsaAtHeightFindsBeta", 1, 0, {"5", "10", "", "30", "", ""}},
        shape{"SsaAtHeightFindsAlpha", 1, 0, {"10", "5", "", "", "30", ""}},
        shape{"SsaAtHeightFindsGammaFromAlpha", 1, 0, {"5", "", "10", "30", "", ""}},
        shape{"SsaAtHeightFindsAlphaFromGamma", 1, 0, {"10", "", "5", "", "", "30"}},
        shape{"SsaAtHeightFindsGammaFromBeta", 1, 0, {"", "5", "10", "", "30", ""}},
        shape{"SsaAtHeightFindsBetaFromGamma", 1, 0, {"", "10", "5", "", "", "30"}},
        shape{"SsaJustAboveHeight", 1, 0, {"3.5000001", "7", "", "30", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
