#pragma once
// The number conversions of ECMA-262 that the app relies on: text to number,
// Math.round, the store into a 32-bit int, and the two number-to-text forms.
// Each gives exactly what a conforming JavaScript engine gives, also for NaN,
// infinities and negative zero. None throws.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quilvane {

// ToNumber applied to a String (the unary + of JavaScript on a text).
// - Leading and trailing white space and line terminators are ignored: TAB,
//   VT, FF, SP, U+00A0, U+FEFF, every Zs space (U+1680, U+2000..U+200A,
//   U+202F, U+205F, U+3000), LF, CR, U+2028, U+2029. U+180E is NOT white
//   space: "\u180E" gives NaN.
// - "" and white space only give +0.
// - Decimal literal with optional sign: "5." gives 5, ".5" 0.5, "+.5" 0.5,
//   "1e-7" 1e-7, "-0" gives -0, "1e400" Infinity; "." , "1e", "e5", "--1",
//   "1,5", "1_2" and any other junk give NaN. Digits are ASCII only ("١" is NaN).
// - "Infinity", "+Infinity", "-Infinity" (exact case; "infinity" and "inf"
//   give NaN).
// - "0x"/"0X" hexadecimal, "0o"/"0O" octal, "0b"/"0B" binary integers, unsigned
//   only ("-0x1A" is NaN), at least one digit ("0x" is NaN), rounded to the
//   nearest double (ties to even), Infinity beyond the range.
// - Malformed UTF-8 gives NaN.
double to_number(std::string_view text);

// Math.round: the nearest integer, ties towards plus infinity (2.5 gives 3,
// -2.5 gives -2, 0.49999999999999994 gives 0). NaN, infinities and zeros are
// returned as they are; a value in [-0.5, 0) gives -0, one in (0, 0.5) gives +0.
inline double math_round(double x)
{
    // From 2^52 on every double is an integer; NaN and the infinities stay.
    if (!(std::fabs(x) < 4503599627370496.0) || x == 0) {
        return x;
    }
    // floor(x + 0.5) would round 0.49999999999999994 up to 1; comparing the
    // fraction x - floor(x) with 0.5 does not (it is exact except in (-1, 0),
    // where its rounding cannot cross 0.5). The floor goes through an integer
    // conversion, which is exact below 2^52 and needs no library call.
    double r = static_cast<double>(static_cast<std::int64_t>(x));
    if (r > x) {
        r -= 1;
    }
    if (x - r >= 0.5) {
        r += 1;
    }
    return r == 0 ? std::copysign(0.0, x) : r;
}


// ToInt32: the fraction is cut towards zero and the result wraps modulo 2^32
// into [-2^31, 2^31). NaN and infinities give 0 (4294967296.5 gives 0,
// 2147483648 gives -2147483648, -1.9 gives -1).
std::int32_t to_int32(double x);

// Room for any text that write_shortest or write_fixed writes (a "-", 60
// digits, the point and 100 decimals at most), without a terminating NUL.
inline constexpr std::size_t number_text_capacity = 176;

// Number::toString (radix 10): the fewest significant digits that read back
// as x; plain notation for 1e-6 <= |x| < 1e21, exponent notation outside it
// ("1e-7", "1.5e+21"); "NaN", "Infinity", "-Infinity"; -0 gives "0".
std::string number_to_string(double x);

// number_to_string written into `buffer` (number_text_capacity characters);
// returns the text's length. For callers that put the text somewhere of their own.
std::size_t write_shortest(double x, char* buffer);

// Number.prototype.toFixed(digits): exactly `digits` decimals (no point when
// digits is 0), the decimal nearest to the exact value of x and the one of
// larger magnitude on a tie ((2.5).toFixed(0) is "3", (-2.5).toFixed(0) "-3",
// (1.005).toFixed(2) "1.00", since 1.005 is a little below 1.005).
// - A negative x keeps its "-" also when it rounds to zero ((-0.0001).toFixed(2)
//   is "-0.00"); -0 gives "0.00".
// - NaN gives "NaN"; |x| >= 1e21 (infinities included) gives number_to_string(x).
// - digits is clamped into 0..100, the range that JavaScript accepts (it
//   throws a RangeError outside it; we do not throw).
std::string to_fixed(double x, int digits);

// to_fixed written into `buffer` (number_text_capacity characters); returns
// the text's length.
std::size_t write_fixed(double x, int digits, char* buffer);

}  // namespace quilvane
