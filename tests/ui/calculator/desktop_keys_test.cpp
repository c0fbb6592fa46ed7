// The desktop keyboard on the real screen: key presses delivered to the
// window through Qt act as the on-screen keys, only while those are on the
// screen and enabled; in the keypad view Tab and Shift+Tab walk the fields
// that take input (elsewhere they move the focus: focus_keys_test.cpp).

#include <gtest/gtest.h>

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
using testing::view_shown;

using steps = std::vector<std::string>;

struct key_case {
    const char* name;
    steps steps_taken;
    std::string field0;  // field 0's text afterwards
    int selected;
    std::string view;
    int mode = 0;
};

void PrintTo(const key_case& c, std::ostream* out) { *out << c.name; }

const key_case key_cases[] = {
    {"digits_type_into_the_selected_field", {"tap field_0_0", "press 1", "press 0", "press 9"}, "109", 0, "keypad"},
    {"the_period_and_the_decimal_comma", {"tap field_0_0", "press 1", "press ,", "press 5"}, "1.5", 0, "keypad"},
    {"a_second_period_finds_the_key_disabled", {"tap field_0_0", "press 1", "press .", "press ."}, "1.", 0, "keypad"},
    {"backspace", {"tap field_0_0", "press 1", "press 2", "press Backspace"}, "1", 0, "keypad"},
    {"delete_clears_the_entry", {"tap field_0_0", "press 1", "press 2", "press Delete"}, "", 0, "keypad"},
    {"escape_clears_every_field", {"tap field_0_0", "press 1", "press Tab", "press 2", "press Escape"}, "", 1, "keypad"},
    {"return_calculates", {"tap field_0_0", "press 3", "press Tab", "press 4", "press Return"}, "3", -1, "fields"},
    {"enter_calculates", {"tap field_0_0", "press 3", "press Tab", "press 4", "press Enter"}, "3", -1, "fields"},
    {"no_key_acts_while_the_keypad_is_hidden", {"press 7", "press Return", "press Escape"}, "", -1, "fields"},
    {"keys_off_the_keypad_do_nothing", {"tap field_0_0", "press 1", "press A", "press Space", "press Ctrl+5"}, "1", 0, "keypad"},
    // A tap on the perimeter opens the keypad with no field selected.
    {"tab_in_the_keypad_view_without_a_selection_takes_the_first_field", {"tap field_6_0", "press Tab"}, "", 0, "keypad"},
    {"shift_tab_without_a_selection_takes_the_last_field", {"tap field_6_0", "press Shift+Tab"}, "", 4, "keypad"},
    {"tab_goes_round_the_end",
     {"tap field_0_0", "press Tab", "press Tab", "press Tab", "press Tab", "press Tab"},
     "",
     0,
     "keypad"},
    {"shift_tab_goes_back", {"tap field_0_0", "press Tab", "press Shift+Tab"}, "", 0, "keypad"},
    {"tab_skips_the_fields_that_take_no_input",
     {"tap field_0_0", "press 3", "press Tab", "press 4", "press Tab"},
     "3",
     0,
     "keypad"},
    {"tab_reaches_gamma_in_the_triangle_mode", {"tap field_0_0", "press Shift+Tab"}, "", 5, "keypad", 1},
    // No typing goes on in the fields and panel views: Tab moves the focus there and selects nothing.
    {"tab_in_the_fields_view_selects_no_field", {"press Tab"}, "", -1, "fields"},
    {"tab_in_the_panel_view_selects_no_field",
     {"tap field_0_0", "press 5", "tap field_2_0", "press 4", "press Return", "press Tab"},
     "5",
     -1,
     "panel"},
};

class DesktopKey : public ::testing::TestWithParam<key_case> {};

TEST_P(DesktopKey, ActsAsTheKeyOnTheScreen)
{
    const key_case& c = GetParam();
    screen_fixture screen(testing::sized(410, 640, c.mode));
    run_steps(screen, c.steps_taken);
    EXPECT_EQ(field_text(screen, 0), c.field0);
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, c.selected);
    EXPECT_EQ(view_shown(screen), c.view);
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopKey, ::testing::ValuesIn(key_cases), test_support::case_names(&key_case::name));

TEST(DesktopKey, ReturnSolvesAsTheCalculateKeyDoes)
{
    screen_fixture screen;
    run_steps(screen, {"tap field_0_0", "press 3", "press Tab", "press 4", "press Return"});
    EXPECT_TRUE(screen.doc->solving.mg_is_solved);
    EXPECT_EQ(field_text(screen, 2), "5");
    EXPECT_EQ(screen.doc->hist.mg_history_count, 1);
    run_steps(screen, {"press Return"});
    EXPECT_EQ(screen.doc->hist.mg_history_count, 1) << "the keypad is hidden: Return does nothing";
}

TEST(DesktopKey, CtrlRStillTurnsTheScreen)
{
    screen_fixture screen;
    run_steps(screen, {"press Ctrl+R"});
    EXPECT_EQ(screen.doc->device.mg_orientation, 1);
    EXPECT_EQ(screen.stage->width(), 640);
}

TEST(DesktopKey, TheSettingsScreenTakesNoCalculatorKeys)
{
    screen_fixture screen;
    run_steps(screen, {"tap field_0_0"});
    screen.doc->device.mg_current_screen = 1;
    run_steps(screen, {"press 7", "press Tab"});
    EXPECT_EQ(field_text(screen, 0), "");
    EXPECT_EQ(screen.doc->solving.mg_selected_index1, 0);
}

}  // namespace
}  // namespace quilvane
