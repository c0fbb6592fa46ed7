// Every text of the working area fits its box in every language: the
// settings caption and the mode buttons' captions on one line of their box, the fields' captions
// in their caption box, and the side labels along their sides. A translation
// too long for its box loses words or letters under the box's edge.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/languages.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_sizes.h"
#include "support/screen_steps.h"
#include "ui/calculator/calculator_design.h"
#include "ui/calculator/triangle_figure.h"

namespace quilvane {
namespace {
using testing::array_on_stage;
using testing::on_stage;

using testing::layout_sizes;
using testing::screen_fixture;
using testing::screen_setup;
using testing::screen_size;

std::string where(const screen_size& s, int mode, int input_mode)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height) + ", mode " + std::to_string(mode) +
           ", input mode " + std::to_string(input_mode + 1);
}

// A box may be this much narrower than its text's natural width (which
// keeps a 2-pixel gutter each side): sub-pixel rounding, not lost ink.
constexpr double slack = 0.5;

class TextFit : public ::testing::TestWithParam<int> {};

TEST_P(TextFit, CaptionsAndLabelsFitTheirBoxes)
{
    const int language = GetParam();
    for (const screen_size& s : layout_sizes)
        for (int mode = 0; mode < 2; ++mode)
            for (int input_mode = 0; input_mode < 2; ++input_mode) {
                screen_setup setup;
                setup.width = s.width;
                setup.height = s.height;
                setup.mode = mode;
                setup.input_mode = input_mode;
                setup.language = language;
                setup.os = s.os;
                screen_fixture screen(setup);
                SCOPED_TRACE(where(s, mode, input_mode));

                const auto* info_text = on_stage<platform::text_field>(*screen.stage, "btn_info_text");
                ASSERT_TRUE(info_text && info_text->on_stage());
                EXPECT_EQ(info_text->line_count(), 1) << info_text->text();
                EXPECT_LE(info_text->natural_width(), info_text->width() + slack) << info_text->text();
                for (const auto* caption : array_on_stage<platform::text_field>(*screen.stage, "ma_btnText", 2)) {
                    ASSERT_TRUE(caption && caption->on_stage());
                    EXPECT_EQ(caption->line_count(), 1) << caption->text();
                    EXPECT_LE(caption->natural_width(), caption->width() + slack) << caption->text();
                }
                for (const auto* title : array_on_stage<platform::text_field>(*screen.stage, "ma_Titles", 8)) {
                    if (title && title->on_stage() && title->visible()) {
                        EXPECT_LE(title->natural_width(), title->width() + slack) << title->text();
                    }
                }
                for (const auto* side : array_on_stage<platform::text_field>(*screen.stage, "ma_sides", 3)) {
                    if (side && side->on_stage() && side->visible()) {
                        EXPECT_LE(side->natural_width(), side->width() + slack) << side->text();
                    }
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Range(0, language_count),
                         test_support::case_names([](int language) { return std::string(language_code(language)); }));

}  // namespace
}  // namespace quilvane

namespace quilvane {
namespace {

// In landscape the base's label hangs from the base, whose corner rows sit
// 20 design units above the bottom: its box runs past the screen, so its
// text must stand high enough in the box to end on screen.
TEST(BaseLabel, StandsOnTheScreenInLandscape)
{
    for (const screen_size s : {screen_size{640, 410, "Linux"}, screen_size{800, 360, "Linux"},
                                screen_size{1024, 768, "iPad"}, screen_size{2436, 1125, "iPhone OS iPhone10,3"}})
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(where(s, mode, 0));
            screen_setup setup;
            setup.width = s.width;
            setup.height = s.height;
            setup.mode = mode;
            setup.os = s.os;
            screen_fixture screen(setup);
            const auto& base = on_stage<platform::text_field>(*screen.stage, "ma_sides[1]");
            ASSERT_TRUE(base && base->on_stage());
            const platform::rect box = base->stage_bounds();
            const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(p.height(), s.height);
            // The label's black text, within its box on screen.
            int lowest = -1;
            for (int y = std::max(0, int(box.y)); y < p.height(); ++y)
                for (int x = std::max(0, int(box.x)); x < std::min(p.width(), int(box.x + box.width)); ++x)
                    if (qGray(p.pixel(x, y)) < 60)
                        lowest = y;
            ASSERT_GE(lowest, 0) << "no text drawn";
            EXPECT_LT(lowest, s.height - 1) << "text cut off by the bottom edge";
        }
}

}  // namespace
}  // namespace quilvane

namespace quilvane {
namespace {

// The y the figure gives the base's label on this screen, before any lift.
double figure_base_label_y(const screen_fixture& screen)
{
    const document_class& d = *screen.doc;
    const std::vector<layout_row>& rows = screen.layout->mgla_scene[0][static_cast<std::size_t>(d.device.mg_orientation)];
    const int first = corner_rows_of(d.solving.mg_format, d.solving.mg_format3);
    auto corner = [&](int k) {
        const layout_row& r = rows[static_cast<std::size_t>(first + k)];
        return figure_corner{r.x, r.y, r.width, r.height, r.font};
    };
    const screen_layout& l = *screen.layout;
    const figure_layout f = layout_figure(
        d.solving.mg_format, d.solving.mg_format3, d.device.mg_orientation, corner(0), corner(1), corner(2),
        [&l](int v) { return l.recalculate(v, scale_axis::horizontal, true); },
        [&l](int v) { return l.recalculate(v, scale_axis::vertical, true); });
    return f.sides[1].y;
}

// Where its letters stay on the screen, the base's label keeps the place the
// figure gives it (its box may run past the bottom: the letters decide, not
// the line box), clear of the base: a clean row between the figure's fill and
// the label's ink. Its place is the same in every language.
TEST(BaseLabel, KeepsItsPlaceClearOfTheBaseWhereItsLettersFit)
{
    for (const screen_size s : {screen_size{640, 410, "Linux"}, screen_size{2400, 1080, "Linux"},
                                screen_size{800, 360, "Linux"}, screen_size{2436, 1125, "iPhone OS iPhone10,3"}})
        for (int mode = 0; mode < 2; ++mode) {
            double first_language_y = -1;
            double part_y = 0;
            double deepest = 0;  // the lowest ink below the box's top, of every language
            for (int language = 0; language < language_count; ++language) {
                SCOPED_TRACE(where(s, mode, 0) + ", " + std::string(language_code(language)));
                screen_setup setup;
                setup.width = s.width;
                setup.height = s.height;
                setup.mode = mode;
                setup.language = language;
                setup.os = s.os;
                screen_fixture screen(setup);
                const auto& base = on_stage<platform::text_field>(*screen.stage, "ma_sides[1]");
                ASSERT_TRUE(base && base->on_stage());
                const platform::rect box = base->stage_bounds();
                if (first_language_y < 0)
                    first_language_y = box.y;
                EXPECT_EQ(box.y, first_language_y) << "the same place as in the first language";
                const platform::rect ink = base->ink_bounds();
                ASSERT_GT(ink.height, 0) << "no letters";
                EXPECT_LE(box.y + ink.y + ink.height, s.height) << "the letters end on the screen";
                deepest = std::max(deepest, ink.y + ink.height);
                part_y = figure_base_label_y(screen);
                // The pixels are read in three languages: Latin, Greek and Japanese letters.
                if (language != 1 && language != 11 && language != 13)
                    continue;
                const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
                const int left = std::max(0, int(box.x));
                const int right = std::min(p.width(), int(box.x + box.width));
                int first_ink = -1;
                int last_fill = -1;
                for (int y = std::max(0, int(box.y) - 20); y < p.height(); ++y)
                    for (int x = left; x < right; ++x) {
                        const QRgb c = p.pixel(x, y);
                        if (qGray(c) < 60 && first_ink < 0)
                            first_ink = y;
                        if (first_ink < 0 && qRed(c) > 150 && qGreen(c) < 90)
                            last_fill = y;
                    }
                ASSERT_GE(first_ink, 0) << "no text drawn";
                ASSERT_GE(last_fill, 0) << "no figure above the label";
                EXPECT_GE(first_ink - last_fill, 2) << "the label's text touches the base";
            }
            SCOPED_TRACE(where(s, mode, 0));
            const double lift = part_y - first_language_y;
            EXPECT_GE(lift, 0) << "never lowered";
            if (lift > 0) {
                EXPECT_GT(part_y + deepest, s.height) << "lifted although every language's letters fit";
                EXPECT_GT(first_language_y + deepest, s.height - 1) << "lifted further than the letters need";
            }
            if (s.width == 640) {
                EXPECT_EQ(lift, 0) << "every language's letters fit at the figure's place";
            }
        }
}

}  // namespace
}  // namespace quilvane

namespace quilvane {
namespace {
using testing::solve;
using testing::typed;
using testing::value_field;

// The values of a solve at 8 decimals stand whole in their fields: on a tall
// phone the font grows faster than the field widths, and a field that cut its
// text would show another number ("224.501670" for 224.50167037) or lose
// the unit mark.
struct long_values {
    const char* name;
    int mode;
    int unit;
    std::vector<typed> values;
};

const long_values long_value_cases[] = {
    {"RightDegrees", 0, 0, {{0, "100"}, {1, "201"}}},
    {"RightRadians", 0, 1, {{0, "100"}, {1, "201"}}},
    {"GeneralDegrees", 1, 0, {{0, "5"}, {1, "7"}, {3, "30"}}},
};

void PrintTo(const long_values& c, std::ostream* out) { *out << c.name; }

class ValueFit : public ::testing::TestWithParam<long_values> {};

TEST_P(ValueFit, SolvedValuesStandWholeInTheirFields)
{
    const long_values& c = GetParam();
    for (const screen_size& s : layout_sizes)
        for (int input_mode = 0; input_mode < 2; ++input_mode) {
            SCOPED_TRACE(where(s, c.mode, input_mode));
            screen_setup setup;
            setup.width = s.width;
            setup.height = s.height;
            setup.mode = c.mode;
            setup.input_mode = input_mode;
            setup.os = s.os;
            screen_fixture screen(setup, [&](document_class& d) {
                d.precision.mg_DP_max = 8;
                d.solving.mg_format2 = c.unit;
            });
            ASSERT_TRUE(solve(screen, c.values));
            for (int i = 0; i < 8; ++i) {
                const platform::text_field* field = value_field(screen, i);
                if (field && field->on_stage() && field->visible() && !field->text().empty()) {
                    EXPECT_LE(field->natural_width(), field->width() + slack) << "field " << i << ": " << field->text();
                }
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Solves, ValueFit, ::testing::ValuesIn(long_value_cases),
                         test_support::case_names(&long_values::name));

}  // namespace
}  // namespace quilvane
