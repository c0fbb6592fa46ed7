// The command dispatcher on the real screen: keys tapped through the view, then
// what the fields, the filled counts, the key state and the keypad show.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::keypad_key;

using testing::field_text;
using testing::run_steps;
using testing::screen_fixture;
using testing::view_shown;

// The bytes are UTF-8 for U+02DA, not the usual degree sign U+00B0. Field texts are compared as
// whole strings, so an expected angle needs this very character. Keep this constant and the step
// lists above the table of cases: they are initialised at run time in the order they are defined,
// and the table copies from them.
const std::string deg = "\xCB\x9A";  // the degree mark

// Mode 0 solved from height 3 and base 4; the fields view shows it.
const std::vector<std::string> solve_3_4{"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="};
// Mode 0 with 3 and 4 typed: the keypad up with nothing selected, the empty
// fields waiting for the solver.
const std::vector<std::string> keypad_without_selection{"tap field_0_0", "type 3", "tap field_1_0", "type 4",
                                                        "tap btn_bg", "tap field_2_0"};

// Joins step lists so that a case can start from a shared beginning. The first list is taken by
// value, so the shared constant stays unchanged and the extended copy is returned. Steps keep
// their order, those of b after those of a.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The cases fill this struct by position, so moving or inserting a member shifts every expected
// value behind it. A {} in the middle skips a member, and members left off the end stay unset.
struct command_case {
    const char* name;
    std::vector<std::string> steps;
    // Expected afterwards; what a case leaves empty it does not check.
    std::vector<std::string> fields{};  // texts of fields 0, 1, ... as far as given
    // How many fields count as filled in each mode, the mode being the index. One field typed in
    // each mode gives {1, 1}. Computed values do not count: solving from 3 and 4 leaves {2, 0}
    // although more fields then hold text. A lone period does count.
    std::optional<std::array<int, 2>> filled{};
    // The index of the selected field, or -1 when none is selected, as after a solve or a mode
    // switch.
    std::optional<int> selected{};
    std::optional<bool> period{};
    // In these cases the state follows what is left in the field, not the key tapped: 1 when the
    // text ends in a digit, 4 when it ends in a period, 0 when it is empty. Backspace on "1.5"
    // therefore gives 4, and on "1." gives 1. A solve also leaves 0.
    std::optional<int> last_key{};
    std::optional<bool> solved{};
    std::optional<int> mode{};
    std::optional<std::string> view{};
    // A successful solve adds one entry. Calculating again while solved adds none, and a failed
    // solve leaves 0.
    std::optional<int> history{};
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// command_case. It makes a failure show the case's name instead of the struct's raw bytes.
void PrintTo(const command_case& c, std::ostream* out) { *out << c.name; }

// The length limit counts the period as a character: "1.2345678" is nine long, while ".123456"
// stops at seven because its period comes first. The solved values follow from legs 3 and 4:
// hypotenuse 5, perimeter 3 + 4 + 5 = 12, area 3 * 4 / 2 = 6.
const command_case command_cases[] = {
    {"seven_digits_and_the_eighth_is_ignored", {"tap field_0_0", "type 12345678"}, {"1234567"}, {{1, 0}}, 0, false, 1},
    {"a_period_at_the_limit_is_ignored_too", {"tap field_0_0", "type 1234567."}, {"1234567"}, {}, 0, false},
    {"a_period_after_the_first_digit_allows_nine", {"tap field_0_0", "type 1.2345678901"}, {"1.2345678"}, {}, {}, true},
    {"a_leading_period_keeps_the_limit_at_seven", {"tap field_0_0", "type .12345678"}, {".123456"}, {}, {}, true, 1},
    {"backspace_works_at_the_limit", {"tap field_0_0", "type 1234567", "key \xE2\x86\x90"}, {"123456"}, {{1, 0}}},
    {"the_first_digit_counts_the_field_and_the_second_does_not", {"tap field_0_0", "type 12"}, {"12"}, {{1, 0}}},
    {"backspace_down_to_empty_uncounts_it",
     {"tap field_0_0", "type 12", "key \xE2\x86\x90", "key \xE2\x86\x90", "key \xE2\x86\x90"},
     {""},
     {{0, 0}},
     0,
     false,
     0},
    {"a_period_sets_the_key_state", {"tap field_0_0", "type 1."}, {"1."}, {{1, 0}}, 0, true, 4},
    {"a_lone_period_counts_the_field", {"tap field_1_0", "key ."}, {"", "."}, {{1, 0}}, 1, true, 4},
    {"backspace_over_the_period_clears_it", {"tap field_0_0", "type 1.", "key \xE2\x86\x90"}, {"1"}, {}, {}, false, 1},
    {"backspace_to_a_period_leaves_it", {"tap field_0_0", "type 1.5", "key \xE2\x86\x90"}, {"1."}, {}, {}, true, 4},
    {"C_empties_every_field_and_keeps_the_selection",
     {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key C"},
     {"", "", "", "", "", "", "", ""},
     {{0, 0}},
     1,
     false,
     0},
    {"C_without_a_selection", keypad_without_selection + std::vector<std::string>{"key C"}, {"", ""}, {{0, 0}}, -1},
    {"CE_empties_the_selected_field", {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key CE"}, {"3", ""}, {{1, 0}}, 1, false, 0},
    {"CE_on_an_empty_field_changes_no_count", {"tap field_0_0", "type 3", "tap field_1_0", "key CE"}, {"3", ""}, {{1, 0}}, 1},
    {"digits_without_a_selection_change_no_field", keypad_without_selection + std::vector<std::string>{"type 7.", "key CE"}, {"3", "4", ""}, {{2, 0}}, -1},
    {"calculate_solves_into_the_fields_view",
     solve_3_4,
     {"3", "4", "5", "36.87" + deg, "53.13" + deg, "90" + deg, "12", "6"},
     {{2, 0}},
     -1,
     false,
     0,
     true,
     0,
     "fields",
     1},
    {"calculate_while_solved_only_hides_the_keypad",
     solve_3_4 + std::vector<std::string>{"tap field_0_0", "key ="},
     {"3", "4", "5", "36.87" + deg},
     {},
     0,
     {},
     {},
     true,
     {},
     "fields",
     1},
    {"a_digit_after_a_solve_clears_the_computed_values_first",
     solve_3_4 + std::vector<std::string>{"tap field_0_0", "key 7"},
     {"37", "4", "", "", "", "", "", ""},
     {{2, 0}},
     0,
     false,
     1,
     false},
    {"a_failed_solve_opens_the_panel", {"tap field_0_0", "type 5", "tap field_2_0", "type 4", "key ="}, {"5", "", "4"}, {}, -1, {}, {}, false, {}, "panel", 0},
    {"the_mode_switch_there_and_back_keeps_each_modes_fields",
     {"tap field_0_0", "type 3", "tap btn_format_1", "tap field_1_0", "type 5", "tap btn_format_0"},
     {"3", ""},
     {{1, 1}},
     -1,
     {},
     {},
     {},
     0,
     "fields"},
    {"the_other_mode_comes_back_as_it_was",
     {"tap field_0_0", "type 3", "tap btn_format_1", "tap field_1_0", "type 5", "tap btn_format_0", "tap btn_format_1"},
     {"", "5", ""},
     {{1, 1}},
     -1,
     {},
     {},
     {},
     1},
    {"after_a_solve_the_switch_takes_no_computed_values",
     solve_3_4 + std::vector<std::string>{"tap btn_format_1", "tap btn_format_0"},
     {"3", "4", "", "", "", "", "", ""},
     {{2, 0}},
     -1,
     {},
     {},
     false,
     0},
    {"the_mode_button_of_the_shown_mode_closes_the_keypad",
     {"tap field_0_0", "type 3", "tap btn_format_0"},
     {"3"},
     {{1, 0}},
     -1,
     {},
     {},
     {},
     0,
     "fields"},
    {"a_mode_button_is_ignored_at_the_length_limit",
     {"tap field_0_0", "type 1234567", "tap btn_format_1"},
     {"1234567"},
     {},
     0,
     {},
     {},
     {},
     0,
     "keypad"},
};

// The fixture holds nothing. Each test builds its own screen_fixture, so no case depends on the
// ones run before it.
class KeypadCommand : public ::testing::TestWithParam<command_case> {};

TEST_P(KeypadCommand, LeavesTheScreenAsAUserExpects)
{
    const command_case& c = GetParam();
    screen_fixture screen;
    run_steps(screen, c.steps);
    const document_class& doc = *screen.doc;
    // Only the listed fields are checked, so {"3", ""} says nothing about field 2 onwards. In mode
    // 0 the entry at index 5 is not compared; the solve case still lists 90 degrees there so that
    // 12 and 6 fall on fields 6 and 7.
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
        // The right triangle's gamma field is off the screen whatever it holds.
        if (doc.solving.mg_format == 0 && i == 5)
            EXPECT_FALSE(testing::value_field(screen, 5));
        else
            EXPECT_EQ(field_text(screen, static_cast<int>(i)), c.fields[i]) << "field " << i;
    }
    if (c.filled) {
        EXPECT_EQ(doc.solving.mga_filledin, *c.filled);
    }
    if (c.selected) {
        EXPECT_EQ(doc.solving.mg_selected_index1, *c.selected);
    }
    // This asks whether an expectation was given, not whether it is true: an expected false is
    // checked as well, as are an expected 0 and an empty view of the counts {0, 0} in the
    // neighbouring checks.
    if (c.period) {
        EXPECT_EQ(doc.solving.mg_period, *c.period);
        // The period key is disabled exactly while the field holds a period.
        EXPECT_EQ(keypad_key(screen, 15)->enabled(), !*c.period);
    }
    if (c.last_key) {
        EXPECT_EQ(static_cast<int>(doc.solving.mg_LastKey), *c.last_key);
    }
    if (c.solved) {
        EXPECT_EQ(doc.solving.mg_is_solved, *c.solved);
    }
    if (c.mode) {
        EXPECT_EQ(doc.solving.mg_format, *c.mode);
    }
    if (c.view) {
        EXPECT_EQ(view_shown(screen), *c.view);
    }
    if (c.history) {
        EXPECT_EQ(doc.hist.mg_history_count, *c.history);
    }
}

// The name member becomes part of the test's name. googletest refuses duplicate names within a
// suite, so a new case needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Steps, KeypadCommand, ::testing::ValuesIn(command_cases), test_support::case_names(&command_case::name));

TEST(KeypadCommand, TheCoefficientRowFollowsTheTypedFields)
{
    screen_fixture screen;
    run_steps(screen, {"tap field_0_0", "type 3", "tap field_3_0", "type 30"});
    const coefficient_row& row = screen.doc->solving.ma_mg_Coefficients[0];
    EXPECT_EQ(row[0].value, "3");
    EXPECT_EQ(row[3].value, "30" + deg) << "the table holds what the field shows, unit mark included";
    EXPECT_FALSE(row[1].selectable) << "two values are enough for the right triangle";
}

TEST(KeypadCommand, ThePeriodKeyTakesNoSecondPeriod)
{
    screen_fixture screen;
    run_steps(screen, {"tap field_0_0", "type 1.", "!key ."});
    EXPECT_EQ(field_text(screen, 0), "1.");
    EXPECT_TRUE(keypad_key(screen, 15)->visible()) << "a disabled key stays on the screen";
    EXPECT_FALSE(keypad_key(screen, 15)->enabled());
    // Backspace leaves "1" and must enable the key again. If it stayed disabled, the text would
    // remain "1" and the next check would fail.
    run_steps(screen, {"key \xE2\x86\x90", "key ."});
    EXPECT_EQ(field_text(screen, 0), "1.");
    EXPECT_FALSE(keypad_key(screen, 15)->enabled());
}

// Leaving for the settings empties the computed field 2 yet keeps the solved flag and the typed 3
// in the table. A mode switch after a solve differs: it clears the flag too.
TEST(KeypadCommand, TheSettingsButtonClearsTheComputedValuesAndKeepsTheSolution)
{
    screen_fixture screen;
    bool settings = false;
    screen.screen->on_settings = [&] { settings = true; };
    run_steps(screen, solve_3_4 + std::vector<std::string>{"tap btn_info"});
    const document_class& doc = *screen.doc;
    EXPECT_TRUE(settings);
    EXPECT_TRUE(doc.solving.mg_is_solved);
    EXPECT_TRUE(doc.display.mg_keyboard);
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    EXPECT_EQ(field_text(screen, 2), "");
    EXPECT_EQ(doc.solving.ma_mg_Coefficients[0][0].value, "3");
    EXPECT_EQ(doc.solving.mg_format2_old, doc.solving.mg_format2);
}

// A button has a name and a label, and either may be the command. Keypad names number the cells,
// so there the label decides: name "7" with label "3" means 3. The back and forward buttons carry
// digits as labels, so their names must win, or tapping them would type 3 or 4.
TEST(KeypadCommand, TheToolbarGlyphLabelsAreNotDigits)
{
    EXPECT_EQ(calculator_screen::command_of("btn_back", "3"), "btn_back");
    EXPECT_EQ(calculator_screen::command_of("btn_forward", "4"), "btn_forward");
    EXPECT_EQ(calculator_screen::command_of("btn_history", ":"), ":");
    EXPECT_EQ(calculator_screen::command_of("=", "Calculate "), "=");
    EXPECT_EQ(calculator_screen::command_of("7", "3"), "3");
}

}  // namespace
}  // namespace quilvane
