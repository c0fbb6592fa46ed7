/*
 * Factors are cancelled between pairs of parts before multiplying, so with reduction on the
 * intermediate integers stay smaller. Sums and differences share one helper that finishes through
 * the product routine, and Euclid's divisor search serves both the common denominator and the
 * reducing. Scaled sums and products pass a size guard; one that fails yields NaN over NaN, which
 * later operations carry along.
 */
#include "math/fraction.h"

#include <cmath>
#include <limits>

#include "math/ecma_number.h"

namespace quilvane {

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Reducing leaves this pair alone, since NOD gives 0 for NaN, so a failure survives the final
// reduced_if of summa and subtraction.
fraction failed() { return fraction{nan_value, nan_value}; }

fraction reduced_if(fraction f, bool r)
{
    if (r) {
        reduce(f);
    }
    return f;
}

// The common part of summa and subtraction; `sign` is +1 or -1 for q.
fraction add(const fraction& p, const fraction& q, bool r, double n_max, double sign)
{
    // For 1/6 + 1/4, L is 12 and G is 2, so m1 and m2 are 2 and 3 and S is 5.
    const double L = NOK(p.denominator, q.denominator);
    const double G = NOD(p.denominator, q.denominator);
    const double m1 = math_round(L / p.denominator);
    const double m2 = math_round(L / q.denominator);
    const double S = sign > 0 ? math_round(p.numerator * m1 + q.numerator * m2)
                              : math_round(p.numerator * m1 - q.numerator * m2);
    if (!fits_fraction_guard(S, n_max)) {
        return failed();
    }
    // S / L written as (S / p.den) * (G / q.den), since L = p.den * q.den / G.
    fraction X = reduced_if(fraction{S, p.denominator}, r);
    // Y takes over what is left of S, and G then fills the freed numerator of X: with r set, 5/4
    // and 2/6 (cut to 1/3) multiply to 5/12.
    fraction Y = reduced_if(fraction{X.numerator, q.denominator}, r);
    X.numerator = G;
    X = reduced_if(X, r);
    return multiplication(X, Y, false, n_max);
}

}  // namespace

bool fits_fraction_guard(double value, double n_max)
{
    // NaN compares false here and below, then prints as three characters, so it passes.
    if (std::fabs(value) > n_max) {
        return false;
    }
    // An integer of at most 15 digits prints in at most 16 characters with its
    // sign: no need to print it. Only fractions can run longer.
    if (std::fabs(value) <= 999999999999999.0 && std::trunc(value) == value) {
        return true;
    }
    return number_to_string(value).size() <= static_cast<std::size_t>(fraction_max_digits);
}

double NOD(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return 0;
    }
    if (a == 0 || b == 0) {
        return math_round(std::fabs(a + b));
    }
    if (a == 1 || b == 1) {
        return 1;
    }
    // An infinity would make Euclid's remainders NaN and the loop endless;
    // like NaN it has no divisor, and reduce then leaves the fraction alone.
    if (std::isinf(a) || std::isinf(b)) {
        return 0;
    }
    double x = a;
    double y = b;
    // When |a| < |b| the first pass only swaps them: 12, 18 becomes 18, 12, then 12, 6, whose
    // remainder 0 ends the loop.
    double t = math_round(std::fmod(x, y));
    while (t != 0) {
        x = y;
        y = t;
        t = math_round(std::fmod(x, y));
    }
    return std::fabs(y);
}

double NOK(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return 0;
    }
    const double g = NOD(a, b);
    if (g == 0 || a <= 0 || b <= 0) {
        return 0;
    }
    return math_round(a * b / g);
}

fraction& reduce(fraction& f)
{
    const double g = NOD(std::fabs(f.numerator), std::fabs(f.denominator));
    if (g != 0) {
        f.numerator = math_round(f.numerator / g);
        f.denominator = math_round(f.denominator / g);
    }
    return f;
}

fraction summa(const fraction& p, const fraction& q, bool r, double n_max)
{
    fraction result;
    // A zero operand skips add, so the other one is taken over without passing the guard.
    if (p.numerator != 0 && q.numerator != 0) {
        result = add(p, q, r, n_max, +1);
    } else if (p.numerator == 0) {
        result = q;
    } else {
        result = p;
    }
    return reduced_if(result, r);
}

fraction subtraction(const fraction& p, const fraction& q, bool r, double n_max)
{
    fraction result;
    if (p.numerator != 0 && q.numerator != 0) {
        result = add(p, q, r, n_max, -1);
    } else if (p.numerator == 0) {
        result = fraction{-q.numerator, q.denominator};
    } else {
        result = p;
    }
    return reduced_if(result, r);
}

fraction multiplication(const fraction& p, const fraction& q, bool r, double n_max)
{
    // Swapping the denominators keeps the product but lets factors cancel first: 2/3 * 3/4 pairs
    // up as 2/4 and 3/3.
    const fraction X = reduced_if(fraction{p.numerator, q.denominator}, r);
    const fraction Y = reduced_if(fraction{q.numerator, p.denominator}, r);
    const double numerator = math_round(X.numerator * Y.numerator);
    const double denominator = math_round(X.denominator * Y.denominator);
    if (!fits_fraction_guard(numerator, n_max) || !fits_fraction_guard(denominator, n_max)) {
        return failed();
    }
    fraction result{numerator, math_round(std::fabs(X.denominator * Y.denominator))};
    result = reduced_if(result, r);
    // Done after reducing: with r set, 5/0 first becomes 1/0 and then 1/1, not 5/1.
    if (result.denominator == 0) {
        result.denominator = 1;
    }
    return result;
}

fraction division(const fraction& p, const fraction& q, bool r, double n_max)
{
    const fraction X = reduced_if(fraction{p.numerator, q.numerator}, r);
    const fraction Y = reduced_if(fraction{q.denominator, p.denominator}, r);
    const double numerator = math_round(X.numerator * Y.numerator);
    const double denominator_product = X.denominator * Y.denominator;
    if (!fits_fraction_guard(numerator, n_max) || !fits_fraction_guard(math_round(denominator_product), n_max)) {
        return failed();
    }
    // For 1/2 divided by -3/4 with r set, the pairs are 1/-3 and 2/1, so the product -3 turns the
    // numerator 2 into -2.
    fraction result{denominator_product < 0 ? -numerator : numerator,
                    math_round(std::fabs(denominator_product))};
    result = reduced_if(result, r);
    if (result.denominator == 0) {
        result.denominator = 1;
    }
    return result;
}

}  // namespace quilvane
