/*
 * Derives pixel boxes from rows that are already scaled and keeps no state, so a box is only as
 * current as the rows passed in. A field's boxes build on one another: the frame surrounds the
 * field, the extent widens the frame, and the band is cut from caption and frame. A turned label
 * is bounded by rotating its four corners.
 */
#include "ui/calculator/screen_rects.h"

#include <algorithm>
#include <cmath>

namespace quilvane {

rect field_rect(const layout_row& f)
{
    return rect{f.x, f.y, f.width, f.height};
}

rect frame_rect(const layout_row& f)
{
    return rect{f.x - 1, f.y - 1, f.width + 2, f.height + 2};
}

rect frame_extent(const layout_row& f, const screen_scale& s)
{
    const rect frame = frame_rect(f);
    // Half the outline, rounded up so that an odd width is still covered: X(4) = 5 gives 3 on each
    // side.
    const int half = (s.X(4) + 1) / 2;
    return rect{frame.x - half, frame.y - half, frame.width + 2 * half, frame.height + 2 * half};
}

rect caption_rect(const layout_row& f, const screen_scale& s)
{
    const int x = s.orientation == 0 ? f.x - s.X(10) : f.x;
    return rect{x, f.y - f.font - s.Y(5), f.width + s.X(20), f.height};
}

rect caption_band(const layout_row& f, const screen_scale& s)
{
    const rect caption = caption_rect(f, s);
    // A field at x 50, 100 wide, with a caption from 40 to 160 gives a band from 50 to 150. The
    // clamps below keep an empty overlap at size 0.
    const int left = std::max(caption.x, f.x);
    const int right = std::min(caption.right(), f.x + f.width);
    const int bottom = frame_rect(f).y;
    return rect{left, caption.y, std::max(0, right - left), std::max(0, bottom - caption.y)};
}

rect keypad_rect(const usable_area& area, int key_height)
{
    const int rows_height = 4 * (key_height + 2);
    return rect{area.left - 2, area.top + area.height - rows_height, area.width + 4, rows_height + 2};
}

rect panel_rect(const usable_area& area, const layout_row& mode_button, const layout_row& bottom_bar,
                const screen_scale& s)
{
    const int top = mode_button.y + mode_button.height + s.Y(10);
    const int bar_top = area.top + area.height - bottom_bar.height;
    return rect{area.left, top, area.width, bar_top - s.Y(2) - top};
}

rect turned_bounds(const figure_label& label)
{
    constexpr double degrees = 3.141592653589793 / 180;
    const double c = std::cos(label.turn * degrees);
    const double sn = std::sin(label.turn * degrees);
    // Clockwise on the screen (y down): (u, v) -> (u cos - v sin, u sin + v cos).
    const double us[4] = {0, static_cast<double>(label.width), 0, static_cast<double>(label.width)};
    const double vs[4] = {0, 0, static_cast<double>(label.height), static_cast<double>(label.height)};
    // Starting from 0 loses nothing, since the pivot corner (0, 0) belongs to the box.
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    for (int k = 0; k < 4; ++k) {
        const double x = us[k] * c - vs[k] * sn;
        const double y = us[k] * sn + vs[k] * c;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    // The 1e-9 absorbs rounding noise from sine and cosine: a label 100 by 20 turned by -90 spans
    // 20 across, and a hair more could otherwise round up to 21.
    const int left = label.x + static_cast<int>(std::floor(min_x + 1e-9));
    const int top = label.y + static_cast<int>(std::floor(min_y + 1e-9));
    const int right = label.x + static_cast<int>(std::ceil(max_x - 1e-9));
    const int bottom = label.y + static_cast<int>(std::ceil(max_y - 1e-9));
    return rect{left, top, right - left, bottom - top};
}

}  // namespace quilvane
