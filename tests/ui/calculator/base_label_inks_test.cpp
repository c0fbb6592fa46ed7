// The base label's inks as the build measured them: on every screen the
// layout tests use, and across sizes and box widths, the same as measuring
// the captions now; and what the build did not measure is left to the
// measure.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_sizes.h"
#include "ui/calculator/base_label_inks.h"
#include "ui/layout/caption_inks.h"
#include "ui/layout/drawing.h"

namespace quilvane {

void PrintTo(const caption_inks& inks, std::ostream* out)
{
    *out << (inks.inked ? "ink from " : "no ink, ") << inks.top << " to " << inks.bottom;
}

namespace {
using testing::layout_sizes;
using testing::on_stage;
using testing::screen_fixture;
using testing::screen_setup;
using testing::screen_size;

constexpr int base_field = 1;

platform::text_format base_format(int font)
{
    return text_format_of("Helvetica", font, 0x000000, platform::text_align::centre);
}

TEST(BaseLabelInks, AgreeWithTheMeasureOnEveryLayoutScreen)
{
    for (const screen_size& s : layout_sizes)
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", mode " + std::to_string(mode));
            screen_setup setup;
            setup.width = s.width;
            setup.height = s.height;
            setup.mode = mode;
            setup.os = s.os;
            screen_fixture screen(setup);
            const auto& base = on_stage<platform::text_field>(*screen.stage, "ma_sides[1]");
            ASSERT_TRUE(base);
            const std::optional<caption_inks> known =
                base_label_inks_known(mode, base->default_format(), base->width());
            // Measured by the build for this very platform, fonts and Qt: no screen here measures at start.
            ASSERT_TRUE(known.has_value());
            EXPECT_EQ(*known, measure_caption_inks(mode, base_field, base->default_format(), base->width(),
                                                   base->height()));
        }
}


class BaseLabelInksAcross : public ::testing::TestWithParam<int> {};

// The widths step by one pixel past a few multiples of the font: the build
// keeps one row per width parity, which must hold for every width.
TEST_P(BaseLabelInksAcross, AgreeWithTheMeasureAtEveryWidth)
{
    const int font = GetParam();
    screen_fixture screen;  // the fonts loaded, as in the app
    for (int mode = 0; mode < 2; ++mode)
        for (const int times : {7, 12, 20})
            for (int extra = 0; extra < 3; ++extra) {
                const int width = font * times + 8 + extra;  // past the 2-pixel gutters
                SCOPED_TRACE("mode " + std::to_string(mode) + ", width " + std::to_string(width));
                const std::optional<caption_inks> known = base_label_inks_known(mode, base_format(font), width);
                ASSERT_TRUE(known.has_value());
                EXPECT_EQ(*known, measure_caption_inks(mode, base_field, base_format(font), width, font * 5 / 4));
            }
}

INSTANTIATE_TEST_SUITE_P(Fonts, BaseLabelInksAcross, ::testing::Values(1, 6, 13, 20, 31, 46, 77, 106, 128),
                         [](const ::testing::TestParamInfo<int>& info) { return "Font" + std::to_string(info.param); });

struct refused_case {
    const char* name;
    platform::text_format format;
    double width;
};

// Each is one way a box can differ from what the build measured.
const refused_case refused_cases[] = {
    {"bold", text_format_of("Helvetica", 20, 0x000000, platform::text_align::centre, true), 400},
    {"left aligned", text_format_of("Helvetica", 20, 0x000000, platform::text_align::left), 400},
    {"another face", text_format_of("Webdings", 20, 0x000000, platform::text_align::centre), 400},
    {"a fraction of a pixel size", [] {
         platform::text_format f = text_format_of("Helvetica", 20, 0x000000, platform::text_align::centre);
         f.size = 20.5;
         return f;
     }(),
     400},
    {"larger than measured", text_format_of("Helvetica", 400, 0x000000, platform::text_align::centre), 4000},
    {"too narrow for one line", text_format_of("Helvetica", 20, 0x000000, platform::text_align::centre), 40},
    {"a fraction of a pixel wide", text_format_of("Helvetica", 20, 0x000000, platform::text_align::centre), 400.5},
};

class BaseLabelInksRefused : public ::testing::TestWithParam<refused_case> {};

TEST_P(BaseLabelInksRefused, AreLeftToTheMeasure)
{
    screen_fixture screen;
    EXPECT_FALSE(base_label_inks_known(0, GetParam().format, GetParam().width).has_value());
    EXPECT_FALSE(base_label_inks_known(1, GetParam().format, GetParam().width).has_value());
}

INSTANTIATE_TEST_SUITE_P(Boxes, BaseLabelInksRefused, ::testing::ValuesIn(refused_cases),
                         quilvane::test_support::case_names(&refused_case::name));

}  // namespace
}  // namespace quilvane
