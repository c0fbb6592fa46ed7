/*
 * Fills in a text format property by property, and redraws a shape from scratch as one plain
 * rectangle.
 */
#include "ui/layout/drawing.h"

namespace quilvane {

platform::text_format text_format_of(const char* face, int size, std::uint32_t colour, platform::text_align align,
                                     bool bold)
{
    platform::text_format f;
    f.face = face;
    f.size = size;
    f.colour = colour;
    f.align = align;
    f.bold = bold;
    return f;
}

void draw_filled_rect(platform::shape& s, std::uint32_t colour, double x, double y, double w, double h)
{
    // Drop the earlier drawing first, or repeated calls would pile up rectangles.
    s.clear();
    s.line_style(0, 0);
    s.begin_fill(colour);
    s.draw_rect(x, y, w, h);
    s.end_fill();
}

}  // namespace quilvane
