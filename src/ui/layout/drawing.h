#pragma once
// Small drawing helpers both screens build with.

#include <cstdint>

#include "platform/shape.h"
#include "platform/text_format.h"

namespace quilvane {

// A format that names every property, so that it replaces a text's format as a whole.
platform::text_format text_format_of(const char* face, int size, std::uint32_t colour,
                                     platform::text_align align = platform::text_align::centre, bool bold = false);

// The shape redrawn as one borderless filled rectangle.
void draw_filled_rect(platform::shape& s, std::uint32_t colour, double x, double y, double w, double h);

}  // namespace quilvane
