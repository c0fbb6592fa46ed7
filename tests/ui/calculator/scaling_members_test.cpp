// document_class's scaling members on its own state: only the current
// orientation is rescaled, the settings rows take the row rule without the
// bottom marker, and is_safe_area writes the insets it chose.

#include <gtest/gtest.h>

#include "app/document_class.h"
#include "platform/runtime.h"

namespace quilvane {
namespace {

struct scaling_members : ::testing::Test {
    platform::plain_runtime runtime;
    document_class d{runtime};

    void use(int width, int height, int orientation, int left = 0, int top = 0)
    {
        d.mg_screen_width = width;
        d.mg_screen_height = height;
        d.mg_orientation = orientation;
        d.mg_LEFT = left;
        d.mg_TOP = top;
    }
};

TEST_F(scaling_members, ResizeElementsScalesOnlyTheCurrentOrientation)
{
    use(1125, 2236, 0, 0, 132);
    const auto landscape_fields = d.mgla_fields[3][1];
    const auto landscape_scene = d.mgla_scene[0][1];
    d.resize_elements();
    EXPECT_EQ(d.mgla_scene[0][0][0], (layout_row{13, 289, 535, 122, 57, ""}));
    EXPECT_EQ(d.mgl_style0_size, 72);
    EXPECT_EQ(d.mgl_style1_size, 115);   // 32 x 3.606...
    EXPECT_EQ(d.mgl_btns_e_size, 86);
    // Every variant is scaled, so a mode or input-mode change needs no rescaling.
    for (int v = 0; v < field_variants; ++v)
        EXPECT_EQ(d.mgla_fields[v][0][0].y, 132 + d.mga_fields[v][0][0].y * 2236 / 640) << "variant " << v;
    EXPECT_EQ(d.mgla_fields[3][1], landscape_fields);
    EXPECT_EQ(d.mgla_scene[0][1], landscape_scene);
}

TEST_F(scaling_members, ResizeElementsKeepsTheTitles)
{
    d.mga_fields[1][1][2].title = "Side c ";
    use(800, 360, 1);
    d.resize_elements();
    EXPECT_EQ(d.mgla_fields[1][1][2].title, "Side c ");
}

TEST_F(scaling_members, SettingsRowsStretchButHaveNoBottomMarker)
{
    use(2172, 1083, 1, 132, 0);
    d.mga_scene[1][1][0] = layout_row{0, -1, -1, 50, 16, ""};
    const auto calculator_rows_before = d.mgla_scene[0][1];
    d.resize_elements2();
    const layout_row& r = d.mgla_scene[1][1][0];
    EXPECT_EQ(r.x, 132);
    EXPECT_EQ(r.width, 2172 - 2 * 132);
    EXPECT_EQ(r.y, -2);   // -1 scaled by 1083/410, not flush with the bottom
    EXPECT_EQ(d.mgla_scene[0][1], calculator_rows_before);
}

TEST_F(scaling_members, IsSafeAreaWritesTheInsets)
{
    d.mgDevice = "10.3";
    d.mg_number = 10.3;
    EXPECT_TRUE(d.is_safe_area(1125, 2436));
    EXPECT_EQ(d.mg_marginTop, 132);
    EXPECT_EQ(d.mg_marginBottom, 68);
    d.mgDevice = "8.1";
    d.mg_number = 8.1;
    EXPECT_FALSE(d.is_safe_area(750, 1334));
    EXPECT_EQ(d.mg_marginTop, 0);
    EXPECT_EQ(d.mg_marginBottom, 0);
}

TEST_F(scaling_members, RecalculateReadsTheUsableSize)
{
    use(1125, 2236, 0);
    EXPECT_EQ(d.recalculate(-1, 1, true), -2);
    EXPECT_EQ(d.recalculate(16, 2, false), 57);
    EXPECT_EQ(d.recalculate(45, 0, true), 157);
    use(1125, 1125, 0);   // a square screen scales as portrait
    EXPECT_EQ(d.recalculate(410, 1, true), 1125);
}

}  // namespace
}  // namespace quilvane
