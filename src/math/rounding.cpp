/*
 * Picks the display text of a computed value: fixed decimals if rounding changed it, otherwise its
 * shortest form.
 */
#include "math/rounding.h"

namespace quilvane {

std::size_t write_check_and_round(double x, int dp_max, double dp_round_power, char* buffer, double max_round)
{
    const double y = m_DP_round_check(x, dp_round_power, max_round);
    // A y of 0 prints x itself: 4e-16 stays "4e-16" at the default max_round.
    if (y != x && y != 0) {
        return write_fixed(y, dp_max, buffer);
    }
    return write_shortest(x, buffer);
}

std::string check_and_round_text(double x, int dp_max, double dp_round_power, double max_round)
{
    char buffer[number_text_capacity];
    return std::string(buffer, write_check_and_round(x, dp_max, dp_round_power, buffer, max_round));
}

}  // namespace quilvane
