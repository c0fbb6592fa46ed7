// The boxes derived from scaled rows: caption, frame, keypad backing, results
// panel, and the upright bounds of a turned label.

#include <gtest/gtest.h>

#include "ui/calculator/screen_rects.h"

namespace quilvane {
namespace {

TEST(ScreenRects, CaptionSitsAboveItsFieldAndRunsUnderIt)
{
    const layout_row field{10, 105, 185, 32, 17, ""};
    // Portrait 410 x 640: X(10) = 10, Y(5) = 5; the caption starts 10 left.
    const screen_scale portrait{410, 640, 0};
    EXPECT_EQ(caption_rect(field, portrait), (rect{0, 83, 205, 32}));
    EXPECT_EQ(caption_band(field, portrait), (rect{10, 83, 185, 21}));  // down to the frame at 104
    // Landscape 640 x 410: at the field's x, 20 wider, running past its right edge.
    const layout_row wide{5, 100, 150, 32, 16, ""};
    const screen_scale landscape{640, 410, 1};
    EXPECT_EQ(caption_rect(wide, landscape), (rect{5, 79, 170, 32}));
    EXPECT_EQ(caption_band(wide, landscape), (rect{5, 79, 150, 20}));
    EXPECT_EQ(frame_rect(wide), (rect{4, 99, 152, 34}));
    // At its thickest the outline, X(4) wide, straddles the frame's edge.
    EXPECT_EQ(frame_extent(wide, landscape), (rect{2, 97, 156, 38}));
    EXPECT_EQ(frame_extent(wide, screen_scale{1125, 2236, 0}), (rect{-1, 94, 162, 44}));  // X(4) = 10
}

TEST(ScreenRects, KeypadEndsAtTheUsableBottom)
{
    // 4 rows of 75 with 2-pixel gaps below the top offset of a notched phone.
    EXPECT_EQ(keypad_rect(usable_area{0, 0, 410, 640}, 75), (rect{-2, 332, 414, 310}));
    EXPECT_EQ(keypad_rect(usable_area{0, 132, 1125, 2236}, 262), (rect{-2, 132 + 2236 - 1056, 1129, 1058}));
    EXPECT_EQ(keypad_rect(usable_area{132, 0, 2172, 1083}, 118), (rect{130, 1083 - 480, 2176, 482}));
}

TEST(ScreenRects, PanelBetweenTheModeButtonsAndTheBottomBar)
{
    const layout_row mode_button{5, 45, 195, 35, 17, ""};
    const layout_row bottom_bar{0, 600, 60, 40, 0, ""};
    EXPECT_EQ(panel_rect(usable_area{0, 0, 410, 640}, mode_button, bottom_bar, screen_scale{410, 640, 0}),
              (rect{0, 90, 410, 598 - 90}));
}

TEST(ScreenRects, TurnedLabelBounds)
{
    struct {
        figure_label label;
        rect expected;
    } cases[] = {
        {{363, 600, 250, 25, -90}, {363, 350, 25, 250}},  // reads upward, right of its top-left
        {{20, 603, 340, 25, 0}, {20, 603, 340, 25}},
        {{100, 100, 50, 10, 90}, {90, 100, 10, 50}},  // clockwise: hangs down, left of it
        {{0, 0, 100, 0, -30}, {0, -50, 87, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(turned_bounds(c.label), c.expected) << c.label.turn;
}

TEST(ScreenRects, OverlapNeedsSharedArea)
{
    EXPECT_TRUE(overlaps(rect{0, 0, 10, 10}, rect{9, 9, 5, 5}));
    EXPECT_FALSE(overlaps(rect{0, 0, 10, 10}, rect{10, 0, 5, 5}));  // edges touch
    EXPECT_FALSE(overlaps(rect{0, 0, 10, 10}, rect{0, 10, 5, 5}));
    EXPECT_FALSE(overlaps(rect{0, 0, 0, 10}, rect{0, 0, 5, 5}));  // empty
}

}  // namespace
}  // namespace quilvane
