// Choosing a colour theme on the settings view: the swatch row, the index in
// a swatch's name, the rebuild in the same view, and the theme's roles on the
// settings screen, on the calculator screen and in the results document.

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>
#include <string>

#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_steps.h"
#include "support/settings_steps.h"
#include "ui/settings/settings_skins.h"

namespace quilvane {
namespace {

using testing::on_stage;
using testing::open_settings;
using testing::press_calculate;
using testing::screen_fixture;
using testing::sized;
using testing::type_into;
using testing::value_field;

// Fractions are cut off, so an x of box.x + 0.5 lands in the first pixel column of a box that
// starts on a whole pixel. The mask drops the alpha byte that QImage puts on top: 0xff007ab7
// becomes 0x007ab7, the form in which the colours are compared.
std::uint32_t rgb(const QImage& image, double x, double y)
{
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xffffffu;
}

// Turns a colour from the theme table, kept there as text, into the same kind of number that rgb
// gives.
std::uint32_t colour(std::string_view text) { return platform::colour_of(text); }

struct name_case {
    const char* name;
    // The theme number expected from the name, or -1 where the name holds none.
    int index;
};

void PrintTo(const name_case& c, std::ostream* out) { *out << '"' << c.name << "\" -> " << c.index; }

class SwatchNames : public ::testing::TestWithParam<name_case> {};

// Counting underscores from the end lets the part before them hold some too: "a_b_12_0" gives 12.
// Digits are read up to the first other character, so "3x" gives 3 while "x" gives -1. A name with
// a single underscore, such as "btncolor_3", has no number between two of them. The 12 also shows
// that no upper limit is applied here, as there are only seven swatches.
TEST_P(SwatchNames, GiveTheNumberBetweenTheLastTwoUnderscores)
{
    EXPECT_EQ(theme_index_of(GetParam().name), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Names, SwatchNames,
                         ::testing::Values(name_case{"btncolor_3_0", 3}, name_case{"btncolor_0_0", 0},
                                           name_case{"btncolor_6_0", 6}, name_case{"a_b_12_0", 12},
                                           name_case{"btncolor_3x_0", 3}, name_case{"btncolor__0", -1},
                                           name_case{"btncolor_x_0", -1}, name_case{"btncolor3", -1},
                                           name_case{"btncolor_3", -1}, name_case{"", -1}),
                         test_support::text_case_names(&name_case::name));

TEST(Swatches, TheCurrentThemeHasThePinkEdgeAndATouchMovesItAtOnce)
{
    for (const auto& [w, h] : {std::pair{410, 640}, std::pair{640, 410}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        screen_fixture screen(sized(w, h));
        open_settings(screen);
        // Each call draws a new picture and reads the swatches again, because a touch rebuilds the
        // screen in between. The ASSERT inside leaves only this lambda and not the test, but it
        // does keep the loop from indexing a row that is too short.
        auto edges = [&](int current) {
            const QImage image = screen.picture();
            const settings_screen& s = screen.shell->settings;
            ASSERT_EQ(s.ma_btn_colors.size(), 7u);
            for (int i = 0; i < 7; ++i) {
                const platform::rect box = s.ma_btn_colors[static_cast<std::size_t>(i)]->stage_bounds();
                const std::uint32_t edge = i == current ? swatch_current_edge : swatch_other_edge;
                // Sampled half a pixel inside the left side at mid-height, which is on the edge
                // line; the centre sampled next shows the fill, the main colour of the theme the
                // swatch stands for.
                EXPECT_EQ(rgb(image, box.x + 0.5, box.y + box.height / 2), edge) << "swatch " << i;
                EXPECT_EQ(rgb(image, box.x + box.width / 2, box.y + box.height / 2),
                          colour(mga_color[static_cast<std::size_t>(i)].bgcolor))
                    << "swatch " << i;
            }
        };
        // 4 is the theme the fixture starts with. The tap then has to move the pink edge to swatch
        // 2 without OK being tapped.
        edges(4);
        ASSERT_TRUE(screen.stage->tap("btncolor_2_0"));
        EXPECT_EQ(screen.doc->display.mg_bgcolor, 2);
        edges(2);
        // The screen itself is in theme 2 now: its top band.
        EXPECT_EQ(rgb(screen.picture(), 5, 5), colour(mga_color[2].bgcolor));
    }
}

TEST(Swatches, ATouchOnTheCurrentThemeRebuildsTheScreenUnchanged)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    // A choice other than the initial one gives the rebuild something to lose: had it fallen back
    // to the default unit, the selection check at the end would fail.
    testing::choose(screen, "btn_AnglesFormat", "1");
    const QImage before = screen.picture();
    const auto objects_before = screen.stage->objects().size();
    ASSERT_TRUE(screen.stage->tap("btncolor_4_0"));
    screen.stage->hover_at(1, 639);  // the pointer off the swatch, as after a lifted finger
    const QImage after = screen.picture();
    // The picture alone could not show old controls left exactly beneath their new copies, so the
    // number of objects is compared as well.
    EXPECT_EQ(screen.stage->objects().size(), objects_before);
    // QImage compares size and pixels here, so a single pixel of difference fails the test.
    EXPECT_EQ(before, after);
    EXPECT_EQ(screen.shell->settings.groups[list_angle_unit].list->selected_item()->data, "1")
        << "the list's choice comes back as its selection";
}

TEST(Swatches, ATouchInTheAboutViewIsImpossibleAndTheViewSurvivesAThemeChange)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    // Called directly with a swatch's name, which later also works in the about view, where no
    // swatch can be tapped.
    screen.shell->settings.process_color("btncolor_5_0");
    EXPECT_EQ(screen.doc->display.mg_bgcolor, 5);
    ASSERT_TRUE(screen.stage->tap("btn_about"));
    EXPECT_FALSE(screen.shown("btncolor_1_0"));
    EXPECT_FALSE(screen.stage->tap("btncolor_1_0"));
    // This is a valid name, so the theme does become 1 and the screen is rebuilt, but in the about
    // view.
    screen.shell->settings.process_color("btncolor_1_0");
    EXPECT_TRUE(screen.doc->display.mg_about) << "a rebuild keeps the view";
    screen.shell->settings.process_color("btncolor_x_0");
    // Unlike "x", 9 is a readable number, but it lies past the last swatch, 6. It has to be
    // refused before it is used as an index into the theme table.
    screen.shell->settings.process_color("btncolor_9_0");
    EXPECT_EQ(screen.doc->display.mg_bgcolor, 1) << "a name without a theme's number changes nothing";
}

class SettingsRoles : public ::testing::TestWithParam<int> {};

// Fills, bands and edges are read from the drawn picture, while text colours and button skins are
// asked of the objects, since the smoothed edges of letters give no single pixel to rely on. The
// settings view is checked first, then the about view.
TEST_P(SettingsRoles, EveryThemedObjectTakesItsRole)
{
    const int theme = GetParam();
    const theme_colors& roles = mga_color[static_cast<std::size_t>(theme)];
    testing::screen_setup setup = sized(410, 640);
    // The theme is set before the screen is built, so this covers the first drawing in a theme and
    // not the change made by a swatch.
    setup.theme = theme;
    screen_fixture screen(setup);
    open_settings(screen);
    const settings_screen& s = screen.shell->settings;
    QImage image = screen.picture();
    EXPECT_EQ(rgb(image, 5, 5), colour(roles.bgcolor)) << "top band";
    EXPECT_EQ(rgb(image, 5, 300), 0xffffffu) << "white screen";
    const platform::rect list = s.groups[list_decimal_places].list->stage_bounds();
    EXPECT_EQ(rgb(image, list.x + 0.5, list.y + list.height / 2), colour(roles.bgcolor)) << "list edge";
    // Six pixels in and four down lies inside the edge line and close to the corner, clear of the
    // centred text.
    EXPECT_EQ(rgb(image, list.x + 6, list.y + 4), colour(roles.btncolor)) << "list fill";
    const platform::rect anchor = s.groups[list_decimal_places].closed->stage_bounds();
    EXPECT_EQ(rgb(image, anchor.x + anchor.width / 2, anchor.y + 1.5), colour(roles.bgcolor)) << "indicator";
    EXPECT_EQ(s.groups[list_language].label->default_format().colour, colour(roles.textcolor2));
    EXPECT_EQ(s.m_colors->default_format().colour, colour(roles.bgcolor));
    for (const auto* b : {&s.btn_ok, &s.btn_about}) {
        EXPECT_EQ((*b)->skin_of(platform::look::up).fill, colour(roles.btncolor));
        EXPECT_EQ((*b)->skin_of(platform::look::up).line_colour, colour(roles.bgcolor));
        // The pressed and the hovered look share one edge colour, different from the role used at
        // rest.
        EXPECT_EQ((*b)->skin_of(platform::look::down).line_colour, colour(roles.btnovercolor));
        EXPECT_EQ((*b)->skin_of(platform::look::over).line_colour, colour(roles.btnovercolor));
    }
    const platform::rect ok = s.btn_ok->stage_bounds();
    EXPECT_EQ(rgb(image, ok.x + 0.5, ok.y + ok.height / 2), colour(roles.bgcolor)) << "OK's edge";

    ASSERT_TRUE(screen.stage->tap("btn_about"));
    // The picture is a snapshot of the settings view, so it has to be taken again before the about
    // view is measured.
    image = screen.picture();
    EXPECT_EQ(rgb(image, 5, 638), colour(roles.bgcolor)) << "bottom band";
    EXPECT_EQ(s.m_rights->default_format().colour, colour(roles.btncolor));
    EXPECT_EQ(s.m_app_version->default_format().colour, colour(roles.bgcolor));
    EXPECT_EQ(s.btn_terms->skin_of(platform::look::up).fill, colour(roles.btncolor));
}

// Range leaves out its upper end, so the themes run from 0 to theme_count - 1.
INSTANTIATE_TEST_SUITE_P(Themes, SettingsRoles, ::testing::Range(0, theme_count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "theme_" + std::to_string(info.param);
                         });

TEST(ThemeOnReturn, Theme6GreysTheCalculatorScreenAndTheme1ColoursTheResultsDocument)
{
    screen_fixture screen(sized(410, 640));
    type_into(screen, 0, "3");
    type_into(screen, 1, "4");
    // The triangle must be solved before the visit, because the colour checks need a computed
    // value in field 2 next to the typed ones in fields 0 and 1.
    ASSERT_EQ(press_calculate(screen), 1);
    open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btncolor_6_0"));
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    ASSERT_EQ(screen.doc->device.mg_current_screen, 0);
    // Computed values and the toolbar's glyphs are 0x313131; a typed value,
    // in a field that takes input, the keys' grey.
    EXPECT_EQ(value_field(screen, 0)->format().colour, 0x5a5b5bu);
    EXPECT_EQ(value_field(screen, 2)->format().colour, 0x313131u) << value_field(screen, 2)->text();
    EXPECT_EQ(value_field(screen, 2)->text(), "5") << "solved again on return";
    EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "btn_info_text")->default_format().colour, 0x313131u);
    EXPECT_EQ(on_stage<platform::push_button>(*screen.stage, "btn_bg")->skin_of(platform::look::up).fill, 0x555555u);
    const QImage image = screen.picture();
    // The button's place is taken from the stage, so the point measured below, three pixels in
    // from its lower left corner, follows the layout.
    const auto mode0 = screen.shown("btn_format_0");
    ASSERT_TRUE(mode0);
    EXPECT_EQ(rgb(image, mode0->x + 3, mode0->y + mode0->height - 3), 0x555555u);

    // A second visit from the solved state: the results document must be written again in the
    // colours of theme 1, not kept from the return in theme 6.
    open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btncolor_1_0"));
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_NE(screen.screen->results_panel().html.find("#007ab7"), std::string::npos)
        << screen.screen->results_panel().html;
    EXPECT_EQ(screen.screen->results_panel().html.find("#777777"), std::string::npos);
}

TEST(ReturnFromSettings, OnlyTheDecimalPlacesChangedReSolvesAtTheNewPlaces)
{
    screen_fixture screen(sized(410, 640));
    type_into(screen, 0, "3");
    type_into(screen, 1, "4");
    ASSERT_EQ(press_calculate(screen), 1);
    // With sides 3 and 4 the angle is atan(3/4) = 36.8699 degrees, shown as 36.87 at the initial
    // two places and in full at four. The two bytes after it are the small raised ring that serves
    // as the degree sign, in UTF-8.
    EXPECT_EQ(value_field(screen, 3)->text(), "36.87\xCB\x9A");
    const int entries = screen.doc->hist.mg_history_count;
    open_settings(screen);
    testing::choose(screen, "btn_DecimalPlaces", "4");
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_EQ(value_field(screen, 3)->text(), "36.8699\xCB\x9A");
    // More places do not pad a whole result: it stays "5" and does not become "5.0000".
    EXPECT_EQ(value_field(screen, 2)->text(), "5");
    EXPECT_TRUE(screen.doc->solving.mg_is_solved);
    EXPECT_EQ(screen.doc->hist.mg_history_count, entries + 1) << "the silent solve is a full solve";
}

// One side does not make a triangle. The return must put the typed 3 back in its field, but
// neither try to solve nor fill in the others.
TEST(ReturnFromSettings, AnUnsolvedTriangleStaysUnsolvedWhenTheUnitIsUnchanged)
{
    screen_fixture screen(sized(410, 640));
    type_into(screen, 0, "3");
    open_settings(screen);
    testing::choose(screen, "btn_DecimalPlaces", "4");
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_FALSE(screen.doc->solving.mg_is_solved);
    EXPECT_EQ(value_field(screen, 0)->text(), "3");
    EXPECT_EQ(value_field(screen, 2)->text(), "");
}

// Calculate is never pressed, so the solved state can only come from the return itself. The typed
// 30 and 60 degrees become 0.5236 and 1.0472, shown as 0.52 and 1.05 rad, and the remaining 90
// degrees come out as 1.5708, shown as 1.57.
TEST(ReturnFromSettings, AUnitChangeConvertsTheTypedAnglesAndReSolves)
{
    screen_fixture screen(sized(410, 640), [](document_class& d) { d.solving.mg_format = 1; });
    type_into(screen, 0, "5");
    type_into(screen, 3, "30");
    type_into(screen, 4, "60");
    open_settings(screen);
    testing::choose(screen, "btn_AnglesFormat", "1");
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_EQ(screen.doc->solving.mg_format2, 1);
    EXPECT_TRUE(screen.doc->solving.mg_is_solved) << screen.doc->solving.mg_result;
    EXPECT_EQ(value_field(screen, 3)->text(), "0.52 rad");
    EXPECT_EQ(value_field(screen, 4)->text(), "1.05 rad");
    EXPECT_EQ(value_field(screen, 5)->text(), "1.57 rad");
}

// Two angles of 100 degrees already exceed the 180 of a triangle, so the solve on return has to
// fail, and fail silently. The conversion does not depend on it: 100 degrees are 1.7453, shown as
// 1.75 rad.
TEST(ReturnFromSettings, AUnitChangeShowsNoErrorForAnInputThatCannotBeSolved)
{
    screen_fixture screen(sized(410, 640), [](document_class& d) { d.solving.mg_format = 1; });
    type_into(screen, 3, "100");
    type_into(screen, 4, "100");
    type_into(screen, 0, "2");
    open_settings(screen);
    testing::choose(screen, "btn_AnglesFormat", "1");
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_FALSE(screen.doc->solving.mg_is_solved);
    EXPECT_FALSE(screen.doc->display.mg_ishistory) << "no error opened the panel";
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    EXPECT_EQ(value_field(screen, 3)->text(), "1.75 rad") << "converted all the same";
}

}  // namespace
}  // namespace quilvane
