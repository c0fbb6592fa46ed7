/*
 * Turns 0xRRGGBB colours into luminances, compares two of them, and picks the candidate that
 * stands out best from a set of backgrounds.
 */
#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double linear(unsigned channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relative_luminance(std::uint32_t rgb)
{
    return 0.2126 * linear((rgb >> 16) & 0xff) + 0.7152 * linear((rgb >> 8) & 0xff) + 0.0722 * linear(rgb & 0xff);
}

double contrast_ratio(std::uint32_t a, std::uint32_t b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, in either argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t most_distinct(const std::vector<std::uint32_t>& candidates,
                            const std::vector<std::uint32_t>& backgrounds, double wanted)
{
    std::uint32_t best = candidates.empty() ? 0 : candidates.front();
    double best_least = -1;
    for (std::uint32_t c : candidates) {
        // The highest ratio there is, so with no backgrounds the first candidate passes any
        // reachable `wanted`.
        double least = 21;
        for (std::uint32_t b : backgrounds)
            least = std::min(least, contrast_ratio(c, b));
        if (least >= wanted)
            return c;
        // Strict, so on a tie the earlier candidate stays.
        if (least > best_least) {
            best_least = least;
            best = c;
        }
    }
    return best;
}

}  // namespace platform
