#pragma once
// The two roundings every computed value passes through before it is shown,
// and the text that a computed value gets in its field. Both roundings
// refuse to turn a small non-zero value into 0: they move to finer powers of
// ten, up to max_round. Rounding is math_round (ties towards plus infinity).
// The powers are passed in; the document_class members of the same names
// wrap these with mg_round, mg_DP_round, mg_max_round and m_DP_max.
// The roundings are inline: every solve runs them eight times or more.

#include <cstddef>
#include <string>

#include "math/ecma_number.h"

namespace quilvane {

// 10^15: the finest power either rounding tries (mg_max_round).
inline constexpr double max_round_power = 1000000000000000.0;

namespace rounding_detail {

// The next finer power; a power that is not positive can never reach
// max_round, so it ends the search instead of looping for ever.
inline bool finer(double& p, double max_round)
{
    if (!(p > 0 && p < max_round)) {
        return false;
    }
    p = math_round(p * 10);
    return true;
}

}  // namespace rounding_detail

// Internal rounding. 0 gives 0; otherwise p starts at `round_power`
// (mg_round, 10^7) and, while the result is 0 and p < max_round, p becomes
// round(p*10) and the result round(x*p)/p. The first try is thus at 10^8.
// pi gives 3.14159265; 4e-16 gives 0, 6e-16 gives 1e-15; NaN gives NaN,
// an infinity stays infinite. A round_power that is not > 0 tries nothing
// and gives 0 (it could never reach max_round).
inline double m_round_check(double x, double round_power, double max_round = max_round_power)
{
    if (x == 0) {
        return 0;
    }
    double p = round_power;
    double y = 0;
    while (y == 0 && rounding_detail::finer(p, max_round)) {
        y = math_round(x * p) / p;
    }
    return y;
}

// Rounding to the displayed decimal places. 0 gives 0; otherwise the first
// try is round(x*p)/p at p = `dp_round_power` (mg_DP_round, 10^dp) and, while
// the result is 0 and p < max_round, p becomes round(p*10) and it tries again.
// 2.5 at 10^0 gives 3; 0.3 at 10^0 gives 0.3; -5.125 at 10^2 gives -5.12.
// A dp_round_power that is not > 0 makes only the first try.
inline double m_DP_round_check(double x, double dp_round_power, double max_round = max_round_power)
{
    if (x == 0) {
        return 0;
    }
    double p = dp_round_power;
    double y = math_round(x * p) / p;
    while (y == 0 && rounding_detail::finer(p, max_round)) {
        y = math_round(x * p) / p;
    }
    return y;
}

// The display text of a computed value x (steps 2 to 4 of check_and_round):
// y = m_DP_round_check(x); when y != x and y != 0 the text is to_fixed(y,
// dp_max), else number_to_string(x).
// 2.95 at 1 place is "3.0"; 3.1 at 2 places "3.1"; 5 is "5"; 1.414e-5 at 2
// places "0.00"; 1e-10 at 2 places "1e-10"; NaN "NaN"; 0 "0".
std::string check_and_round_text(double x, int dp_max, double dp_round_power,
                                 double max_round = max_round_power);

// check_and_round_text written into `buffer` (number_text_capacity
// characters); returns the text's length.
std::size_t write_check_and_round(double x, int dp_max, double dp_round_power, char* buffer,
                                  double max_round = max_round_power);

}  // namespace quilvane
