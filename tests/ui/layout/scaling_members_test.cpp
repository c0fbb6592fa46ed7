// The shared layout's scaling members on the application's state: only the current
// orientation is rescaled, the settings rows take the row rule without the
// bottom marker, and is_safe_area writes the insets it chose.

#include <gtest/gtest.h>

#include "app/document_class.h"
#include "platform/runtime.h"
#include "ui/calculator/calculator_screen.h"
#include "ui/layout/screen_layout.h"
#include "ui/settings/settings_screen.h"

namespace quilvane {
namespace {

struct ScalingMembers : ::testing::Test {
    platform::plain_runtime runtime;
    document_class d{runtime};
    screen_layout layout{d, runtime};
    // Without a display surface the screens only bring their design tables.
    calculator_screen calculator{d, layout};
    settings_screen settings{d, layout};

    void use(int width, int height, int orientation, int left = 0, int top = 0)
    {
        d.device.mg_screen_width = width;
        d.device.mg_screen_height = height;
        d.device.mg_orientation = orientation;
        d.device.mg_LEFT = left;
        d.device.mg_TOP = top;
    }
};

TEST_F(ScalingMembers, ResizeElementsScalesOnlyTheCurrentOrientation)
{
    use(1125, 2236, 0, 0, 132);
    const auto landscape_fields = layout.mgla_fields[3][1];
    const auto landscape_scene = layout.mgla_scene[0][1];
    layout.resize_elements();
    EXPECT_EQ(layout.mgla_scene[0][0][0], (layout_row{13, 289, 535, 122, 57, ""}));
    EXPECT_EQ(layout.mgl_style0_size, 72);
    EXPECT_EQ(layout.mgl_style1_size, 115);  // 32 x 3.606...
    EXPECT_EQ(layout.mgl_btns_e_size, 86);
    // Every variant is scaled, so a mode or input-mode change needs no rescaling.
    for (int v = 0; v < field_variants; ++v)
        EXPECT_EQ(layout.mgla_fields[v][0][0].y, 132 + layout.mga_fields[v][0][0].y * 2236 / 640) << "variant " << v;
    EXPECT_EQ(layout.mgla_fields[3][1], landscape_fields);
    EXPECT_EQ(layout.mgla_scene[0][1], landscape_scene);
}

TEST_F(ScalingMembers, ResizeElementsKeepsTheTitles)
{
    layout.mga_fields[1][1][2].title = "Side c ";
    use(800, 360, 1);
    layout.resize_elements();
    EXPECT_EQ(layout.mgla_fields[1][1][2].title, "Side c ");
}

TEST_F(ScalingMembers, SettingsRowsStretchButHaveNoBottomMarker)
{
    use(2172, 1083, 1, 132, 0);
    layout.mga_scene[1][1][0] = layout_row{0, -1, -1, 50, 16, ""};
    const auto calculator_rows_before = layout.mgla_scene[0][1];
    layout.resize_elements2();
    const layout_row& r = layout.mgla_scene[1][1][0];
    EXPECT_EQ(r.x, 132);
    EXPECT_EQ(r.width, 2172 - 2 * 132);
    EXPECT_EQ(r.y, -2);  // -1 scaled by 1083/410, not flush with the bottom
    EXPECT_EQ(layout.mgla_scene[0][1], calculator_rows_before);
}

TEST_F(ScalingMembers, IsSafeAreaWritesTheInsets)
{
    d.device.mgDevice = "10.3";
    d.device.mg_number = 10.3;
    EXPECT_TRUE(layout.is_safe_area(1125, 2436));
    EXPECT_EQ(d.device.mg_marginTop, 132);
    EXPECT_EQ(d.device.mg_marginBottom, 68);
    d.device.mgDevice = "8.1";
    d.device.mg_number = 8.1;
    EXPECT_FALSE(layout.is_safe_area(750, 1334));
    EXPECT_EQ(d.device.mg_marginTop, 0);
    EXPECT_EQ(d.device.mg_marginBottom, 0);
}

TEST_F(ScalingMembers, RecalculateReadsTheUsableSize)
{
    use(1125, 2236, 0);
    EXPECT_EQ(layout.recalculate(-1, scale_axis::horizontal, true), -2);
    EXPECT_EQ(layout.recalculate(16, scale_axis::font, false), 57);
    EXPECT_EQ(layout.recalculate(45, scale_axis::vertical, true), 157);
    use(1125, 1125, 0);  // a square screen scales as portrait
    EXPECT_EQ(layout.recalculate(410, scale_axis::horizontal, true), 1125);
}

}  // namespace
}  // namespace quilvane
