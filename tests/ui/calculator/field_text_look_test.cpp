// A value field's text as the screen draws it: in the keys' grey after every
// change of a field that takes input (a period typed or deleted included),
// and a long value, drawn smaller, in the middle of its box as short ones are.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {
using testing::value_field;

using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;

constexpr std::uint32_t key_grey = 0x5a5b5b;  // the keys' text, and a field's that takes input
constexpr std::uint32_t theme4_text3 = 0x931c22;  // theme 4's textcolor3, a field's default

bool near(QRgb pixel, std::uint32_t colour, int tolerance)
{
    return std::abs(qRed(pixel) - int(colour >> 16 & 0xff)) <= tolerance &&
           std::abs(qGreen(pixel) - int(colour >> 8 & 0xff)) <= tolerance &&
           std::abs(qBlue(pixel) - int(colour & 0xff)) <= tolerance;
}

// The field's inside, clear of its frame (X(4) at most, scaled).
QRect inside(const screen_fixture& screen, const platform::text_field& field)
{
    const platform::rect r = field.stage_bounds();
    const int edge = screen.layout->recalculate(4, scale_axis::horizontal, true) + 1;
    return QRect(int(r.x) + edge, int(r.y) + edge, int(r.width) - 2 * edge, int(r.height) - 2 * edge);
}

struct typing_case {
    const char* name;
    std::vector<std::string> steps;  // after "tap field_0_0", "type 3", "tap field_1_0"
    const char* text;  // what field 1 then shows
};

void PrintTo(const typing_case& c, std::ostream* out) { *out << c.name; }

class FieldColour : public ::testing::TestWithParam<typing_case> {};

TEST_P(FieldColour, FollowsEveryChangeOfTheText)
{
    const typing_case& c = GetParam();
    screen_setup setup;
    setup.theme = 4;
    screen_fixture screen(setup);
    run_steps(screen, {"tap field_0_0", "type 3", "tap field_1_0"});
    run_steps(screen, c.steps);
    const platform::text_field& field = *value_field(screen, 1);
    ASSERT_EQ(field.text(), c.text);
    EXPECT_EQ(field.format().colour, key_grey);

    const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
    int grey = 0;
    int red = 0;
    const QRect area = inside(screen, field);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            grey += near(p.pixel(x, y), key_grey, 12);
            red += near(p.pixel(x, y), theme4_text3, 30);
        }
    EXPECT_GT(grey, 10) << "the text in the keys' grey";
    EXPECT_EQ(red, 0) << "no letter left in the default colour";
}

INSTANTIATE_TEST_SUITE_P(
    Typing, FieldColour,
    ::testing::Values(typing_case{"digits", {"type 45"}, "45"}, typing_case{"a_period", {"type 4.5"}, "4.5"},
                      typing_case{"a_period_last", {"type 4."}, "4."},
                      typing_case{"the_period_deleted", {"type 4.5", "key ←", "key ←"}, "4"},
                      typing_case{"cleared_and_typed_again", {"type 4.5", "key CE", "type 6.7"}, "6.7"}),
    test_support::case_names(&typing_case::name));

struct centred_case {
    const char* name;
    int width;
    int height;
    const char* os;
};

void PrintTo(const centred_case& c, std::ostream* out) { *out << c.name; }

class LongValue : public ::testing::TestWithParam<centred_case> {};

// The rows of grey ink in the field's inside: first and last.
std::pair<int, int> ink_rows(const QImage& p, const QRect& area)
{
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(p.pixel(x, y), key_grey, 40)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// The middle of the field's grey ink, from the box's top.
double ink_middle(const screen_fixture& screen, int i)
{
    const platform::text_field& field = *value_field(screen, i);
    const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
    const auto [first, last] = ink_rows(p, inside(screen, field));
    EXPECT_GE(first, 0) << "no text drawn in field " << i;
    return (first + last + 1) / 2.0 - field.stage_bounds().y;
}

TEST_P(LongValue, StandsInTheMiddleOfItsBox)
{
    const centred_case& c = GetParam();
    screen_setup setup;
    setup.width = c.width;
    setup.height = c.height;
    setup.os = c.os;
    screen_fixture screen(setup);
    // Seven characters and more take the smaller size in landscape; field 1
    // beside it holds a short value in the larger size.
    run_steps(screen, {"tap field_0_0", "type 36.8699", "tap field_1_0", "type 3", "tap field_2_0"});
    ASSERT_EQ(value_field(screen, 0)->text(), "36.8699");
    ASSERT_LT(value_field(screen, 0)->format().size.value_or(0),
              value_field(screen, 1)->format().size.value_or(0));
    const double box = value_field(screen, 0)->stage_bounds().height;
    const double long_middle = ink_middle(screen, 0);
    const double short_middle = ink_middle(screen, 1);
    EXPECT_LE(std::abs(long_middle - short_middle), 0.06 * box)
        << "the long value's digits centre " << long_middle << " px below the top, the short one's " << short_middle
        << " (box " << box << " px)";
}

INSTANTIATE_TEST_SUITE_P(Screens, LongValue,
                         ::testing::Values(centred_case{"phone_640x410", 640, 410, "Linux"},
                                           centred_case{"phone_800x360", 800, 360, "Linux"},
                                           centred_case{"tablet_1024x768", 1024, 768, "iPad"},
                                           centred_case{"tablet_2732x2048", 2732, 2048, "iPad"}),
                         test_support::case_names(&centred_case::name));

struct resize_case {
    const char* name;
    int width, height;  // at start
    int to_width, to_height;  // then resized to
};

void PrintTo(const resize_case& c, std::ostream* out) { *out << c.name; }

class ValueSizeAfterResize : public ::testing::TestWithParam<resize_case> {};

// The sizes of the value texts follow the screen: solved after a resize (or
// a turn), each value has the size it has on a screen started at that size.
TEST_P(ValueSizeAfterResize, IsTheSizeOfAScreenStartedAtThatSize)
{
    const resize_case& c = GetParam();
    const std::vector<std::string> solve = {"tap field_0_0", "type 3", "tap field_1_0", "type 4.25", "key ="};
    screen_setup start;
    start.width = c.width;
    start.height = c.height;
    screen_fixture resized(start);
    run_steps(resized, solve);
    resized.stage->resize(c.to_width, c.to_height);
    run_steps(resized, {"tap field_1_0", "key ←", "type 5", "key ="});

    screen_setup at;
    at.width = c.to_width;
    at.height = c.to_height;
    screen_fixture started(at);
    run_steps(started, {"tap field_0_0", "type 3", "tap field_1_0", "type 4.25"});
    run_steps(started, {"key ←", "type 5", "key ="});
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("field " + std::to_string(i));
        ASSERT_EQ(value_field(resized, i) != nullptr, value_field(started, i) != nullptr);
        if (!value_field(started, i))
            continue;
        ASSERT_EQ(value_field(resized, i)->text(), value_field(started, i)->text());
        EXPECT_EQ(value_field(resized, i)->format().size, value_field(started, i)->format().size);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ValueSizeAfterResize,
                         ::testing::Values(resize_case{"turned", 410, 640, 640, 410},
                                           resize_case{"phone_to_tablet", 410, 640, 1024, 1366},
                                           resize_case{"tablet_to_phone", 1024, 1366, 410, 640}),
                         test_support::case_names(&resize_case::name));

}  // namespace
}  // namespace quilvane
