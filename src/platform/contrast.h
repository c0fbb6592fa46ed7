#pragma once
// Contrast between colours as accessibility guidelines measure it: the
// ratio of relative luminances, 1 (none) to 21 (black on white).

#include <cstdint>
#include <vector>

namespace platform {

double relative_luminance(std::uint32_t rgb);  // 0xRRGGBB
double contrast_ratio(std::uint32_t a, std::uint32_t b);

// The first of the candidates that stands at least `wanted` apart from
// every one of the backgrounds; when none does, the one that stands
// furthest from the nearest of them.
std::uint32_t most_distinct(const std::vector<std::uint32_t>& candidates,
                            const std::vector<std::uint32_t>& backgrounds, double wanted);

}  // namespace platform
