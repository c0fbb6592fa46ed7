#pragma once
// The look of a control face: a flat rectangle with an optional outline.

#include <cstdint>

namespace platform {

struct skin {
    std::uint32_t fill = 0xffffff;  // 0xRRGGBB
    double fill_alpha = 1.0;  // 0 transparent .. 1 opaque
    double line_width = 0.0;  // outline thickness in pixels, drawn inside the face; 0 draws none
    std::uint32_t line_colour = 0x000000;
    double line_alpha = 1.0;
};

}  // namespace platform
