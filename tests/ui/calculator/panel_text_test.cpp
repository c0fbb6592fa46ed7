// The results panel as a reader sees it: its lettering grows with the screen
// as the value fields' does, and it shows a scroll bar only for a text that
// does not fit.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {
using testing::value_field;

using testing::screen_fixture;
using testing::screen_setup;

bool is_dark(QRgb pixel) { return qGray(pixel) < 128; }

// The height of the first run of rows holding dark ink within area.
int first_line_ink(const QImage& p, QRect area)
{
    area = area.intersected(p.rect());
    int first = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = is_dark(p.pixel(x, y));
        if (ink && first < 0)
            first = y;
        if (!ink && first >= 0)
            return y - first;
    }
    return first < 0 ? 0 : area.bottom() + 1 - first;
}

QRect pixels(const platform::rect& r) { return QRect(int(r.x), int(r.y), int(r.width), int(r.height)); }

struct sized_case {
    const char* name;
    int width;
    int height;
    const char* os;
};

// The first line of the history, "Height(h) : 3", against the value "3" in
// its field: a capital and parentheses against a digit, the same ratio at
// every size when both grow alike.
double panel_to_field(const sized_case& c)
{
    screen_setup setup;
    setup.width = c.width;
    setup.height = c.height;
    setup.os = c.os;
    screen_fixture screen(setup);
    EXPECT_TRUE(testing::solve(screen, {{0, "3"}, {1, "4"}}));
    const QImage fields = screen.picture().convertToFormat(QImage::Format_RGB32);
    const platform::rect box = value_field(screen, 0)->stage_bounds();
    const int edge = screen.layout->recalculate(4, scale_axis::horizontal, true) + 1;
    const int digit = first_line_ink(fields, pixels(box).adjusted(edge, edge, -edge, -edge));

    EXPECT_TRUE(testing::tap(screen, "btn_history"));
    EXPECT_TRUE(screen.screen->results_panel().on_screen);
    const QImage panel = screen.picture().convertToFormat(QImage::Format_RGB32);
    const int line = first_line_ink(panel, pixels(testing::results_view(screen)->viewport()));
    EXPECT_GT(digit, 0);
    EXPECT_GT(line, 0);
    return digit > 0 ? double(line) / digit : 0;
}

TEST(PanelText, GrowsWithTheScreenAsTheFieldsValuesDo)
{
    const sized_case sizes[] = {{"phone_360x640", 360, 640, "Linux"},
                                {"tablet_1024x768", 1024, 768, "iPad"},
                                {"tall_phone_1080x2400", 1080, 2400, "Linux"}};
    std::vector<double> ratios;
    for (const sized_case& c : sizes) {
        SCOPED_TRACE(c.name);
        ratios.push_back(panel_to_field(c));
    }
    for (std::size_t i = 1; i < ratios.size(); ++i)
        EXPECT_NEAR(ratios[i], ratios[0], 0.15 * ratios[0])
            << sizes[i].name << " against " << sizes[0].name << ": first line to field value";
}

// Dark or grey pixels in the panel's right-hand strip, where a vertical
// scroll bar stands; the text lines, left-aligned and short, never reach it.
int scroll_bar_pixels(const screen_fixture& screen)
{
    const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
    const QRect panel = pixels(testing::results_view(screen)->viewport());
    int count = 0;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        for (int x = panel.right() - 14; x <= panel.right(); ++x)
            count += qGray(p.pixel(x, y)) < 235;
    return count;
}

struct history_case {
    const char* name;
    int solves;
    bool scrolls;
};

void PrintTo(const history_case& c, std::ostream* out) { *out << c.name; }

class PanelScrollBar : public ::testing::TestWithParam<history_case> {};

TEST_P(PanelScrollBar, ShowsOnlyWhenTheTextDoesNotFit)
{
    const history_case& c = GetParam();
    screen_fixture screen(testing::sized(640, 360));
    for (int i = 0; i < c.solves; ++i) {
        ASSERT_TRUE(testing::solve(screen, {{0, std::to_string(3 + i)}, {1, "4"}}));
        testing::tap(screen, "field_0_0");
    }
    ASSERT_TRUE(testing::tap(screen, "btn_history"));
    ASSERT_TRUE(screen.screen->results_panel().on_screen);
    if (c.scrolls)
        EXPECT_GT(scroll_bar_pixels(screen), 0);
    else
        EXPECT_EQ(scroll_bar_pixels(screen), 0);
}

INSTANTIATE_TEST_SUITE_P(Histories, PanelScrollBar,
                         ::testing::Values(history_case{"one_entry_fits", 1, false},
                                           history_case{"three_entries_scroll", 3, true}),
                         test_support::case_names(&history_case::name));

}  // namespace
}  // namespace quilvane
