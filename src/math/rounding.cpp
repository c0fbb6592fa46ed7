#include "math/rounding.h"

#include "math/ecma_number.h"

namespace quilvane {

namespace {

// The next finer power; a power that is not positive can never reach
// max_round, so it ends the search instead of looping for ever.
bool finer(double& p, double max_round)
{
    if (!(p > 0 && p < max_round)) {
        return false;
    }
    p = math_round(p * 10);
    return true;
}

}  // namespace

double m_round_check(double x, double round_power, double max_round)
{
    if (x == 0) {
        return 0;
    }
    double p = round_power;
    double y = 0;
    while (y == 0 && finer(p, max_round)) {
        y = math_round(x * p) / p;
    }
    return y;
}

double m_DP_round_check(double x, double dp_round_power, double max_round)
{
    if (x == 0) {
        return 0;
    }
    double p = dp_round_power;
    double y = math_round(x * p) / p;
    while (y == 0 && finer(p, max_round)) {
        y = math_round(x * p) / p;
    }
    return y;
}

std::string check_and_round_text(double x, int dp_max, double dp_round_power, double max_round)
{
    const double y = m_DP_round_check(x, dp_round_power, max_round);
    if (y != x && y != 0) {
        return to_fixed(y, dp_max);
    }
    return number_to_string(x);
}

}  // namespace quilvane
