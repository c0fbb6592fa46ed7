// The design tables hold what the layout is built from: the figure corners,
// the field arrangements, boxes and fonts, the markers, and the settings
// screen's rows as its build reads them.

#include <gtest/gtest.h>

#include "ui/calculator/calculator_design.h"
#include "ui/settings/settings_design.h"
#include "support/design_tables.h"

namespace quilvane {
namespace {

constexpr int portrait = 0;
constexpr int landscape = 1;

TEST(LayoutTables, Shapes)
{
    const scene_table scene = testing::make_mga_scene();
    for (int o : {portrait, landscape}) {
        EXPECT_EQ(scene[0][o].size(), static_cast<std::size_t>(calculator_rows));
        EXPECT_EQ(scene[1][o].size(), static_cast<std::size_t>(settings_rows));
    }
}

TEST(LayoutTables, FigureCorners)
{
    struct {
        int orientation, row, x, y;
    } corners[] = {
        {portrait, 9, 360, 350},
        {portrait, 10, 360, 600},
        {portrait, 11, 20, 600},
        {portrait, 12, 200, 350},
        {portrait, 13, 390, 600},
        {portrait, 14, 20, 600},
        {portrait, 15, 360, 110},
        {portrait, 16, 360, 360},
        {portrait, 17, 20, 360},
        {portrait, 18, 200, 110},
        {portrait, 19, 390, 360},
        {portrait, 20, 20, 360},
        // Landscape: the base 5 higher than first drawn, so that its label ends on the screen.
        {landscape, 9, 450, 220},
        {landscape, 10, 450, 390},
        {landscape, 11, 100, 390},
        {landscape, 12, 320, 220},
        {landscape, 13, 480, 390},
        {landscape, 14, 140, 390},
        {landscape, 15, 450, 220},
        {landscape, 16, 450, 390},
        {landscape, 17, 100, 390},
        {landscape, 18, 320, 220},
        {landscape, 19, 480, 390},
        {landscape, 20, 140, 390},
    };
    const scene_table scene = testing::make_mga_scene();
    for (const auto& c : corners) {
        const layout_row& r = scene[0][c.orientation][c.row];
        EXPECT_EQ(r, (layout_row{c.x, c.y, 30, 25, c.orientation == portrait ? 18 : 16, ""}))
            << "orientation " << c.orientation << " row " << c.row;
    }
    EXPECT_EQ(corner_rows_of(0, 0), 9);
    EXPECT_EQ(corner_rows_of(1, 0), 12);
    EXPECT_EQ(corner_rows_of(0, 1), 15);
    EXPECT_EQ(corner_rows_of(1, 1), 18);
}

TEST(LayoutTables, CalculatorRowsTheBuildReliesOn)
{
    const scene_table scene = testing::make_mga_scene();
    EXPECT_EQ(scene[0][portrait][row_mode_button_0], (layout_row{5, 45, 195, 35, 16, ""}));
    for (int o : {portrait, landscape}) {
        const layout_row& unused = scene[0][o][row_unused];
        EXPECT_EQ(unused.width, -1);
        EXPECT_EQ(unused.height, -1);
        // The toolbar reads settings, back, forward (two back widths on), undo, history.
        const auto& r = scene[0][o];
        const int forward_x = r[row_back].x + 2 * r[row_back].width;
        EXPECT_LT(r[row_settings].x + r[row_settings].width, r[row_back].x);
        EXPECT_LE(forward_x + r[row_back].width, r[row_undo].x);
        EXPECT_LE(r[row_undo].x + r[row_undo].width, r[row_history].x);
        EXPECT_LE(r[row_history].x + r[row_history].width, o == portrait ? 410 : 640);
        // The mode buttons stand side by side under the toolbar.
        EXPECT_GE(r[row_mode_button_0].y, r[row_settings].y + r[row_settings].height);
        EXPECT_LE(r[row_mode_button_0].x + r[row_mode_button_0].width, r[row_mode_button_1].x);
        // The caption box fits in the mode button below Y(8), left of its icon.
        EXPECT_LE(8 + r[row_mode_caption].height, r[row_mode_button_0].height);
        EXPECT_LE(5 + r[row_mode_caption].width, r[row_mode_button_0].width - 45);
    }
}

// [variant][orientation] -> the rows of the arrangement, each a list of fields
// left to right, with their box and font.
struct arrangement {
    int variant;
    int orientation;
    std::vector<std::vector<int>> rows;
    int width, height, font;
};

TEST(LayoutTables, FieldArrangements)
{
    const arrangement arrangements[] = {
        {0, portrait, {{0, 1}, {2}, {3, 4}, {6, 7}}, 185, 32, 16},
        {1, portrait, {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, 185, 32, 16},
        {0, landscape, {{0, 1, 2, 6}, {3, 4, 5, 7}}, 150, 32, 16},
        {1, landscape, {{0, 1, 2, 6}, {3, 4, 5, 7}}, 150, 32, 16},
        {2, landscape, {{0, 1, 2, 6}, {3, 4, 5, 7}}, 150, 32, 16},
        {3, landscape, {{0, 1, 2, 6}, {3, 4, 5, 7}}, 150, 32, 16},
    };
    const field_table fields = make_mga_fields();
    for (const arrangement& a : arrangements) {
        const field_rows& f = fields[a.variant][a.orientation];
        int previous_y = -1;
        for (const auto& line : a.rows) {
            const int y = f[line.front()].y;
            EXPECT_GT(y, previous_y) << "variant " << a.variant << ": rows go down";
            previous_y = y;
            int previous_x = -1;
            for (int i : line) {
                EXPECT_EQ(f[i].y, y) << "variant " << a.variant << " field " << i;
                EXPECT_GT(f[i].x, previous_x) << "variant " << a.variant << " field " << i;
                previous_x = f[i].x;
                const int width = a.variant == 0 && a.orientation == portrait && i == 2 ? 190 : a.width;
                EXPECT_EQ(f[i].width, width) << "variant " << a.variant << " field " << i;
                EXPECT_EQ(f[i].height, a.height);
                EXPECT_EQ(f[i].font, a.font);
            }
        }
    }
    // The hypotenuse stands alone, centred; its partner gamma shares its row unseen.
    const layout_row& hypotenuse = fields[0][portrait][2];
    EXPECT_EQ(hypotenuse.x + hypotenuse.width / 2, 205);
    EXPECT_EQ(fields[0][portrait][5].y, hypotenuse.y);
    // Landscape input mode 2 uses exactly the rows of input mode 1.
    EXPECT_EQ(fields[2][landscape], fields[0][landscape]);
    EXPECT_EQ(fields[3][landscape], fields[1][landscape]);
}

TEST(LayoutTables, InputMode2PortraitBoxes)
{
    const field_table fields = make_mga_fields();
    for (int variant : {2, 3})
        for (int i = 0; i < field_rows_count; ++i) {
            const layout_row& f = fields[variant][portrait][i];
            EXPECT_EQ(f.width, i < 6 ? 120 : 185) << "variant " << variant << " field " << i;
            EXPECT_EQ(f.height, 25);
            EXPECT_EQ(f.font, 14);
        }
}

TEST(LayoutTables, SettingsRows)
{
    const scene_table scene = testing::make_mga_scene();
    const auto& p = scene[1][portrait];
    const auto& l = scene[1][landscape];
    struct {
        const layout_row& row;
        int width, height, font;
    } sized[] = {
        {p[srow_rights], -1, 50, 14},
        {l[srow_rights], -1, 50, 16},
        {p[srow_terms], -1, 40, 16},
        {l[srow_terms], 250, 40, 17},
        {p[srow_help], -1, 40, 16},
        {l[srow_help], 250, 40, 17},
        {p[srow_other_apps], -1, 40, 16},
        {l[srow_other_apps], 250, 40, 17},
        {p[srow_ok], 200, 35, 16},
        {l[srow_ok], 200, 40, 18},
        {p[srow_language], 200, 32, 16},
        {l[srow_language], 200, 30, 16},
        {p[srow_swatches], 50, 50, 0},
        {l[srow_swatches], 60, 50, 0},
        {p[srow_top_band], -1, 35, 0},
        {l[srow_top_band], -1, 35, 0},
        {p[srow_version], -1, 50, 15},
        {l[srow_version], -1, 50, 18},
    };
    for (const auto& s : sized) {
        EXPECT_EQ(s.row.width, s.width);
        EXPECT_EQ(s.row.height, s.height);
        EXPECT_EQ(s.row.font, s.font);
    }
    for (int row : {srow_decimal_places, srow_angle_unit, srow_input_mode}) {
        EXPECT_EQ(p[row].width, 200);
        EXPECT_EQ(p[row].height, 32);
        EXPECT_EQ(l[row].width, 200);
        EXPECT_EQ(l[row].height, 30);
    }
    // Portrait: one column, top to bottom; the rights notice at the bottom.
    EXPECT_LT(p[srow_language].y, p[srow_decimal_places].y);
    EXPECT_LT(p[srow_decimal_places].y, p[srow_angle_unit].y);
    EXPECT_LT(p[srow_angle_unit].y, p[srow_input_mode].y);
    EXPECT_LT(p[srow_input_mode].y, p[srow_swatches].y);
    EXPECT_EQ(p[srow_rights].y + p[srow_rights].height, 640);
    EXPECT_LT(p[srow_terms].y, p[srow_other_apps].y);  // terms, other apps, help
    EXPECT_LT(p[srow_other_apps].y, p[srow_help].y);
    // Landscape: language over input mode on the left, decimal places over angle unit on the right.
    EXPECT_EQ(l[srow_language].x, l[srow_input_mode].x);
    EXPECT_EQ(l[srow_decimal_places].x, l[srow_angle_unit].x);
    EXPECT_LT(l[srow_language].x, l[srow_decimal_places].x);
    EXPECT_LT(l[srow_language].y, l[srow_input_mode].y);
    EXPECT_EQ(l[srow_language].y, l[srow_decimal_places].y);
    EXPECT_EQ(l[srow_rights].y + l[srow_rights].height, 410);
    EXPECT_LT(l[srow_other_apps].y, l[srow_help].y);  // other apps, help, terms
    EXPECT_LT(l[srow_help].y, l[srow_terms].y);
    for (int row : {srow_terms, srow_help, srow_other_apps})
        EXPECT_EQ(l[row].x + l[row].width / 2, 320) << "centred";
    // Each indicator anchor lies inside its list's box near the right end; the
    // list stands 25 below its row's y.
    struct {
        int anchor, list;
    } anchors[] = {{srow_anchor_language, srow_language},
                   {srow_anchor_decimal_places, srow_decimal_places},
                   {srow_anchor_angle_unit, srow_angle_unit},
                   {srow_anchor_input_mode, srow_input_mode}};
    for (const auto* rows : {&p, &l})
        for (const auto& a : anchors) {
            const layout_row& anchor = (*rows)[a.anchor];
            const layout_row& list = (*rows)[a.list];
            EXPECT_GT(anchor.x, list.x + list.width / 2);
            EXPECT_LE(anchor.x + 8, list.x + list.width);
            EXPECT_GE(anchor.y, list.y + 25);
            EXPECT_LE(anchor.y + 6, list.y + 25 + list.height);
        }
}

}  // namespace
}  // namespace quilvane
