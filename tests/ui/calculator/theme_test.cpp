// Every themed colour of the calculator screen comes from the current theme,
// read from the screen as drawn.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "results/palette.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::on_stage;
using testing::value_field;

using testing::screen_fixture;
using testing::sized;

std::uint32_t rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xffffffu;
}

std::uint32_t colour(std::string_view text)
{
    return platform::colour_of(std::string(text));
}

class ThemeColours : public ::testing::TestWithParam<int> {};

TEST_P(ThemeColours, FollowTheCurrentTheme)
{
    const int theme = GetParam();
    const theme_colors& roles = mga_color[static_cast<std::size_t>(theme)];
    testing::screen_setup setup = sized(410, 640);
    setup.theme = theme;
    screen_fixture screen(setup);

    // Fields view: the mode buttons' faces and the figure in the main colour.
    QImage image = screen.picture();
    ASSERT_FALSE(image.isNull());
    const auto mode0 = screen.shown("btn_format_0");
    ASSERT_TRUE(mode0);
    EXPECT_EQ(rgb(image, static_cast<int>(mode0->x) + 3, static_cast<int>(mode0->y + mode0->height) - 3),
              colour(roles.bgcolor));
    // Inside the right triangle (360,350) (360,600) (20,600), away from its labels.
    EXPECT_EQ(rgb(image, 300, 560), colour(roles.bgcolor));

    // The value text, the settings caption and the toolbar glyphs.
    EXPECT_EQ(value_field(screen, 0)->default_format().colour, colour(roles.textcolor3));
    EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "btn_info_text")->default_format().colour, colour(roles.textcolor));
    EXPECT_EQ(on_stage<platform::push_button>(*screen.stage, "btn_info")->skin_of(platform::look::up).fill, colour(roles.screencolor));
    EXPECT_EQ(on_stage<platform::push_button>(*screen.stage, "btn_history")->skin_of(platform::look::up).fill, colour(roles.screencolor));

    // Keypad view: the calculate key's face.
    ASSERT_TRUE(screen.stage->tap("field_0_0"));
    image = screen.picture();
    const auto calculate = screen.shown("=");
    ASSERT_TRUE(calculate);
    EXPECT_EQ(rgb(image, static_cast<int>(calculate->x) + 3, static_cast<int>(calculate->y) + 3),
              colour(roles.bgcolor));
    // The gaps between the keys show the black backing.
    EXPECT_EQ(rgb(image, static_cast<int>(calculate->x) - 1, static_cast<int>(calculate->y) + 10), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeColours, ::testing::Values(0, 1, 2, 3, 4, 5, 6),
                         test_support::case_names([](int theme) { return "Theme" + std::to_string(theme); }));

TEST(ThemeColoursInputMode2, TheFigureTurnsRoundInPortrait)
{
    // The fields stand on the figure: filled with the button colour, outlined
    // in the main colour. In landscape it looks as in input mode 1.
    for (const auto& [w, h, filled_with_main] : {std::tuple{410, 640, false}, std::tuple{640, 410, true}}) {
        testing::screen_setup setup = sized(w, h, 0, 1);
        setup.theme = 2;
        screen_fixture screen(setup);
        const QImage image = screen.picture();
        const theme_colors& roles = mga_color[2];
        // Portrait corners (360,110) (360,360) (20,360); landscape (450,220) (450,390) (100,390).
        const int x = filled_with_main ? 420 : 340;
        const int y = filled_with_main ? 370 : 300;
        EXPECT_EQ(rgb(image, x, y), filled_with_main ? colour(roles.bgcolor) : colour(roles.btncolor))
            << w << " x " << h;
        // The outline along the vertical leg.
        const int leg_x = filled_with_main ? 450 : 360;
        const int leg_y = 300;  // clear of the fields on the figure
        EXPECT_EQ(rgb(image, leg_x, leg_y), filled_with_main ? colour(roles.btncolor) : colour(roles.bgcolor))
            << w << " x " << h;
        // The corner letters turn black on the button-coloured fill; side labels are always black.
        const auto* alpha = on_stage<platform::text_field>(*screen.stage, "ma_angles[0]");
        ASSERT_TRUE(alpha);
        EXPECT_EQ(alpha->default_format().colour, filled_with_main ? colour(roles.btncolor) : 0x000000u)
            << w << " x " << h;
        if (const auto* side = on_stage<platform::text_field>(*screen.stage, "ma_sides[1]")) {
            EXPECT_EQ(side->default_format().colour, 0x000000u) << w << " x " << h;
        }
    }
}

}  // namespace
}  // namespace quilvane
