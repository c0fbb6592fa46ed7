// The show/hide button's triangle is a picture, not a letter: it stands in
// the middle of its bar, not on the line that letters would stand on.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <ostream>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::screen_setup;

// Measures on the finished picture how far the dark mark on the show_hide bar stands from the
// bar's top and bottom rows, and requires the two gaps to be nearly equal. Each bar_case supplies
// a screen size; the test opens the panel there and scans the pixels inside the bar's box.
struct bar_case {
    const char* name;
    int width;
    int height;
};

void PrintTo(const bar_case& c, std::ostream* out) { *out << c.name; }

class ShowHideMark : public ::testing::TestWithParam<bar_case> {};

TEST_P(ShowHideMark, StandsInTheMiddleOfItsBar)
{
    const bar_case& c = GetParam();
    screen_fixture screen(testing::sized(c.width, c.height));
    // The solve comes first because a fresh screen has its history button disabled, and the bar is
    // not shown until the panel is up.
    ASSERT_TRUE(testing::solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(testing::tap(screen, "btn_history"));
    const auto bar = screen.shown("show_hide");
    ASSERT_TRUE(bar);
    const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
    // The mark is 0x252525 on the bar's 0xd3d3cb.
    int first = -1;
    int last = -1;
    // Only pixel rows wholly inside the bar are scanned: a bar at y 600.4, 30 high, gives rows 601
    // to 629.
    const int top = static_cast<int>(std::ceil(bar->y));
    const int bottom = static_cast<int>(bar->y + bar->height) - 1;
    // qGray gives 37 for the mark and 209 for the bar, so the limit of 100 parts them.
    for (int y = top; y <= bottom; ++y)
        for (int x = static_cast<int>(bar->x); x < static_cast<int>(bar->x + bar->width); ++x)
            if (qGray(p.pixel(x, y)) < 100) {
                if (first < 0)
                    first = y;
                last = y;
                // One dark pixel settles a row; this leaves only the x loop, so last ends at the
                // lowest dark row.
                break;
            }
    ASSERT_GE(first, 0) << "no mark drawn";
    const int above = first - top;
    const int below = bottom - last;
    // The gaps differ by twice the mark's offset: a bar 40 high allows a difference of 3, or 1.5
    // pixels off centre.
    EXPECT_LE(std::abs(above - below), 1 + 0.05 * bar->height) << above << " px above the mark, " << below << " below";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowHideMark,
                         ::testing::Values(bar_case{"landscape_640x360", 640, 360},
                                           bar_case{"portrait_410x640", 410, 640},
                                           bar_case{"tall_1080x2400", 1080, 2400}),
                         test_support::case_names(&bar_case::name));

}  // namespace
}  // namespace quilvane
