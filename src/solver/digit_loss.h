#pragma once
// When a solving formula loses digits that the fields could show. The
// solver keeps its plain formulas wherever they hold to the shown
// precision and turns to a well-conditioned form only past these bounds.

#include <cmath>

#include "solver/angle_unit.h"

namespace quilvane {

// The unit roundoff of a double, 2^-53.
inline constexpr double roundoff = 1.1102230246251565e-16;

// Whether a value computed with about `error` of absolute rounding error has
// lost digits that can show: the fields show at most 8 decimals, and the
// error is kept to a fiftieth of that last place, so that it seldom moves a
// value across a rounding boundary; a tiny value shows a digit or two of its
// own (a 1e-8 share of it is kept clear).
inline bool loses_digits(double error, double value)
{
    return !(error <= 2e-10) || !(error <= 1e-8 * std::fabs(value));
}

// The rounding error of sqrt(p^2 - q^2) for 0 < q < p: each square is off by
// a roundoff of itself, and the difference may be far smaller than either.
inline double leg_error(double p, double q)
{
    const double r2 = p * p - q * q;
    return 2 * roundoff * p * p / std::sqrt(r2 > 0 ? r2 : 0);
}

// The rounding error, in radians, of an inverse sine or cosine of an
// argument `x` computed with a relative error of a few roundoffs: its slope
// 1 / sqrt(1 - x^2) grows without bound at 1.
inline double inverse_error(double x)
{
    const double d = 1 - x * x;
    return 4 * roundoff / std::sqrt(d > 0 ? d : 0);
}

// The relative rounding error of cos(x) for 0 <= x < pi / 2: x itself is
// off by a roundoff or two of itself, and the slope x tan(x) of the cosine's
// logarithm magnifies that near the right angle.
inline double cosine_error(double x) { return roundoff * (2 + 2 * x * std::fabs(std::tan(x))); }

// sin of an angle in the unit of `k`. Near the straight angle the product
// angle * u is off by a roundoff of pi, which can be most of a tiny sine:
// the supplement, exact there, keeps it.
inline double sine_of(double angle, const angle_unit& k)
{
    const double plain = std::sin(angle * k.u);
    if (angle > k.Q && 4 * roundoff * angle * k.u > 1e-12 * std::fabs(plain)) return std::sin((k.R - angle) * k.u);
    return plain;
}

// cos of half an angle in the unit of `k`, by the same token: near the
// straight angle the sine of half the supplement.
inline double cosine_of_half(double angle, const angle_unit& k)
{
    const double plain = std::cos(angle * k.u / 2);
    if (angle > k.Q && 2 * roundoff * angle * k.u > 1e-12 * std::fabs(plain)) return std::sin((k.R - angle) * k.u / 2);
    return plain;
}

}  // namespace quilvane
