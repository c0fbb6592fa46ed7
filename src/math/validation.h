#pragma once
// Validation of a typed value: is the text a number the app accepts? It is
// read as an exact fraction: a plain or repeating decimal ("0.1(6)"), a
// fraction with a slash ("3/4") or a mixed number ("2_1/3"). The verdict is
// in the numerator: NaN means rejected.
//
// Result kinds:
//   number / non-zero   accepted, the value of the text
//   NaN / 0             rejected as too long (more than 16 UTF-16 units) or too
//                       large (a part beyond the limit)
//   NaN / NaN           rejected as not of an accepted shape
// Parts are read with to_number (white space ignored, "" is 0, junk NaN)
// and rounded with math_round.

#include <string_view>

#include "math/fraction.h"

namespace quilvane {

// The most UTF-16 units a text, or each part of a slash form, may have.
inline constexpr int validation_max_length = 16;

// Validates a text (the solver passes it with unit marks and blanks removed).
// - "/4", "3/", "1_2" (underscore without slash), "3/0", "NaN", "1.2.3": NaN/NaN.
// - "3/4" gives 3/4 and "6/8" gives 6/8: slash forms are not reduced.
// - "2_1/3" gives 7/3, "-2_1/3" gives -7/3 (whole part times denominator,
//   then minus the numerator part when that product is negative).
// - A text or part longer than 16 units, a denominator, whole part or
//   numerator beyond n_max ("1e21"): NaN/0.
// - Without a slash the result is convert_decimal's: "12.5" is 25/2, "." is
//   0/1 (accepted), "1e-7" is 0/1 (accepted, rounds to 0), "-5.5" is -11/2.
fraction prepare3(std::string_view text, double n_max = fraction_n_max);

// The decimal reader used by prepare3 for texts without a slash; the result
// is reduced.
// - Longer than 16 units: NaN/0.
// - Accepted shapes: at most one point and no parenthesis; or exactly one
//   point, one "(" after it and one ")" as the last character (a repeating
//   decimal: "0.1(6)" is 1/6). Any other shape gives 0/0 ("1.2.3", "1(2)",
//   "0.(1)2").
// - The fractional digits take the sign of the integer part ("-5.5" is -11/2).
// - An integer part beyond n_max: NaN/0. A part that does not convert gives
//   a NaN numerator.
// - Empty parentheses repeat nothing; the integer part is then dropped and
//   only the fixed digits count: "1.5()" gives 1/2, "-1.5()" 1/2, "1.()" 0/1.
fraction convert_decimal(std::string_view text, double n_max = fraction_n_max);

}  // namespace quilvane
