// The about view's rights notice stands in the middle of its band, as far as
// the band lies in the usable area.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cmath>
#include <ostream>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::screen_setup;

// Draws the about view on four screens and measures, in the pixels of the picture, whether the
// notice's letters leave about as much of the band free above them as below. Each band_case gives
// one run its size, its system name and its label. The test opens the settings and then the about
// view, and scans the band row by row.
struct band_case {
    const char* name;
    int width;
    int height;
    const char* os;
};

void PrintTo(const band_case& c, std::ostream* out) { *out << c.name; }

class RightsNotice : public ::testing::TestWithParam<band_case> {};

TEST_P(RightsNotice, StandsInTheMiddleOfItsBand)
{
    const band_case& c = GetParam();
    screen_setup setup;
    setup.width = c.width;
    setup.height = c.height;
    setup.os = c.os;
    screen_fixture screen(setup);
    testing::open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btn_about"));
    const auto band = screen.shown("r_orange");
    ASSERT_TRUE(band);
    // Rounding up skips a first row that the band covers only in part: a band at y 599.4 is
    // scanned from row 600.
    const int top = static_cast<int>(std::ceil(band->y));
    // The last usable row itself, hence the minus one; any band below it is left out.
    const int bottom = screen.doc->device.mg_TOP + screen.doc->device.mg_screen_height - 1;
    const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
    // White letters (btncolor) on the theme's red band.
    int first = -1;
    int last = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < p.width(); ++x)
            if (qGreen(p.pixel(x, y)) > 200) {
                if (first < 0)
                    first = y;
                last = y;
                // One bright pixel is enough to count the row.
                break;
            }
    ASSERT_GE(first, 0) << "no notice drawn";
    const int above = first - top;
    const int below = bottom - last;
    // The slack is two pixels plus a tenth of the scanned rows: for rows 600 to 639 it is 2 + 4 =
    // 6, so 12 above and 14 below pass.
    EXPECT_LE(std::abs(above - below), 2 + 0.1 * (bottom - top + 1)) << above << " px above the notice, " << below
                                                                     << " below";
}

INSTANTIATE_TEST_SUITE_P(Screens, RightsNotice,
                         ::testing::Values(band_case{"portrait_410x640", 410, 640, "Linux"},
                                           band_case{"landscape_640x410", 640, 410, "Linux"},
                                           band_case{"tablet_1024x768", 1024, 768, "iPad"},
                                           band_case{"notched_1125x2436", 1125, 2436, "iPhone OS iPhone10,3"}),
                         test_support::case_names(&band_case::name));

}  // namespace
}  // namespace quilvane
