// The three views on the real screen, event by event: which view a tap leaves,
// the selection, the single-result e-mail button, the figure and the fields
// that the view shows.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {

using testing::field_text;
using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;
using testing::view_shown;

using steps = std::vector<std::string>;

// Leaves the keypad up with field 1 selected. With two values entered, field 2 takes no input,
// which several rows below rely on.
const steps typed_3_4{"tap field_0_0", "type 3", "tap field_1_0", "type 4"};
// The same values calculated: the hypotenuse comes out as 5, the keypad closes and nothing stays
// selected.
const steps solved_3_4{"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="};
// The 4 in field 2, the hypotenuse, is shorter than the 5 in field 0, so calculate fails. The
// panel is left open with no selection and field 1 still empty.
const steps failed{"tap field_0_0", "type 5", "tap field_2_0", "type 4", "key ="};

// Takes the left list by value, so appending to it leaves the shared step lists unchanged for the
// other rows.
steps operator+(steps a, const steps& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The before steps only reach a starting state; the expectations hold after the last event step. A
// selected value of -1 means no field. A row that gives its own setup has to spell out email2 too,
// because the members are filled in order.
struct view_case {
    const char* name;
    steps before;
    steps event;
    std::string view;
    int selected;
    bool email2 = false;
    screen_setup setup = sized(410, 640);
};

// googletest finds this by argument type and prints the row's name in a failure message.
void PrintTo(const view_case& c, std::ostream* out) { *out << c.name; }

// The step lists have to stand above this table, since objects in one source file are initialised
// in order. To get the keypad up with nothing selected, a row first drops the selection with a
// background tap, then taps field 2, which takes no input: the keypad opens and the selection
// stays -1.
const view_case view_cases[] = {
    {"a_selectable_field_opens_the_keypad_on_it", {}, {"tap field_2_0"}, "keypad", 2},
    {"a_field_that_takes_no_input_opens_the_keypad_and_keeps_the_selection", typed_3_4, {"tap field_2_0"}, "keypad", 1},
    {"a_background_tap_in_the_keypad_view_drops_the_selection", typed_3_4, {"tap btn_bg"}, "fields", -1},
    {"a_title_tap_is_a_background_tap", typed_3_4, {"tap title_0_0"}, "fields", -1},
    {"a_background_tap_with_the_keypad_up_and_nothing_selected", typed_3_4 + steps{"tap btn_bg", "tap field_2_0"}, {"tap btn_bg"}, "fields", -1},
    // The error message stays the current result text, which the mail button offers.
    {"a_background_tap_closes_the_panel", failed, {"tap btn_bg"}, "fields", -1, true},
    {"the_show_hide_button_without_a_selection_gives_the_fields", failed, {"tap show_hide"}, "fields", -1, true},
    {"calculate_that_solves_shows_every_value", typed_3_4, {"key ="}, "fields", -1, true},
    {"calculate_that_fails_opens_the_panel_on_the_message", {"tap field_0_0", "type 5", "tap field_2_0", "type 4"}, {"key ="}, "panel", -1},
    {"calculate_while_solved_hides_the_keypad", solved_3_4 + steps{"tap field_0_0"}, {"key ="}, "fields", 0, true},
    {"a_mode_button_gives_the_fields_without_a_selection", typed_3_4, {"tap btn_format_1"}, "fields", -1},
    {"a_mode_button_closes_the_panel", failed, {"tap btn_format_0"}, "fields", -1, true},
    {"the_other_mode_button_drops_the_message", failed, {"tap btn_format_1"}, "fields", -1, false},
    {"a_tap_on_a_field_after_a_solve_hides_the_mail_button", solved_3_4, {"tap field_0_0"}, "keypad", 0, false},
    {"a_background_tap_brings_the_mail_button_back", solved_3_4 + steps{"tap field_0_0"}, {"tap btn_bg"}, "fields", -1, true},
    {"the_fields_of_the_panel_are_covered", failed, {"!tap field_0_0"}, "panel", -1},
    {"landscape_solve", typed_3_4, {"key ="}, "fields", -1, true, sized(640, 410)},
    {"landscape_failure", {"tap field_0_0", "type 5", "tap field_2_0", "type 4"}, {"key ="}, "panel", -1, false, sized(640, 410)},
    {"input_mode_2_keypad", {}, {"tap field_0_0"}, "keypad", 0, false, sized(410, 640, 0, 1)},
    {"input_mode_2_panel", {}, failed, "panel", -1, false, sized(410, 640, 0, 1)},
    {"triangle_mode_keypad", {}, {"tap field_5_0"}, "keypad", 5, false, sized(410, 640, 1, 0)},
    {"triangle_mode_panel", {}, {"tap field_0_0", "type 1", "tap field_1_0", "type 2", "tap field_2_0", "type 3", "key ="}, "panel", -1, false, sized(410, 640, 1, 0)},
};

bool shown(const screen_fixture& screen, const std::string& name)
{
    return screen.shown(name).has_value();
}

class ViewEvent : public ::testing::TestWithParam<view_case> {};

// Each row gets a fresh screen. The mode is read from the document after the event, so a row that
// taps a mode button is judged by the mode it ends in.
TEST_P(ViewEvent, LeavesTheViewOfTheTable)
{
    const view_case& c = GetParam();
    screen_fixture screen(c.setup);
    run_steps(screen, c.before);
    run_steps(screen, c.event);
    const document_class& doc = *screen.doc;
    const std::string view = view_shown(screen);
    EXPECT_EQ(view, c.view);
    EXPECT_EQ(doc.solving.mg_selected_index1, c.selected);
    // The presence check comes first because an empty result can't be dereferenced; the field name
    // then tells the single-result button from another item shown as "email".
    EXPECT_EQ(shown(screen, "email") && screen.shown("email")->field == "btn_email2", c.email2);

    // What each view shows besides the keypad and the panel.
    const bool mode_2_portrait = doc.solving.mg_format3 == 1 && doc.device.mg_orientation == 0;
    // In input mode 2 the portrait fields stand on the figure, so it stays under the keypad and
    // the panel as well. Landscape hides it there as in input mode 1.
    EXPECT_EQ(shown(screen, "m_Triangle"), view == "fields" || mode_2_portrait) << "the figure";
    EXPECT_EQ(shown(screen, "field_6_0"), view == "fields") << "perimeter";
    EXPECT_EQ(shown(screen, "title_7_0"), view == "fields") << "area title";
    EXPECT_EQ(shown(screen, "field_5_0"), doc.solving.mg_format == 1) << "gamma, never in the right-triangle mode";
    // Holds under the panel too: a covered field still counts as shown, although a tap doesn't
    // reach it.
    EXPECT_EQ(shown(screen, "field_0_0"), true);
    EXPECT_EQ(shown(screen, "show_hide"), view == "panel");
    EXPECT_EQ(shown(screen, "btn_clearhistory"), view == "panel");
    EXPECT_EQ(shown(screen, "r_black"), view == "keypad");
    EXPECT_EQ(doc.display.mg_keyboard, view == "keypad");
}

INSTANTIATE_TEST_SUITE_P(Events, ViewEvent, ::testing::ValuesIn(view_cases), test_support::case_names(&view_case::name));

// The failed solve leaves no selection, and the button would then give the fields view, so the
// selection is set by hand.
TEST(ViewEvent, TheShowHideButtonResumesTypingInTheSelectedField)
{
    screen_fixture screen;
    run_steps(screen, failed);
    // The list opened from the keypad view keeps its field selected.
    screen.doc->solving.mg_selected_index1 = 1;
    run_steps(screen, {"tap show_hide"});
    EXPECT_EQ(view_shown(screen), "keypad");
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, 1);
    run_steps(screen, {"key 2"});
    EXPECT_EQ(field_text(screen, 1), "2");
}

// The first tap is spent on dropping the selection; only a tap with nothing selected closes the
// panel.
TEST(ViewEvent, ABackgroundTapWithASelectionUnderThePanelLeavesThePanelUpOnce)
{
    screen_fixture screen;
    run_steps(screen, failed);
    screen.doc->solving.mg_selected_index1 = 1;
    run_steps(screen, {"tap btn_bg"});
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, -1);
    // The flag is already off while the panel is still up, so the two disagree until the second
    // tap.
    EXPECT_FALSE(screen.doc->display.mg_ishistory);
    EXPECT_EQ(view_shown(screen), "panel") << "the panel waits for the next background tap";
    run_steps(screen, {"tap btn_bg"});
    EXPECT_EQ(view_shown(screen), "fields");
}

// The failed solve leaves the panel open and the keypad closed, so both final states come from the
// button.
TEST(ViewEvent, TheSettingsButtonSetsTheKeypadFlagAndClosesThePanel)
{
    screen_fixture screen;
    int opened = 0;
    screen.screen->on_settings = [&] { ++opened; };
    run_steps(screen, failed + steps{"tap btn_info"});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(screen.doc->display.mg_keyboard);
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
}

// The results panel: what each kind of text does to the view.
TEST(ResultsPanel, AnErrorOpensThePanelOnItsMessageWithNothingSelected)
{
    screen_fixture screen;
    run_steps(screen, failed);
    const auto* shown = testing::results_view(screen);
    ASSERT_TRUE(shown);
    const platform::web_view& panel = *shown;
    ASSERT_TRUE(panel.on_screen());
    EXPECT_NE(panel.html().find("Hypotenuse should be greater(longer) than Height and Base"), std::string::npos);
    EXPECT_NE(panel.text().find("ERROR: Wrong values"), std::string::npos) << "the panel shows it";
    EXPECT_EQ(screen.doc->solving.mg_result, "ERROR: Wrong values<br>Hypotenuse should be greater(longer) than Height and Base");
    // The panel lies over the fields: the picture there is the panel's white.
    const platform::rect at = panel.viewport();
    const QImage picture = screen.picture();
    // Sampled at mid-width, 20 pixels above the panel's bottom edge; the mask drops the alpha
    // byte.
    EXPECT_EQ(picture.pixel(static_cast<int>(at.x + at.width / 2), static_cast<int>(at.y + at.height - 20)) & 0xffffffu,
              0xffffffu);
}

// The panel's page is filled by a solve even though it isn't on screen.
TEST(ResultsPanel, ASolutionWaitsInTheClosedPanel)
{
    screen_fixture screen;
    run_steps(screen, solved_3_4);
    const calculator_screen::panel_view panel = screen.screen->results_panel();
    EXPECT_FALSE(panel.on_screen);
    EXPECT_NE(panel.html.find("Hypotenuse(H) : 5<br>"), std::string::npos) << panel.html;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(panel.html.rfind("<!DOCTYPE HTML><head>", 0), 0u);
}

// The stored text is set before the screen is used. The page shows its blanks trimmed, <BR> in
// lower case and three breaks before the closing div. An error, by contrast, ends with no
// selection.
TEST(ResultsPanel, AHistoryTextKeepsTheSelection)
{
    // The history list of a stored history: the ":" button loads it into
    // the panel, tidied, and the selected field stays selected.
    screen_fixture screen({}, [](document_class& doc) { doc.hist.mg_history = "  first<BR>   second  \n"; });
    run_steps(screen, {"tap field_1_0", "tap btn_history"});
    const calculator_screen::panel_view panel = screen.screen->results_panel();
    EXPECT_TRUE(panel.on_screen);
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, 1);
    EXPECT_FALSE(screen.doc->display.mg_keyboard);
    EXPECT_NE(panel.html.find("first<br>second<br><br><br></div>"), std::string::npos) << panel.html;
}

}  // namespace
}  // namespace quilvane
