// Open lines: level and plumb strokes are drawn crisp, whole pixels of the
// line colour, like the rectangles; a slanted stroke stays smoothed.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/shape.h"
#include "platform/stage.h"
#include "qt_env.h"

namespace {

// Draws one path per case on an 80 by 80 stage, takes a screenshot and sorts its pixels into line
// colour, background and blends of the two. A crisp path must leave no blends and about as many
// line pixels as its length times its width; another path must leave some blends.
struct line_case {
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    double width;
    std::vector<platform::point> path;
    bool crisp;
    friend void PrintTo(const line_case& c, std::ostream* os) { *os << c.name; }
};

class ShapeLines : public ::testing::TestWithParam<line_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
};

constexpr QRgb background = 0xffffff;
constexpr QRgb line = 0x0f1596;

TEST_P(ShapeLines, LevelAndPlumbStrokesAreWholePixels)
{
    const line_case c = GetParam();
    platform::stage screen(80, 80);
    screen.set_background(background);
    platform::shape s;
    s.line_style(c.width, line);
    s.move_to(c.path.front().x, c.path.front().y);
    for (std::size_t i = 1; i < c.path.size(); ++i)
        s.line_to(c.path[i].x, c.path[i].y);
    screen.add(s);
    const QImage p = quilvane::testing::shot(screen);
    ASSERT_FALSE(p.isNull());
    int drawn = 0;
    int blended = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            // RGB32 pixels carry 0xff in the top byte while the two colour constants have 0 there,
            // so that byte is masked off before comparing.
            const QRgb colour = p.pixel(x, y) & 0xffffffu;
            drawn += colour == line;
            blended += colour != line && colour != background;
        }
    if (c.crisp) {
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(blended, 0) << "pale pixels beside the stroke";
        // Each stroke as many pixels wide as the line: the length of the path times its width.
        double length = 0;
        for (std::size_t i = 1; i < c.path.size(); ++i)
            length += std::abs(c.path[i].x - c.path[i - 1].x) + std::abs(c.path[i].y - c.path[i - 1].y);
        // Adding the x and y distances gives the true length only for level and plumb strokes,
        // which crisp paths consist of. The right angle is 15 + 15 = 30 long, so 30 pixels are
        // expected, give or take 4 for the corner and the ends; the two pixel stroke expects 120,
        // give or take 10.
        EXPECT_NEAR(drawn, length * c.width, 2 * c.width * c.width + 2);
    } else {
        EXPECT_GT(blended, 0) << "a slanted stroke is smoothed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ShapeLines,
    ::testing::Values(line_case{"right_angle_mark", 1, {{30, 60}, {30, 45}, {45, 45}}, true},
                      line_case{"level", 1, {{10, 20}, {70, 20}}, true},
                      line_case{"plumb_two_pixels", 2, {{40, 10}, {40, 70}}, true},
                      line_case{"slanted", 1, {{10, 10}, {70, 50}}, false},
                      line_case{"plumb_then_slanted", 1, {{20, 70}, {20, 40}, {60, 10}}, false}),
    [](const ::testing::TestParamInfo<line_case>& info) { return std::string(info.param.name); });

}  // namespace
