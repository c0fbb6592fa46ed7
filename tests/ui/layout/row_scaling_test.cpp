// Scaling design units to pixels: the exact ratios, the row rule and its
// markers, recalculate's axes, the style sizes, and the safe-area table.

#include <cmath>

#include <gtest/gtest.h>

#include "ui/calculator/calculator_design.h"
#include "ui/settings/settings_design.h"
#include "support/case_names.h"
#include "support/design_tables.h"
#include "ui/layout/row_scaling.h"
#include "ui/layout/safe_area.h"
#include "ui/layout/screen_measure.h"

namespace quilvane {
namespace {

layout_row rowof(int x, int y, int w, int h, int font) { return layout_row{x, y, w, h, font, ""}; }

layout_row scale_on(const layout_row& design, const usable_area& area, int orientation)
{
    return scale_row(design, make_ratios(area.width, area.height, orientation), area, true);
}

// The design canvas itself: every row of both tables comes back unchanged in
// landscape, fonts included; the markers resolve against the 640 x 410 area.
TEST(RowScaling, LandscapeDesignCanvasReproducesEveryRow)
{
    const usable_area area{0, 0, 640, 410};
    auto expected_of = [](const layout_row& d) {
        layout_row e = d;
        if (d.width == stretch_marker)
            e.width = 640 - 2 * d.x;
        if (d.y == bottom_marker)
            e.y = 410 - d.height;
        return e;
    };
    const scene_table scene = testing::make_mga_scene();
    for (const layout_row& d : scene[0][1])
        EXPECT_EQ(scale_on(d, area, 1), expected_of(d));
    const field_table fields = make_mga_fields();
    for (const auto& variant : fields)
        for (const layout_row& d : variant[1])
            EXPECT_EQ(scale_on(d, area, 1), expected_of(d));
}

// A 410 x 640 portrait screen keeps positions one to one, but the font ratio
// is not turned round: (410/640 + 640/410) / 2 = 5777/5248.
TEST(RowScaling, PortraitDesignCanvasKeepsPositionsButGrowsFonts)
{
    const usable_area area{0, 0, 410, 640};
    const scene_table scene = testing::make_mga_scene();
    for (const layout_row& d : scene[0][0]) {
        const layout_row s = scale_on(d, area, 0);
        EXPECT_EQ(s.x, d.x);
        EXPECT_EQ(s.height, d.height);
        if (d.width != stretch_marker) {
            EXPECT_EQ(s.width, d.width);
        }
        if (d.y != bottom_marker) {
            EXPECT_EQ(s.y, d.y);
        }
    }
    const scale_ratios r = make_ratios(410, 640, 0);
    EXPECT_EQ(r.fr.numerator, 5777);
    EXPECT_EQ(r.fr.denominator, 5248);
    struct {
        int design;
        int expected;
    } fonts[] = {{16, 17}, {20, 22}, {32, 35}, {24, 26}, {18, 19}, {14, 15}};
    for (const auto& f : fonts)
        EXPECT_EQ(scaled(f.design, r.fr), f.expected) << "design font " << f.design;
    const style_sizes styles = scale_styles(r.fr);
    EXPECT_EQ(styles.style0, 22);
    EXPECT_EQ(styles.style1, 35);
    EXPECT_EQ(styles.btns_e, 26);
}

struct row_case {
    const char* what;
    usable_area area;
    int orientation;
    layout_row design;
    layout_row expected;
};

void PrintTo(const row_case& c, std::ostream* os) { *os << c.what << ", orientation " << c.orientation; }

class RowRule : public ::testing::TestWithParam<row_case> {};

TEST_P(RowRule, ScalesAsTheRuleSays)
{
    const row_case& c = GetParam();
    EXPECT_EQ(scale_on(c.design, c.area, c.orientation), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowRule,
    ::testing::Values(
        // iPhone 10,3 in portrait: 1125 x 2436 less 132 above and 68 below.
        row_case{"mode button 0, notched portrait", {0, 132, 1125, 2236}, 0, rowof(5, 45, 195, 35, 16), rowof(13, 289, 535, 122, 57)},
        // The same phone in landscape: 132 on each side, 42 off the height.
        row_case{"stretched row, notched landscape", {132, 0, 2172, 1083}, 1, rowof(0, 0, -1, 35, 0), rowof(132, 0, 1908, 92, 0)},
        // The stretch uses the final x, which already holds the left offset.
        row_case{"stretched row with an x", {132, 0, 2172, 1083}, 1, rowof(10, 5, -1, 10, 0), rowof(165, 13, 1842, 26, 0)},
        // Flush with the bottom: usable height less the scaled height, no top offset.
        row_case{"bottom marker", {0, 132, 1125, 2236}, 0, rowof(0, -1, 60, 40, 0), rowof(0, 2236 - 139, 164, 139, 0)},
        // Any other negative value scales like a number and truncates toward zero.
        row_case{"negative height", {0, 0, 1125, 2236}, 0, rowof(0, 0, 10, -1, -1), rowof(0, 0, 27, -3, -3)},
        row_case{"small screen", {0, 0, 101, 101}, 0, rowof(5, 45, 195, 35, 16), rowof(1, 7, 48, 5, 3)}),
    test_support::case_names(&row_case::what));

TEST(RowRule, SettingsRowsHaveNoBottomMarker)
{
    const usable_area area{0, 0, 640, 410};
    const layout_row s = scale_row(rowof(0, -1, 100, 40, 0), make_ratios(640, 410, 1), area, false);
    EXPECT_EQ(s.y, -1);
}

// Exact products: a whole product is never cut one short, and a negative one
// truncates toward zero. 1125/410 reduces to 225/82.
TEST(Scaled, ExactProductTruncatedTowardZero)
{
    struct {
        int value;
        fraction ratio;
        int expected;
    } cases[] = {
        {-1, {1125, 410}, -2},
        {410, {1125, 410}, 1125},
        {82, {225, 82}, 225},
        {3, {1, 3}, 1},  // 3 x 1/3 is exactly 1
        {-3, {1, 3}, -1},
        {7, {1, 3}, 2},
        {0, {1125, 410}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scaled(c.value, c.ratio), c.expected) << c.value << " x " << c.ratio.numerator << "/"
                                                        << c.ratio.denominator;
}

TEST(Scaled, OverflowedRatioGivesZero)
{
    EXPECT_EQ(scaled(5, fraction{std::nan(""), std::nan("")}), 0);
}

// recalculate(value, axis, swap) on the usable size W x H.
TEST(Recalculate, AxesAndSwap)
{
    struct {
        int w, h, orientation, value, axis;
        bool swap;
        int expected;
    } cases[] = {
        {1125, 2236, 0, 100, 0, true, 349},  // 100 x 2236/640
        {1125, 2236, 0, 100, 1, true, 274},  // 100 x 1125/410
        {1125, 2236, 0, 16, 2, false, 57},  // font ratio (1125/640 + 2236/410) / 2
        {1125, 2236, 0, 100, 0, false, 545},  // no swap: H/410 even in portrait
        {1125, 2236, 0, 100, 1, false, 175},  // W/640
        {1125, 2236, 0, 100, 2, true, 311},  // mean of W/410 and H/640: 311.88
        {2172, 1083, 1, 100, 0, true, 264},  // landscape: swap changes nothing
        {2172, 1083, 1, 100, 1, true, 339},
        {2172, 1083, 1, 100, 1, false, 339},
        {1125, 2236, 0, -1, 1, true, -2},
        {1125, 2236, 0, 77, 3, true, 77},  // unknown axis: unchanged
        {1125, 2236, 0, 77, -1, false, 77},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recalculate_value(c.value, static_cast<scale_axis>(c.axis), c.swap, c.w, c.h, c.orientation), c.expected)
            << c.w << "x" << c.h << " value " << c.value << " axis " << c.axis << " swap " << c.swap;
}

TEST(Recalculate, NotchedPortraitStyleSize)
{
    EXPECT_EQ(scale_styles(make_ratios(1125, 2236, 0).fr).style0, 72);
}

TEST(Orientation, WiderThanTallIsLandscapeSquareIsPortrait)
{
    EXPECT_EQ(orientation_of(640, 410), 1);
    EXPECT_EQ(orientation_of(410, 640), 0);
    EXPECT_EQ(orientation_of(500, 500), 0);
    EXPECT_EQ(orientation_of(501, 500), 1);
}

struct safe_case {
    double number;
    const char* text;
    int width, height;
    safe_insets expected;
};

TEST(SafeArea, FirstMatchingLineWins)
{
    const safe_case cases[] = {
        {11.8, "11.8", 100, 100, {true, 88, 68}},
        {0, "11.8", 100, 100, {true, 88, 68}},  // the text alone
        {11.8, "", 2436, 1125, {true, 88, 68}},  // model before size
        {12.1, "12.1", 100, 100, {true, 132, 68}},  // any size
        {10.3, "10.3", 1125, 2436, {true, 132, 68}},
        {0, "10.6", 100, 100, {true, 132, 68}},
        {11, "11", 100, 100, {}},  // not above 11
        {0, "", 2436, 1125, {true, 132, 68}},
        {0, "", 1125, 2436, {true, 132, 68}},
        {0, "", 2688, 1242, {true, 132, 68}},
        {0, "", 1242, 2688, {true, 132, 68}},
        {0, "", 1792, 828, {true, 88, 68}},
        {0, "", 828, 1792, {true, 88, 68}},
        {0, "", 1921, 1081, {true, 132, 68}},
        {0, "", 1081, 1921, {true, 132, 68}},
        {0, "", 1920, 1081, {}},  // not above 1920
        {0, "", 1921, 1080, {}},
        {0, "", 750, 1334, {}},
        {std::nan(""), "abc", 750, 1334, {}},  // not a number counts as 0
        {std::nan(""), "abc", 2436, 1125, {true, 132, 68}},
    };
    for (const auto& c : cases) {
        const safe_insets got = safe_area_for(c.number, c.text, c.width, c.height);
        EXPECT_EQ(got.applies, c.expected.applies) << c.number << " '" << c.text << "' " << c.width << "x" << c.height;
        EXPECT_EQ(got.top, c.expected.top) << c.number << " '" << c.text << "' " << c.width << "x" << c.height;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.number << " '" << c.text << "' " << c.width << "x" << c.height;
    }
}

TEST(SafeArea, UsableAreaPerOrientation)
{
    const safe_insets notch{true, 132, 68};
    struct {
        safe_insets insets;
        int w, h, orientation, keep_left, keep_top;
        usable_area expected;
    } cases[] = {
        {notch, 1125, 2436, 0, 0, 0, {0, 132, 1125, 2236}},
        {notch, 2436, 1125, 1, 0, 132, {132, 0, 2172, 1083}},
        {{true, 88, 68}, 1792, 828, 1, 0, 0, {88, 0, 1616, 786}},
        {{}, 800, 600, 1, 7, 9, {7, 9, 800, 600}},  // none: the corner is kept
    };
    for (const auto& c : cases) {
        const usable_area a = apply_safe_area(c.insets, c.w, c.h, c.orientation, c.keep_left, c.keep_top);
        EXPECT_EQ(a.left, c.expected.left);
        EXPECT_EQ(a.top, c.expected.top);
        EXPECT_EQ(a.width, c.expected.width);
        EXPECT_EQ(a.height, c.expected.height);
    }
}

TEST(ScreenMeasure, AndroidUsesTheVisibleHeight)
{
    struct {
        int device;
        const char* os;
        const char* maker;
        int visible;
        int expected_height;
    } cases[] = {
        {3, "Android 13", "Google", 2200, 2200},
        {3, "Linux", "Android Linux", 2200, 2200},
        {3, "Linux", "unknown", 2200, 2400},  // not Android
        {0, "Android", "Android", 2200, 2400},  // only devices of kind 3
        {3, "Android 13", "Google", 0, 2400},  // no visible bounds reported
    };
    for (const auto& c : cases) {
        const measured_size m = measure_screen(1080, 2400, c.visible, c.device, c.os, c.maker);
        EXPECT_EQ(m.width, 1080);
        EXPECT_EQ(m.height, c.expected_height) << c.os << " / " << c.maker;
    }
}

}  // namespace
}  // namespace quilvane
