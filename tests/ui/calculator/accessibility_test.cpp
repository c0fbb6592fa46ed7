// The calculator screen as a screen reader and a keyboard reach it, on the
// real screen through Qt's accessibility interfaces: every control it shows is
// named in the current language and has its role, hidden controls say so, a
// solve works through press actions alone, and Tab, Space and Enter reach
// every control with a focus ring round it.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/own_words.h"
#include "support/accessibility.h"
#include "support/case_names.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::keypad_key;
using testing::on_stage;
using testing::value_field;

using testing::field_text;
using testing::listed;
using testing::name_of;
using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;
using testing::sized;

using steps = std::vector<std::string>;

// The same number picks the row of ma_mg_message() and goes into screen_setup::language, so the
// expected words and the screen under test agree on the language.
constexpr int german = 3;

// Takes off trailing spaces only; leading spaces and other white space stay. The emptiness check
// comes before back(), so a text of nothing but spaces ends as "".
std::string trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The language picks the row and n the text within it. The text comes back as the catalogue holds
// it, trailing spaces included, so name comparisons put it through trimmed().
const std::string& message(int language, int n)
{
    return ma_mg_message()[static_cast<std::size_t>(language)][static_cast<std::size_t>(n)];
}

// Works on its own copy of the setup, so one entry of a case table can run in several languages
// without the table changing.
screen_setup in_language(screen_setup setup, int language)
{
    setup.language = language;
    return setup;
}

// ---- every visible control named, with its role ----

struct screen_case {
    // Goes through case_names into the test's name, where GoogleTest wants unique names made of
    // letters, digits and underscores.
    const char* name;
    screen_setup setup;
    // Run once the app stands on its calculator screen; an empty list leaves the view the app
    // starts with.
    steps steps_taken;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails;
// without it the struct would show as raw bytes.
void PrintTo(const screen_case& c, std::ostream* out) { *out << c.name; }

// Legs 3 and 4 solve to the hypotenuse 5 in field 2. These two lists have to stand above the
// tables that copy them, because objects at namespace scope are initialised in the order they are
// defined.
const steps solved_3_4{"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="};
// A leg of 5 against a hypotenuse of 4 makes no right triangle, so the calculate key ends in the
// error panel instead of a solution.
const steps failed{"tap field_0_0", "type 5", "tap field_2_0", "type 4", "key ="};

// The third and fourth arguments of sized() are mg_format and mg_format3: the landscape case runs
// in mode 1, and the last case keeps mode 0 but sets the input mode to 1.
const screen_case screen_cases[] = {
    {"fields_view", sized(410, 640), {}},
    {"keypad_view", sized(410, 640), {"tap field_0_0", "type 3"}},
    {"solved", sized(410, 640), solved_3_4},
    {"panel_with_the_history", sized(410, 640), {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key =", "tap btn_history"}},
    {"panel_with_an_error", sized(410, 640), failed},
    {"triangle_mode_in_landscape", sized(640, 410, 1), {"tap field_0_0"}},
    {"input_mode_2", sized(410, 640, 0, 1), solved_3_4},
};

// The role each visible object of the screen must report; NoRole: not listed.
QAccessible::Role expected_role(const platform::display_object& o, bool opens_details)
{
    // The figure is a control while it opens the details of a shown solution,
    // which its cue tells. The background, and captions that name their
    // buttons or the figure, are not listed.
    return testing::expected_role(o, {{"ma_textFields[", QAccessible::EditableText},
                                      {"m_Triangle", opens_details ? QAccessible::Button : QAccessible::Graphic},
                                      {"btn_bg", QAccessible::NoRole},
                                      {"btn_info_text", QAccessible::NoRole},
                                      {"ma_btnText[", QAccessible::NoRole},
                                      {"m_details_cue_text", QAccessible::NoRole}});
}

class ScreenReader : public ::testing::TestWithParam<screen_case> {};

// Starts a fresh app for each language, brings it to the case's view, then walks the stage's own
// listing and holds each visible object against what Qt's accessibility interface reports. Because
// the walk starts from the stage, an object added to the screen without a role or a name fails
// here without a new table entry.
TEST_P(ScreenReader, NamesEveryVisibleControlWithItsRoleInTwoLanguages)
{
    const screen_case& c = GetParam();
    for (const int language : {english, german}) {
        SCOPED_TRACE(language == english ? "English" : "German");
        screen_fixture screen(in_language(c.setup, language));
        run_steps(screen, c.steps_taken);
        int controls = 0;
        for (const platform::display_object* o : screen.stage->listing()) {
            if (!o->info().visible)
                continue;
            SCOPED_TRACE(o->field());
            QAccessibleInterface* iface = listed(*screen.stage, *o);
            // Asked of the screen, not of the case: while the details cue is visible the figure
            // must report itself as a button, otherwise as a graphic.
            const QAccessible::Role role =
                expected_role(*o, screen.shown("details_cue").has_value());
            if (role == QAccessible::NoRole) {
                EXPECT_EQ(iface, nullptr);
                continue;
            }
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), role);
            EXPECT_FALSE(name_of(iface).empty());
            // What the results panel covers is out of sight; all else is in sight.
            const platform::rect box = o->stage_bounds();
            const platform::rect panel = testing::panel_box(screen);
            // An object counts as covered only when its whole box lies inside the panel. With a
            // panel from y 100 to 400, a field at y 350 of height 40 ends at 390 and is covered,
            // while one at y 380 ends at 420 and must still report itself in sight. The on_screen
            // check comes first because panel_box() gives an empty rectangle when there is no
            // panel.
            const bool under_panel = screen.screen->results_panel().on_screen && box.x >= panel.x &&
                                     box.y >= panel.y && box.x + box.width <= panel.x + panel.width &&
                                     box.y + box.height <= panel.y + panel.height;
            EXPECT_EQ(iface->state().invisible, under_panel);
            if (under_panel)
                continue;
            // The comparison adds 0 or 1. Covered objects have already left the loop, so the sum
            // holds just the buttons and fields in sight.
            controls += role == QAccessible::Button || role == QAccessible::EditableText;
        }
        // Guards against a pass on an empty or nearly empty listing, where the loop would have
        // checked next to nothing.
        EXPECT_GE(controls, 8);
        // The panel, when up, is the document.
        const bool panel = screen.screen->results_panel().on_screen;
        // Searched by role and by its name in the screen's language, so a results document named
        // in the wrong language counts as missing.
        QAccessibleInterface* document =
            testing::child_named(*screen.stage, QAccessible::Document, own_word(language, own_word_id::results));
        EXPECT_EQ(document != nullptr, panel);
        if (document) {
            EXPECT_FALSE(testing::value_of(document).empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenReader, ::testing::ValuesIn(screen_cases),
                         test_support::case_names(&screen_case::name));

// The names in the language of the screen: the catalogue's words where it has
// them, our own words for the pictograms and keys, captions in full.
TEST(ScreenReaderNames, ComeFromTheCatalogueAndOurOwnWordsInTheScreensLanguage)
{
    constexpr int polish = 18;
    for (const int language : {english, german, polish}) {
        SCOPED_TRACE(language);
        screen_fixture screen(in_language(sized(410, 640), language));
        run_steps(screen, solved_3_4);
        // Reads the name from the display object itself, not through the Qt interface that the
        // test above goes by.
        auto name = [&](const platform::display_object& o) { return o.accessible().name; };
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_info")), trimmed(message(language, 3)));
        auto word = [&](own_word_id id) { return own_word(language, id); };
        // The two mode buttons get their names from different sources: the first from our own
        // words, the second from the catalogue.
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "ma_btnFormats[0]")), word(own_word_id::right_triangle));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "ma_btnFormats[1]")), trimmed(message(language, 20)));
        // Solved, the figure says what it opens.
        EXPECT_EQ(name(*on_stage<platform::shape>(*screen.stage, "m_Triangle")), word(own_word_id::details));
        EXPECT_EQ(name(*keypad_key(screen, 13)), trimmed(message(language, 14)));
        // Covers the fields whose name is the plain catalogue title. Field 2 is left out because
        // the hypotenuse has a fuller name, checked below; field 5 must be absent in mode 0,
        // together with its title.
        for (int i = 0; i < 8; ++i) {
            if (i == 2)
                continue;
            if (i == 5) {
                EXPECT_FALSE(value_field(screen, 5)) << "the right triangle shows no gamma field";
                EXPECT_FALSE(on_stage<platform::text_field>(*screen.stage, "ma_Titles[5]"));
                continue;
            }
            // A value field and the caption beside it must carry the same name, so a reader hears
            // one word for both.
            EXPECT_EQ(name(*value_field(screen, i)), trimmed(field_title(language, 0, i)));
            EXPECT_EQ(name(*on_stage<platform::text_field>(*screen.stage, "ma_Titles[" + std::to_string(i) + "]")), trimmed(field_title(language, 0, i)));
        }
        // The hypotenuse keeps its letter; the screen keeps its short title.
        const std::string hypotenuse = word(own_word_id::hypotenuse) + "(H)";
        // The field, its title and the side's mark on the figure share the long name, while the
        // title's drawn text stays the catalogue's own; a change to one must not leak into the
        // other.
        EXPECT_EQ(name(*value_field(screen, 2)), hypotenuse);
        EXPECT_EQ(name(*on_stage<platform::text_field>(*screen.stage, "ma_Titles[2]")), hypotenuse);
        EXPECT_EQ(name(*on_stage<platform::text_field>(*screen.stage, "ma_sides[2]")), hypotenuse);
        EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "ma_Titles[2]")->text(), message(language, 23));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_back")), word(own_word_id::back));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_forward")), word(own_word_id::forward));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_undo")), word(own_word_id::undo));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_history")), word(own_word_id::history));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_email2")), word(own_word_id::email));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_clearhistory")), word(own_word_id::clear_history));
        EXPECT_EQ(name(*on_stage<platform::push_button>(*screen.stage, "btn_show_hide")), word(own_word_id::hide_results));
        // Keys by what they do, digits by their label.
        const std::pair<int, own_word_id> keys[] = {{3, own_word_id::delete_character},
                                                    {7, own_word_id::clear_all},
                                                    {11, own_word_id::clear_entry},
                                                    {15, own_word_id::decimal_point}};
        for (const auto& [cell, id] : keys)
            EXPECT_EQ(name(*keypad_key(screen, cell)), word(id)) << cell;
        EXPECT_EQ(name(*keypad_key(screen, 0)), "7");
        // A value field's value is its text; the mode in force is the selected one.
        EXPECT_EQ(value_field(screen, 2)->accessible().value, "5");
        // Looked up through the Qt interface, as a screen reader would. Both buttons are checked,
        // since marking the two of them selected would satisfy the first line alone.
        EXPECT_TRUE(platform::accessible_of(*on_stage<platform::push_button>(*screen.stage, "ma_btnFormats[0]"))->state().selected);
        EXPECT_FALSE(platform::accessible_of(*on_stage<platform::push_button>(*screen.stage, "ma_btnFormats[1]"))->state().selected);
        // The panel, once up (here with the history list), is the results document.
        ASSERT_EQ(screen.stage->tap_element("btn_history"), platform::stage::tap_outcome::tapped);
        const platform::web_view* panel = testing::results_view(screen);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->accessible_name(), word(own_word_id::results));
    }
}

// ---- hidden controls ----

struct hidden_case {
    const char* name;
    steps steps_taken;
    // Field tags as find_field() takes them. Both lists may name only objects that are on the
    // stage in mode 0: "ma_textFields[5]", for one, would fail the lookup instead of counting as
    // hidden.
    std::vector<std::string> hidden;
    std::vector<std::string> shown;
};

void PrintTo(const hidden_case& c, std::ostream* out) { *out << c.name; }

// One tag changes sides between views: ma_btns[0] is hidden in the fields view, shown once a tap
// on a field brings up the keypad, and hidden again when the failed solve puts the panel there.
const hidden_case hidden_cases[] = {
    {"fields_view",
     {},
     {"ma_btns[0]", "ma_btns[13]", "btn_show_hide", "btn_email", "btn_email2", "btn_clearhistory"},
     {"ma_textFields[6]", "m_Triangle", "btn_info"}},
    {"keypad_view",
     {"tap field_0_0"},
     {"ma_textFields[6]", "ma_textFields[7]", "ma_Titles[7]", "m_Triangle", "btn_email2"},
     {"ma_btns[0]", "ma_btns[13]", "ma_textFields[0]"}},
    // The fields under the results panel are out of sight too.
    {"panel_view",
     failed,
     {"ma_btns[0]", "ma_textFields[6]", "m_Triangle", "ma_textFields[0]", "ma_textFields[4]"},
     {"btn_show_hide", "btn_clearhistory", "ma_btnFormats[0]"}},
};

class HiddenControls : public ::testing::TestWithParam<hidden_case> {};

TEST_P(HiddenControls, ReportInvisibleAndShownOnesDoNot)
{
    const hidden_case& c = GetParam();
    screen_fixture screen;
    run_steps(screen, c.steps_taken);
    // Pairs each list with the invisible state its objects must report, so a single loop checks
    // both directions. An interface that answered the same for everything would fail one of the
    // two.
    for (const auto& [fields, invisible] : {std::pair{c.hidden, true}, std::pair{c.shown, false}}) {
        for (const std::string& f : fields) {
            SCOPED_TRACE(f);
            const platform::display_object* o = screen.stage->find_field(f);
            ASSERT_NE(o, nullptr);
            QAccessibleInterface* iface = listed(*screen.stage, *o);
            ASSERT_NE(iface, nullptr) << "hidden or not, a control stays listed";
            EXPECT_EQ(iface->state().invisible, invisible);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Views, HiddenControls, ::testing::ValuesIn(hidden_cases),
                         test_support::case_names(&hidden_case::name));

// ---- a solve through press actions alone ----

struct press_case {
    const char* name;
    int language;
    int mode;
    // This list and the presses must describe the same input, because the test compares where the
    // two end up.
    steps taps;  // as a user taps: the reference
    std::vector<std::string> presses;  // the same through press actions, by accessible name
};

void PrintTo(const press_case& c, std::ostream* out) { *out << c.name; }

// Turns field and key pairs into accessible names. In English, {1, "7="} gives the title of field
// 1, then "7", then the calculate key's catalogue name. Other characters pass through one byte at
// a time, which suits digits, named by their label; a "." would not be found, since that key is
// named by a word.
std::vector<std::string> presses_of(int language, int mode, std::vector<std::pair<int, std::string>> steps)
{
    std::vector<std::string> out;
    for (const auto& [field, key] : steps) {
        out.push_back(trimmed(field_title(language, mode, field)));
        for (char ch : key)
            out.push_back(ch == '=' ? trimmed(message(language, 14)) : std::string(1, ch));
    }
    return out;
}

const press_case press_cases[] = {
    {"seven_and_seven_in_english", english, 0, {"tap field_0_0", "type 7", "tap field_1_0", "type 7", "key ="}, presses_of(english, 0, {{0, "7"}, {1, "7="}})},
    {"seven_and_the_angle_in_german", german, 0, {"tap field_0_0", "type 7", "tap field_3_0", "type 30", "key ="}, presses_of(german, 0, {{0, "7"}, {3, "30="}})},
    {"the_general_triangle", english, 1, {"tap field_0_0", "type 7", "tap field_1_0", "type 7", "tap field_2_0", "type 7", "key ="}, presses_of(english, 1, {{0, "7"}, {1, "7"}, {2, "7="}})},
};

class PressAction : public ::testing::TestWithParam<press_case> {};

// Solves the same triangle in two separate apps, one by taps and one by press actions found by
// name alone, then compares the solved state, the history count and the field texts.
TEST_P(PressAction, SolvesAsTapsDo)
{
    const press_case& c = GetParam();
    screen_setup setup = in_language(sized(410, 640, c.mode), c.language);
    screen_fixture tapped(setup);
    run_steps(tapped, c.taps);
    // The reference has to be solved first; otherwise two failed runs could match each other and
    // pass.
    ASSERT_TRUE(tapped.doc->solving.mg_is_solved);

    screen_fixture pressed(setup);
    for (const std::string& name : c.presses) {
        SCOPED_TRACE(name);
        // A control of that name that is shown now: a key, a value field, the calculate key.
        QAccessibleInterface* target = testing::child_named(*pressed.stage, QAccessible::Button, name);
        if (!target)
            target = testing::child_named(*pressed.stage, QAccessible::EditableText, name);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(testing::press(target));
    }
    EXPECT_TRUE(pressed.doc->solving.mg_is_solved);
    EXPECT_EQ(pressed.doc->hist.mg_history_count, tapped.doc->hist.mg_history_count);
    // A field missing from the mode, such as field 5 in mode 0, reads as "" in both apps and so
    // compares equal.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(field_text(pressed, i), field_text(tapped, i)) << "field " << i;
}

INSTANTIATE_TEST_SUITE_P(Solves, PressAction, ::testing::ValuesIn(press_cases),
                         test_support::case_names(&press_case::name));

TEST(PressActionRefused, OnAHiddenKeyDoesNothingAsATapWouldNot)
{
    screen_fixture screen;
    QAccessibleInterface* seven = listed(*screen.stage, *keypad_key(screen, 0));
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->state().invisible);
    // The press action itself reports success even on a hidden key; that it had no effect shows in
    // the field, still empty after the tap selects it.
    EXPECT_TRUE(testing::press(seven));
    run_steps(screen, {"tap field_0_0"});
    EXPECT_EQ(field_text(screen, 0), "");
    // The same press with the keypad up types 7, which shows that the earlier press reached the
    // right key and was ignored for being hidden.
    EXPECT_TRUE(testing::press(listed(*screen.stage, *keypad_key(screen, 0))));
    EXPECT_EQ(field_text(screen, 0), "7");
}

// ---- the keyboard ----

std::string focused_field(const screen_fixture& screen)
{
    // With nothing focused the answer is "none", so a lost focus stands out in a compared list and
    // no null pointer is read.
    const platform::display_object* o = screen.stage->focused();
    return o ? o->field() : "none";
}

TEST(KeyboardFocus, TabWalksTheFieldsViewInReadingOrder)
{
    screen_fixture screen;
    std::vector<std::string> order;
    // The view has ten stops, so the eleventh Tab shows the walk wrapping to btn_info; Shift+Tab
    // from there must wrap back to the last field.
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(screen.stage->press_key("Tab"));
        order.push_back(focused_field(screen));
    }
    // Back, forward, undo and history are disabled before a solve; field 5 is not in this mode.
    EXPECT_EQ(order, (std::vector<std::string>{"btn_info", "ma_btnFormats[0]", "ma_btnFormats[1]", "ma_textFields[0]",
                                               "ma_textFields[1]", "ma_textFields[2]", "ma_textFields[3]",
                                               "ma_textFields[4]", "ma_textFields[6]", "ma_textFields[7]",
                                               "btn_info"}));
    ASSERT_TRUE(screen.stage->press_key("Shift+Tab"));
    EXPECT_EQ(focused_field(screen), "ma_textFields[7]");
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, -1) << "moving the focus selects no field";
}

TEST(KeyboardFocus, TabReadsTheLandscapeRowsLeftToRight)
{
    screen_fixture screen(sized(640, 410));
    std::vector<std::string> order;
    // Ten presses make one round without the wrap. Field 6 comes between 2 and 3 here, so the
    // order follows the places on the screen, not the field numbers.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(screen.stage->press_key("Tab"));
        order.push_back(focused_field(screen));
    }
    // The perimeter stands at the end of the first row of fields, the area below it.
    EXPECT_EQ(order, (std::vector<std::string>{"btn_info", "ma_btnFormats[0]", "ma_btnFormats[1]", "ma_textFields[0]",
                                               "ma_textFields[1]", "ma_textFields[2]", "ma_textFields[6]",
                                               "ma_textFields[3]", "ma_textFields[4]", "ma_textFields[7]"}));
}

TEST(KeyboardFocus, SpaceOpensTheKeypadOnAFieldAndTheKeypadRuleTakesTabThere)
{
    screen_fixture screen;
    // Three Tabs pass btn_info and the two mode buttons and the fourth lands on field 0. Up to
    // then only the focus moves; Space is what selects the field and opens the keypad.
    run_steps(screen, {"press Tab", "press Tab", "press Tab", "press Tab", "press Space"});
    ASSERT_EQ(focused_field(screen), "ma_textFields[0]");
    EXPECT_TRUE(screen.doc->display.mg_keyboard);
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, 0);
    // From here Tab moves the selection and the focus together, so the 4 typed next goes into
    // field 1 and Return has both legs to solve with.
    run_steps(screen, {"press 3", "press Tab"});
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, 1) << "in the keypad view Tab walks the fields";
    EXPECT_EQ(focused_field(screen), "ma_textFields[1]") << "and the focus goes with the selection";
    run_steps(screen, {"press 4", "press Return"});
    EXPECT_TRUE(screen.doc->solving.mg_is_solved) << "Return is the calculate key while typing";
    EXPECT_EQ(field_text(screen, 2), "5");
    EXPECT_EQ(focused_field(screen), "ma_textFields[2]") << "the focus lands on the first result";
    run_steps(screen, {"press Tab"});
    EXPECT_EQ(focused_field(screen), "ma_textFields[3]") << "the fields view: on from the focused field";
}

TEST(KeyboardFocus, CtrlTabLeavesTheFieldsForTheKeys)
{
    screen_fixture screen;
    run_steps(screen, {"tap field_0_0"});
    std::vector<std::string> seen;
    for (int i = 0; i < 30 && seen.size() < 30; ++i) {
        ASSERT_TRUE(screen.stage->press_key("Ctrl+Tab"));
        seen.push_back(focused_field(screen));
    }
    // Cell 0 and the calculate key in cell 13 must both come by on the walk, while the empty cell
    // 14 must not take the focus.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ma_btns[0]"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ma_btns[13]"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "ma_btns[14]"), seen.end()) << "the empty cell is no key";
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, 0) << "Ctrl+Tab leaves the selection alone";
    // Space presses the focused key.
    while (focused_field(screen) != "ma_btns[0]")
        ASSERT_TRUE(screen.stage->press_key("Ctrl+Tab"));
    // Field 0 is still selected although the focus has moved to a key, so the 7 goes into that
    // field.
    run_steps(screen, {"press Space"});
    EXPECT_EQ(field_text(screen, 0), "7");
}

TEST(KeyboardFocus, EnterPressesTheFocusedModeButtonAndTheFocusStaysOnIt)
{
    screen_fixture screen;
    run_steps(screen, {"press Tab", "press Tab", "press Tab"});
    ASSERT_EQ(focused_field(screen), "ma_btnFormats[1]");
    run_steps(screen, {"press Enter"});
    EXPECT_EQ(screen.doc->solving.mg_format, 1);
    EXPECT_EQ(focused_field(screen), "ma_btnFormats[1]") << "the rebuilt button has the focus";
    // The tag alone would also match the button that the mode change replaced, so the pointer is
    // compared with the object now on the stage.
    EXPECT_EQ(screen.stage->focused(), on_stage<platform::push_button>(*screen.stage, "ma_btnFormats[1]"));
    run_steps(screen, {"press Tab"});
    EXPECT_EQ(focused_field(screen), "ma_textFields[0]");
}

struct ring_case {
    const char* name;
    // Goes into screen_setup::theme and from there into mg_bgcolor before the app starts.
    int theme;
};

void PrintTo(const ring_case& c, std::ostream* out) { *out << c.name; }

const ring_case ring_cases[] = {
    {"red", 4},
    {"green", 2},  // its green stands too close to the white screen: the ring takes another colour
};

class FocusRing : public ::testing::TestWithParam<ring_case> {};

// Takes a picture before and after field 6 gets the focus and compares pixel rows around the lower
// edge of its frame, so the test sees what is drawn and needs no knowledge of the ring's colour.
TEST_P(FocusRing, ShowsRoundTheFocusedFieldClearOfItsFrame)
{
    screen_setup setup;
    setup.theme = GetParam().theme;
    screen_fixture screen(setup);
    const platform::rect frame = screen.stage->find("rect_6_0")->stage_bounds();
    const int left = static_cast<int>(frame.x);
    const int width = static_cast<int>(frame.width);
    // The first pixel row under the frame: for a frame at y 100 of height 30 it is 130. Row 129 is
    // then the frame's last and must not change, 130 is the gap, and 132 must lie in the ring.
    const int below = static_cast<int>(frame.y + frame.height);
    // Both pictures are brought to one pixel format so that equal colours compare equal. The
    // second picture is written over the first one's file, but this image already holds its pixels
    // in memory.
    const QImage plain = screen.picture().convertToFormat(QImage::Format_RGB32);
    // Nine Tabs: btn_info, two mode buttons, fields 0 to 4, then field 6, as field 5 is not in
    // this mode.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(screen.stage->press_key("Tab"));
    ASSERT_EQ(focused_field(screen), "ma_textFields[6]");
    const QImage focused = screen.picture().convertToFormat(QImage::Format_RGB32);
    // Counts the pixels that differ along row y over the frame's width; 0 means the focus changed
    // nothing there.
    const auto changed_along = [&](int y) {
        int n = 0;
        for (int x = left; x < left + width; ++x)
            n += plain.pixel(x, y) != focused.pixel(x, y);
        return n;
    };
    EXPECT_EQ(changed_along(below - 1), 0) << "the frame stays as it is";
    EXPECT_EQ(changed_along(below), 0) << "a gap parts the ring from the frame";
    // A tenth of the row may stay unchanged: a frame 200 pixels wide needs at least 180 changed
    // ones.
    EXPECT_GE(changed_along(below + 2), width * 0.9) << "the ring runs along the field, below its frame";
}

INSTANTIATE_TEST_SUITE_P(Themes, FocusRing, ::testing::ValuesIn(ring_cases), test_support::case_names(&ring_case::name));

}  // namespace
}  // namespace quilvane
