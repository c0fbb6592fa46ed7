#include "ui/calculator/triangle_figure.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quilvane {
namespace {

// The design corners of both figures at the design size, where one design
// unit is one pixel.
struct figure_case {
    const char* name;
    int mode;
    int orientation;
    figure_corner T, R, L;
};

const figure_case cases[] = {
    {"right portrait", 0, 0, {360, 350, 30, 25, 20}, {360, 600, 30, 25, 20}, {20, 600, 30, 25, 20}},
    {"right landscape", 0, 1, {450, 220, 30, 25, 16}, {450, 390, 30, 25, 16}, {100, 390, 30, 25, 16}},
    {"general portrait", 1, 0, {200, 350, 30, 25, 20}, {390, 600, 30, 25, 20}, {20, 600, 30, 25, 20}},
    {"general landscape", 1, 1, {320, 220, 30, 25, 16}, {480, 390, 30, 25, 16}, {140, 390, 30, 25, 16}},
};

const scale_fn identity = [](int v) { return v; };

// The far end of a label's top edge after its turn about the top-left corner.
figure_point top_edge_end(const figure_label& l)
{
    const double t = l.turn * 3.141592653589793 / 180;
    return {static_cast<int>(std::lround(l.x + l.width * std::cos(t))),
            static_cast<int>(std::lround(l.y + l.width * std::sin(t)))};
}

// Each side label starts next to one corner of its side and, turned, its top
// edge ends next to the other corner by the same offset: it runs along the side.
TEST(TriangleFigure, SideLabelsRunAlongTheirSides)
{
    for (const figure_case& c : cases) {
        SCOPED_TRACE(c.name);
        const figure_layout f = layout_figure(c.mode, 0, c.orientation, c.T, c.R, c.L, identity, identity);
        ASSERT_TRUE(f.sides_shown);
        // Side 0 runs from R up to T (right triangle) or from T down to R.
        const figure_point from0 = c.mode == 0 ? figure_point{c.R.x, c.R.y} : figure_point{c.T.x, c.T.y};
        const figure_point to0 = c.mode == 0 ? figure_point{c.T.x, c.T.y} : figure_point{c.R.x, c.R.y};
        const struct {
            figure_label label;
            figure_point from, to;
        } sides[] = {
            {f.sides[0], from0, to0},
            {f.sides[1], {c.L.x, c.R.y}, {c.R.x, c.R.y}},
            {f.sides[2], {c.L.x, c.L.y}, {c.T.x, c.T.y}},
        };
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto& s = sides[i];
            const figure_point end = top_edge_end(s.label);
            EXPECT_NEAR(end.x - s.to.x, s.label.x - s.from.x, 1);
            EXPECT_NEAR(end.y - s.to.y, s.label.y - s.from.y, 1);
        }
    }
}

TEST(TriangleFigure, RightTriangleHasNoGammaAndAMarkInsideItsRightAngle)
{
    const figure_case& c = cases[0];
    const figure_layout f = layout_figure(0, 0, 0, c.T, c.R, c.L, identity, identity);
    EXPECT_FALSE(f.has_gamma);
    ASSERT_TRUE(f.has_right_angle_mark);
    EXPECT_EQ(f.right_angle_mark[0].x, 345);
    EXPECT_EQ(f.right_angle_mark[0].y, 600);
    EXPECT_EQ(f.right_angle_mark[1].x, 345);
    EXPECT_EQ(f.right_angle_mark[1].y, 585);
    EXPECT_EQ(f.right_angle_mark[2].x, 360);
    EXPECT_EQ(f.right_angle_mark[2].y, 585);
    EXPECT_EQ(f.outline, 4);
}

// The corner letters' top-left corners at the design size (f is the corner
// rows' font): alpha at L, beta at T, gamma at R of the general triangle.
TEST(TriangleFigure, CornerLabelsSitInsideTheirCorners)
{
    const struct {
        figure_point alpha, beta, gamma;
    } expected[] = {
        {{45, 573}, {325, 377}, {}},  // L + (25, -f-7), T + (-35, f+7)
        {{130, 369}, {415, 243}, {}},  // landscape: L + (30, -f-5)
        {{45, 570}, {185, 377}, {335, 567}},  // L + (25, -f-10), T + (-15, f+7), R + (-55, -f-13)
        {{165, 364}, {305, 243}, {425, 361}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const figure_case& c = cases[k];
        SCOPED_TRACE(c.name);
        const figure_layout f = layout_figure(c.mode, 0, c.orientation, c.T, c.R, c.L, identity, identity);
        const figure_point got[3] = {{f.corners[0].x, f.corners[0].y}, {f.corners[1].x, f.corners[1].y}, {f.corners[2].x, f.corners[2].y}};
        const figure_point want[3] = {expected[k].alpha, expected[k].beta, expected[k].gamma};
        for (int i = 0; i < (c.mode == 0 ? 2 : 3); ++i) {
            EXPECT_EQ(got[i].x, want[i].x) << "corner label " << i;
            EXPECT_EQ(got[i].y, want[i].y) << "corner label " << i;
            EXPECT_EQ(f.corners[i].width, 30);
            EXPECT_EQ(f.corners[i].height, 25);
            EXPECT_EQ(f.corners[i].turn, 0);
        }
    }
}

TEST(TriangleFigure, InputMode2PutsTheFieldsOnTheFigureOnlyInPortrait)
{
    for (const figure_case& c : cases) {
        SCOPED_TRACE(c.name);
        const figure_layout f = layout_figure(c.mode, 1, c.orientation, c.T, c.R, c.L, identity, identity);
        EXPECT_EQ(f.fields_on_figure, c.orientation == 0);
        EXPECT_EQ(f.sides_shown, c.orientation == 1);
        // The general triangle draws a thinner outline in input mode 2.
        EXPECT_EQ(f.outline, c.mode == 0 ? 4 : 2);
        EXPECT_EQ(f.has_gamma, c.mode == 1);
    }
}

TEST(TriangleFigure, ACollapsedFigureTurnsNothing)
{
    const figure_corner p{5, 5, 1, 1, 1};
    for (int mode = 0; mode < 2; ++mode) {
        const figure_layout f = layout_figure(mode, 0, 0, p, p, p, identity, identity);
        for (const figure_label& s : f.sides)
            EXPECT_FALSE(std::isnan(s.turn));
    }
}

}  // namespace
}  // namespace quilvane
