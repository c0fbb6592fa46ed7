#pragma once
// The screen sizes the layout tests of both screens lay out at: small, tall
// and square phones and tablets in both orientations, the notched iPhone,
// and the tall phones where fonts grow faster than widths.

namespace quilvane::testing {

struct screen_size {
    int width;
    int height;
    const char* os;
};

inline constexpr screen_size layout_sizes[] = {
    {320, 480, "Linux"},
    {480, 320, "Linux"},
    {360, 640, "Linux"},
    {640, 360, "Linux"},
    {360, 800, "Linux"},
    {800, 360, "Linux"},
    {410, 640, "Linux"},
    {640, 410, "Linux"},
    {1000, 1000, "Linux"},
    {768, 1024, "iPad"},
    {1024, 768, "iPad"},
    {2048, 2732, "iPad"},
    {2732, 2048, "iPad"},
    {1080, 2400, "Linux"},
    {2400, 1080, "Linux"},
    {1440, 3200, "Linux"},
    {1125, 2436, "iPhone OS iPhone10,3"},
    {2436, 1125, "iPhone OS iPhone10,3"},
};

}  // namespace quilvane::testing
