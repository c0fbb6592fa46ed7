#pragma once
// Boxes on the screen in pixels, and one usable size's scaling of design
// units: what both screens' builds and their layout checks measure with.

#include "ui/layout/row_scaling.h"

namespace quilvane {

struct rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const rect&) const = default;
};

// True when the two boxes share any area (touching edges do not).
bool overlaps(const rect& a, const rect& b);
// True when `inner` lies wholly within `outer`.
bool contains(const rect& outer, const rect& inner);

// recalculate on one usable size: X and Y scale design units horizontally and
// vertically (swap set), F scales a font size (swap clear).
struct screen_scale {
    int width = 0;
    int height = 0;
    int orientation = 0;

    int X(int value) const { return recalculate_value(value, scale_axis::horizontal, true, width, height, orientation); }
    int Y(int value) const { return recalculate_value(value, scale_axis::vertical, true, width, height, orientation); }
    int F(int value) const { return recalculate_value(value, scale_axis::font, false, width, height, orientation); }
};

}  // namespace quilvane
