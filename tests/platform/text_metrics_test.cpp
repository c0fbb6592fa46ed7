// Where the Helvetica face's text stands in its box. The app's boxes are
// laid out for Helvetica's line metrics (ascent about 0.77 em above the
// baseline); a face laid out with taller metrics draws every text too low
// and pushes captions under the fields below them.

#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"

namespace {

using quilvane::testing::ink;

constexpr double gutter = 2;                 // between a text field's box and its first line
constexpr double helvetica_ascent = 0.77;    // em above the baseline
constexpr double helvetica_cap_height = 0.717;

struct metrics_case {
    int size;
    bool bold;
};

class text_metrics_test : public ::testing::TestWithParam<metrics_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();   // before the stage
    platform::stage screen{300, 200};
    platform::text_field field;
};

TEST_P(text_metrics_test, CapitalsStandWhereHelveticaPutsThem)
{
    const metrics_case c = GetParam();
    screen.set_background(0xffffff);
    const int top = 20;
    field.move(10, top);
    field.set_size(280, 150);
    field.set_default_format({.face = "Helvetica", .size = double(c.size), .colour = 0x000000, .bold = c.bold});
    field.set_text("HH");
    screen.add(field);
    const QImage p = quilvane::testing::shot(screen);
    const QRect box = ink(p, p.rect(), QColor(0, 0, 0), 120);
    ASSERT_FALSE(box.isEmpty());
    const double baseline = top + gutter + helvetica_ascent * c.size;
    const double cap_top = baseline - helvetica_cap_height * c.size;
    EXPECT_NEAR(box.top(), cap_top, 1.5) << "size " << c.size;
    EXPECT_NEAR(box.bottom() + 1, baseline, 1.5) << "size " << c.size;
}

// The sizes the calculator screen uses on small phones, tablets and the tall iPhone.
INSTANTIATE_TEST_SUITE_P(sizes, text_metrics_test,
                         ::testing::Values(metrics_case{12, false}, metrics_case{17, false},
                                           metrics_case{22, true}, metrics_case{35, false},
                                           metrics_case{57, false}, metrics_case{72, true}));

}  // namespace
