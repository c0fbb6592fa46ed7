// The details of the shown solution: the figure opens them in the results
// panel, the panel's close controls and a rebuild treat them as the panel,
// and "show this triangle" puts the second triangle into the fields as a
// solve of it. All through taps on the real platform.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "i18n/own_words.h"
#include "facts/details_document.h"
#include "platform/contrast.h"
#include "results/colour_text.h"
#include "results/results_document.h"
#include "results/palette.h"
#include "support/accessibility.h"
#include "support/case_names.h"
#include "support/screen_steps.h"
#include "support/settings_steps.h"

namespace quilvane::testing {
namespace {

constexpr int german = 3;

const std::vector<typed> two_triangles{{0, "5"}, {1, "7"}, {3, "30"}};

screen_setup general(int language = 1)
{
    screen_setup s = sized(410, 640, 1);
    s.language = language;
    return s;
}

bool cue_shown(const screen_fixture& screen)
{
    const auto* cue = on_stage<platform::shape>(*screen.stage, "m_details_cue");
    return cue && cue->info().visible;
}

std::string panel_text(const screen_fixture& screen) { return results_text(screen); }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Taps the link of the panel's document through the view, where it is drawn.
bool tap_link(screen_fixture& screen, const std::string& href)
{
    const platform::web_view* panel = results_view(screen);
    if (!panel)
        return false;
    const platform::rect at = panel->link_rect(href);
    if (at.width <= 0)
        return false;

    screen.stage->tap_at(at.x + at.width / 2, at.y + at.height / 2);
    return true;
}

std::vector<std::string> fields_shown(const screen_fixture& screen)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 8; ++i) texts.push_back(field_text(screen, i));
    return texts;
}

const std::vector<std::string> first_fields{"5", "7", "9.63", "30˚", "44.43˚", "105.57˚", "21.63", "16.86"};
const std::vector<std::string> second_fields{"5", "7", "2.49", "30˚", "135.57˚", "14.43˚", "14.49", "4.36"};

TEST(DetailsView, TheFigureTellsThatTwoTrianglesFitAndOpensBoth)
{
    screen_fixture screen(general());
    EXPECT_FALSE(cue_shown(screen)) << "no solution, no details";
    ASSERT_TRUE(solve(screen, two_triangles));
    ASSERT_EQ(view_shown(screen), "fields");
    ASSERT_TRUE(cue_shown(screen));
    EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "m_details_cue_text")->text(), "2");
    EXPECT_EQ(on_stage<platform::shape>(*screen.stage, "m_Triangle")->accessible().role, "button");
    EXPECT_EQ(on_stage<platform::shape>(*screen.stage, "m_Triangle")->accessible().name, "Details: two triangles");

    ASSERT_TRUE(tap(screen, "m_Triangle"));
    EXPECT_EQ(view_shown(screen), "panel");
    EXPECT_TRUE(screen.doc->display.mg_details);
    const std::string text = panel_text(screen);
    for (const char* part : {"First triangle", "Side c : 9.63", "Second triangle", "Side c : 2.49",
                             "Angle β : 135.57˚", "Height hb: 1.25", "Type: scalene, obtuse", "Show this triangle",
                             "How it was solved", "Two triangles fit: b·sin α = 7·sin 30˚ = 3.5 < a = 5 < b = 7"})
        EXPECT_TRUE(contains(text, part)) << part << "\n"
                                          << text;
    // The drawing is in the document, drawn: the figure's fill colour, at
    // the drawing's faint opacity over white, shows in the top of the panel.
    const QImage picture = screen.picture();
    const platform::rect panel = testing::panel_box(screen);
    const QColor tint(250, 226, 227);  // 0xd51320 at 0.12 over white
    int tinted = 0;
    for (int y = static_cast<int>(panel.y); y < static_cast<int>(panel.y + panel.width / 2); y += 2)
        for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.x + panel.width); x += 2) {
            const QColor c = picture.pixelColor(x, y);
            tinted += std::abs(c.red() - tint.red()) <= 3 && std::abs(c.green() - tint.green()) <= 3 &&
                      std::abs(c.blue() - tint.blue()) <= 3;
        }
    EXPECT_GT(tinted, 50) << "the drawing is not drawn";
}

TEST(DetailsView, ShowThisTrianglePutsTheSecondIntoTheFieldsAsASolve)
{
    screen_fixture screen(general());
    ASSERT_TRUE(solve(screen, two_triangles));
    const int entries = screen.doc->hist.mg_history_count;
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    ASSERT_TRUE(tap_link(screen, show_triangle_link(1)));

    EXPECT_EQ(view_shown(screen), "fields");
    EXPECT_EQ(fields_shown(screen), second_fields);
    EXPECT_EQ(screen.doc->hist.mg_history_count, entries + 1);
    EXPECT_TRUE(contains(screen.doc->solving.mg_result, "Side c : 2.49<br>")) << screen.doc->solving.mg_result;
    EXPECT_TRUE(on_stage<platform::push_button>(*screen.stage, "btn_email2")->info().visible) << "the e-mail of a result";

    // Its details show it as the one in the fields: the link goes to the first.
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    EXPECT_TRUE(results_view(screen)->link_rect(show_triangle_link(1)).width == 0);
    ASSERT_TRUE(tap_link(screen, show_triangle_link(0)));
    EXPECT_EQ(fields_shown(screen), first_fields);
    EXPECT_EQ(screen.doc->hist.mg_history_count, entries + 2);

    // Back and forward browse them as solves: the newest entry first, then
    // the second triangle, then the first solve.
    const std::vector<std::pair<const char*, std::vector<std::string>>> browsing{
        {"btn_back", first_fields}, {"btn_back", second_fields}, {"btn_back", first_fields}, {"btn_forward", second_fields}};
    for (const auto& [button, fields] : browsing) {
        ASSERT_TRUE(tap(screen, button)) << button;
        EXPECT_EQ(fields_shown(screen), fields) << button;
    }
    // A browsed entry has its details too.
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    EXPECT_TRUE(contains(panel_text(screen), "Second triangle"));
}

// The panel's show/hide button and a background tap close the details as
// they close the panel; a turn or a resize keeps them open, made anew.
struct closing_case {
    const char* name;
    std::vector<std::string> steps;
    bool open_after;
};

void PrintTo(const closing_case& c, std::ostream* os) { *os << c.name; }

class DetailsPanel : public ::testing::TestWithParam<closing_case> {};

TEST_P(DetailsPanel, ClosesAndKeepsAsThePanel)
{
    screen_fixture screen(general());
    ASSERT_TRUE(solve(screen, two_triangles));
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    for (const std::string& step : GetParam().steps) {
        if (step == "turn")
            screen.stage->turn();
        else if (step == "resize")
            screen.stage->resize(480, 800);
        else
            ASSERT_TRUE(tap(screen, step)) << step;
    }
    EXPECT_EQ(view_shown(screen), GetParam().open_after ? "panel" : "fields");
    EXPECT_EQ(screen.doc->display.mg_details, GetParam().open_after);
    if (GetParam().open_after) {
        EXPECT_TRUE(contains(panel_text(screen), "How it was solved"));
    } else {
        EXPECT_TRUE(cue_shown(screen)) << "the solution is still shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, DetailsPanel,
                         ::testing::Values(closing_case{"ShowHideButton", {"btn_show_hide"}, false},
                                           closing_case{"BackgroundTap", {"btn_bg"}, false},
                                           closing_case{"Turn", {"turn"}, true},
                                           closing_case{"TurnTwice", {"turn", "turn"}, true},
                                           closing_case{"Resize", {"resize"}, true}),
                         test_support::case_names(&closing_case::name));

TEST(DetailsView, WithoutASolutionTheFigureIsTheBackground)
{
    screen_fixture screen(general());
    run_steps(screen, {"tap field_0_0", "type 5"});
    ASSERT_EQ(view_shown(screen), "keypad");
    // The figure is under the keypad in that view; from the fields view a
    // tap on it deselects as a background tap does.
    run_steps(screen, {"tap btn_bg"});
    EXPECT_EQ(on_stage<platform::shape>(*screen.stage, "m_Triangle")->accessible().role, "graphic");
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    EXPECT_EQ(view_shown(screen), "fields");
    EXPECT_FALSE(screen.doc->display.mg_details);

    // Edited after a solve, the fields show no solution any more.
    screen_fixture edited(general());
    ASSERT_TRUE(solve(edited, two_triangles));
    run_steps(edited, {"tap field_0_0", "type 6", "tap btn_bg"});
    EXPECT_FALSE(cue_shown(edited));
    ASSERT_TRUE(tap(edited, "m_Triangle"));
    EXPECT_FALSE(edited.doc->display.mg_details);
}

TEST(DetailsView, KeyAndScreenReaderPressOpenThem)
{
    screen_fixture by_key(general());
    ASSERT_TRUE(solve(by_key, two_triangles));
    by_key.stage->set_focus(on_stage<platform::shape>(*by_key.stage, "m_Triangle"));
    ASSERT_TRUE(by_key.stage->press_key("Space"));
    EXPECT_TRUE(by_key.doc->display.mg_details);

    screen_fixture by_reader(general());
    ASSERT_TRUE(solve(by_reader, two_triangles));
    EXPECT_TRUE(press(listed(*by_reader.stage, *on_stage<platform::shape>(*by_reader.stage, "m_Triangle"))));
    EXPECT_TRUE(by_reader.doc->display.mg_details);
}

TEST(DetailsView, InTheScreensLanguage)
{
    screen_fixture screen(general(german));
    ASSERT_TRUE(solve(screen, two_triangles));
    EXPECT_EQ(on_stage<platform::shape>(*screen.stage, "m_Triangle")->accessible().name, own_word(german, own_word_id::details_two_triangles));
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    const std::string text = panel_text(screen);
    for (const own_word_id id : {own_word_id::second_triangle, own_word_id::how_it_was_solved,
                                 own_word_id::two_triangles_fit, own_word_id::show_this_triangle,
                                 own_word_id::law_of_sines})
        EXPECT_TRUE(contains(text, own_word(german, id))) << own_word(german, id) << "\n"
                                                          << text;
}

TEST(DetailsView, ARightTriangleHasOne)
{
    screen_fixture screen(sized(410, 640));
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(cue_shown(screen));
    EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "m_details_cue_text")->text(), "i");
    EXPECT_EQ(on_stage<platform::shape>(*screen.stage, "m_Triangle")->accessible().name, "Details");
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    const std::string text = panel_text(screen);
    EXPECT_FALSE(contains(text, "Second triangle"));
    EXPECT_TRUE(contains(text, "Pythagorean theorem: H = √(h² + b²) = √(3² + 4²) = 5")) << text;
    EXPECT_TRUE(contains(text, "Type: scalene, right")) << text;
}

// The darkest ink inside a box of the screen (its letters' stems), and
// whether one of its lower rows is inked most of the way across (an
// underline).
struct ink {
    QColor darkest;
    bool underlined = false;
};

std::uint32_t rgb_of(const QColor& c) { return static_cast<std::uint32_t>(c.rgb()) & 0xffffffu; }

ink ink_in(const QImage& picture, const platform::rect& box)
{
    ink found{Qt::white};
    const int left = static_cast<int>(box.x), top = static_cast<int>(box.y);
    const int right = static_cast<int>(box.x + box.width), bottom = static_cast<int>(box.y + box.height);
    for (int y = top; y < bottom; ++y) {
        int inked = 0;
        for (int x = left; x < right; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (platform::contrast_ratio(rgb_of(c), 0xffffff) > platform::contrast_ratio(rgb_of(found.darkest), 0xffffff))
                found.darkest = c;
            inked += platform::contrast_ratio(rgb_of(c), 0xffffff) > 2;
        }
        found.underlined = found.underlined || (y > (top + bottom) / 2 && inked > (right - left) * 9 / 10);
    }
    return found;
}

// Whether `c` is `wanted`, or a darker shade of it down to `darkest_share`
// of its channels.
bool shade_of(const QColor& c, std::uint32_t wanted, double darkest_share = 1)
{
    const int r = (wanted >> 16) & 0xff, g = (wanted >> 8) & 0xff, b = wanted & 0xff;
    const double k = static_cast<double>(c.red() + c.green() + c.blue()) / std::max(1, r + g + b);
    return k >= darkest_share - 0.04 && k <= 1.04 && std::abs(c.red() - k * r) < 14 &&
           std::abs(c.green() - k * g) < 14 && std::abs(c.blue() - k * b) < 14;
}

// In every theme the details are written as the solution text is, on the
// panel's white: the headings, values, measures and steps in the document's
// text colour; the link in the theme's text colour (darker where that reads
// too faintly on white), underlined.
class DetailsInTheme : public ::testing::TestWithParam<int> {};

TEST_P(DetailsInTheme, TextAndLinkInTheDocumentsColours)
{
    screen_setup setup = general();
    setup.theme = GetParam();
    screen_fixture screen(setup);
    ASSERT_TRUE(solve(screen, two_triangles));
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    const platform::web_view* shown = results_view(screen);
    ASSERT_TRUE(shown);
    const platform::web_view& view = *shown;
    const std::uint32_t text = *colour_number("0x" + std::string(results_text_colour).substr(1));

    const platform::rect link = view.link_rect(show_triangle_link(1));
    ASSERT_GT(link.width, 0);
    const ink on_link = ink_in(screen.picture(), link);
    const std::uint32_t theme_text = *colour_number(mga_color[static_cast<std::size_t>(GetParam())].textcolor);
    EXPECT_TRUE(shade_of(on_link.darkest, theme_text, 2.0 / 3)) << on_link.darkest.name().toStdString();
    EXPECT_GE(platform::contrast_ratio(rgb_of(on_link.darkest), results_background), 4.5)
        << on_link.darkest.name().toStdString();
    EXPECT_TRUE(on_link.underlined);

    for (const char* part : {"Side c : 2.49", "How it was solved", "Height hb: 1.25", "Type: scalene, obtuse",
                             "Two triangles fit", "Law of sines"}) {
        const platform::rect box = view.text_rect(part);
        ASSERT_GT(box.width, 0) << part;
        const ink on_text = ink_in(screen.picture(), box);
        EXPECT_TRUE(shade_of(on_text.darkest, text))
            << part << ": " << on_text.darkest.name().toStdString();
        EXPECT_FALSE(on_text.underlined) << part;
    }
}

// The drawing takes the theme in force, as the figure does: its sides and
// vertex letters in the theme's text colour, its area tinted with the
// figure's fill colour.
TEST_P(DetailsInTheme, TheDrawingIsInTheThemeInForce)
{
    screen_setup setup = general();
    setup.theme = GetParam();
    screen_fixture screen(setup);
    ASSERT_TRUE(solve(screen, two_triangles));
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    const theme_colors& theme = mga_color[static_cast<std::size_t>(GetParam())];
    const std::uint32_t outline = *colour_number(theme.textcolor), fill = *colour_number(theme.bgcolor);
    // The fill at its faint opacity over the panel's white.
    const auto tint = [&](int shift) { return 255 - static_cast<int>(std::lround(0.12 * (255 - ((fill >> shift) & 0xff)))); };
    const QColor tinted(tint(16), tint(8), tint(0));
    const auto near = [](const QColor& c, const QColor& wanted, int by) {
        return std::abs(c.red() - wanted.red()) <= by && std::abs(c.green() - wanted.green()) <= by &&
               std::abs(c.blue() - wanted.blue()) <= by;
    };
    // Only the drawing, above the text (whose link is in the theme's colour too).
    const std::string& html = results_view(screen)->html();
    const std::size_t at = html.find("height=\"", html.find("<img"));
    ASSERT_NE(at, std::string::npos);
    const int drawing_height = std::stoi(html.substr(at + 8));
    const QImage picture = screen.picture();
    const platform::rect panel = testing::panel_box(screen);
    int on_outline = 0, on_fill = 0;
    for (int y = static_cast<int>(panel.y); y < static_cast<int>(panel.y) + drawing_height; ++y)
        for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.x + panel.width); ++x) {
            const QColor c = picture.pixelColor(x, y);
            on_outline += near(c, QColor::fromRgb(outline), 10);
            on_fill += near(c, tinted, 3);
        }
    EXPECT_GT(on_outline, 100) << "sides and letters in the theme's text colour";
    EXPECT_GT(on_fill, 500) << "the area tinted with the theme's fill";
}

INSTANTIATE_TEST_SUITE_P(Themes, DetailsInTheme, ::testing::Range(0, theme_count),
                         test_support::case_names([](int theme) { return "theme " + std::to_string(theme); }));

// The second triangle, once in the fields, is the triangle the screen shows:
// a trip to the settings solves it again in the new settings, not the first
// one its three given values also fit.
struct settings_trip {
    const char* name;
    const char* list;  // "" for a trip that changes nothing
    const char* data;
    std::vector<std::string> fields;
    int new_entries;
};

void PrintTo(const settings_trip& t, std::ostream* out) { *out << t.name; }

const settings_trip settings_trips[] = {
    {"NothingChanged", "", "", second_fields, 0},
    {"ThreeDecimals", "btn_DecimalPlaces", "3", {"5", "7", "2.491", "30˚", "135.573˚", "14.427˚", "14.491", "4.360"}, 1},
    {"Radians", "btn_AnglesFormat", "1", {"5", "7", "2.48", "0.52 rad", "2.37 rad", "0.25 rad", "14.48", "4.32"}, 1},
};

class SecondTriangleTrip : public ::testing::TestWithParam<settings_trip> {};

TEST_P(SecondTriangleTrip, ComesBackFromTheSettingsAsTheSecond)
{
    const settings_trip& trip = GetParam();
    screen_fixture screen(general());
    ASSERT_TRUE(solve(screen, two_triangles));
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    ASSERT_TRUE(tap_link(screen, show_triangle_link(1)));
    ASSERT_EQ(fields_shown(screen), second_fields);
    const int entries = screen.doc->hist.mg_history_count;

    open_settings(screen);
    if (*trip.list)
        choose(screen, trip.list, trip.data);
    ASSERT_TRUE(tap(screen, "btn_ok"));
    EXPECT_EQ(fields_shown(screen), trip.fields);
    EXPECT_EQ(screen.doc->hist.mg_history_count, entries + trip.new_entries);
    // Still the second of the two, as its details say.
    ASSERT_TRUE(tap(screen, "m_Triangle"));
    EXPECT_GT(results_view(screen)->link_rect(show_triangle_link(0)).width, 0) << "the link goes to the first";
}

INSTANTIATE_TEST_SUITE_P(Trips, SecondTriangleTrip, ::testing::ValuesIn(settings_trips),
                         test_support::case_names(&settings_trip::name));

}  // namespace
}  // namespace quilvane::testing
