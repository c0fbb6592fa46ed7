#pragma once
// Vector drawing: filled rectangles and polygons with outlines, open lines.
// Drawing commands accumulate until clear(); taps hit what is drawn.

#include <cstdint>
#include <vector>

#include "platform/display_object.h"

namespace platform {

struct point {
    double x = 0, y = 0;
};

class shape : public display_object {
public:
    shape();

    void clear();  // drop every drawing command
    // Outline for what follows: thickness in pixels (0: none), colour 0xRRGGBB.
    void line_style(double width, std::uint32_t colour, double alpha = 1.0);
    void begin_fill(std::uint32_t colour, double alpha = 1.0);  // fill for what follows
    void end_fill();  // what follows is not filled
    void draw_rect(double x, double y, double width, double height);
    void draw_polygon(const std::vector<point>& corners);  // closed; a triangle has three
    void move_to(double x, double y);  // start an open path
    void line_to(double x, double y);  // extend it with the line style

    double width() const override;  // of the drawing, outlines included
    double height() const override;
};

}  // namespace platform
