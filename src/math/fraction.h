#pragma once
// Exact rational arithmetic on integers held in doubles. The layout code
// scales design sizes with it (with reduction on); the decimal reader of the
// validation reads typed values into it (with reduction off).
// No operation throws: a result that would grow beyond the limit becomes
// NaN over NaN, and a NaN in an input carries into the result's numerator.
// Rounding is math_round (ties towards plus infinity); "x mod y" is std::fmod.

namespace quilvane {

// The largest magnitude that a numerator, denominator or intermediate product
// may have (the app's mg_nMax).
inline constexpr double fraction_n_max = 999999999999999.0;

// An intermediate integer also fails the guard when its shortest decimal text
// is longer than this many characters.
inline constexpr int fraction_max_digits = 16;

// numerator over denominator, both integers or NaN; 0 over 1 when new.
struct fraction {
    double numerator = 0;
    double denominator = 1;

    // Copies both parts of `other` into this record.
    void eq(const fraction& other)
    {
        numerator = other.numerator;
        denominator = other.denominator;
    }
};

// True when `value` passes the overflow guard: its shortest text has at most
// fraction_max_digits characters and |value| <= n_max. NaN passes (it is
// carried, not guarded); infinities fail.
bool fits_fraction_guard(double value, double n_max = fraction_n_max);

// Greatest common divisor. NaN in either gives 0; a 0 in either gives
// round(|a + b|) (NOD(0, 5) = 5, NOD(0, 0) = 0, NOD(0, inf) = inf); a 1 in
// either gives 1; otherwise an infinity in either gives 0 (it would keep
// Euclid's loop going for ever), and the rest is Euclid on rounded
// remainders, returned as a magnitude (NOD(12, 18) = 6, NOD(-4, 6) = 2).
double NOD(double a, double b);

// Least common multiple: round(a*b / NOD(a, b)). NaN in either, a NOD of 0,
// or either <= 0 gives 0 (NOK(4, 6) = 12, NOK(0, 6) = 0, NOK(-4, 6) = 0).
double NOK(double a, double b);

// Divides f in place through by NOD(|numerator|, |denominator|), rounding
// each part; the signs stay where they were; a NOD of 0 leaves f as it is.
// 0/5 becomes 0/1, -6/4 becomes -3/2. Returns f.
fraction& reduce(fraction& f);

// p + q. `r` reduces the intermediate pairs and the result (layout code);
// without it nothing is reduced (decimal reader). If either numerator is 0
// (NaN counts as non-zero) the result is a copy of the other operand.
// The sum of the scaled numerators is guarded: NaN over NaN when it fails.
// 1/2 + 1/3 = 5/6 (reduced); 0/1 + 2/3 = 2/3.
fraction summa(const fraction& p, const fraction& q, bool r, double n_max = fraction_n_max);

// p - q, as summa; when p's numerator is 0 the result is -q (0/1 - 2/3 = -2/3).
fraction subtraction(const fraction& p, const fraction& q, bool r, double n_max = fraction_n_max);

// p * q by cross pairs (p.num/q.den and q.num/p.den, reduced if r). NaN over
// NaN when either product fails the guard (100000000/1 squared). The
// denominator is the magnitude of its product, 1 when it comes out 0.
// 2/3 * 3/4 = 1/2 (reduced).
fraction multiplication(const fraction& p, const fraction& q, bool r, double n_max = fraction_n_max);

// p / q by cross pairs (p.num/q.num and q.den/p.den, reduced if r), with the
// guard of multiplication; the sign of the denominator product moves to the
// numerator; a denominator of 0 becomes 1, so p / 0 never divides by zero
// (5/1 / 0/1 is 1/1 reduced, 5/1 unreduced). 1/2 / 3/4 = 2/3 (reduced).
fraction division(const fraction& p, const fraction& q, bool r, double n_max = fraction_n_max);

}  // namespace quilvane
