// The state's changes that come with a rule, on a document without a screen.

#include <gtest/gtest.h>

#include <string>

#include "app/document_class.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

// No storage folder: every default, and nothing read or written.
struct DocumentChanges : ::testing::Test {
    platform::plain_runtime rt;
    document_class doc{rt};
};

TEST_F(DocumentChanges, ScreenResolutionKeepsASideOfZeroAndTurnsWithTheKeptSize)
{
    doc.take_screen_resolution(410, 640);
    EXPECT_EQ(doc.device.mg_screen_width, 410);
    EXPECT_EQ(doc.device.mg_screen_height, 640);
    EXPECT_EQ(doc.device.mg_orientation, 0);

    // No width reported: the old one stays, and the old height beside the
    // new one decides the orientation.
    doc.take_screen_resolution(0, 300);
    EXPECT_EQ(doc.device.mg_screen_width, 410);
    EXPECT_EQ(doc.device.mg_screen_height, 300);
    EXPECT_EQ(doc.device.mg_orientation, 1);

    doc.take_screen_resolution(-1, -1);
    EXPECT_EQ(doc.device.mg_screen_width, 410);
    EXPECT_EQ(doc.device.mg_screen_height, 300);
    EXPECT_EQ(doc.device.mg_orientation, 1);

    // A square is portrait.
    doc.take_screen_resolution(500, 500);
    EXPECT_EQ(doc.device.mg_orientation, 0);
}

TEST_F(DocumentChanges, RoundingPowersFollowTheSettingOnlyWhenRefreshed)
{
    struct places_case {
        int places;
        int power;
    };
    for (const places_case c : {places_case{0, 1}, places_case{2, 100}, places_case{8, 100000000}}) {
        SCOPED_TRACE(c.places);
        doc.precision.mg_DP_max = c.places;
        doc.precision.m_DP_max = -1;
        doc.refresh_rounding_powers();
        EXPECT_EQ(doc.precision.m_DP_max, c.places);
        EXPECT_EQ(doc.precision.mg_DP_round, c.power);
        EXPECT_EQ(doc.precision.mg_round, 10000000);
    }
    // A new setting alone changes neither power.
    doc.precision.mg_DP_max = 3;
    EXPECT_EQ(doc.precision.mg_DP_round, 100000000);
}

TEST_F(DocumentChanges, CalculatorEntryTurnsAShownSolutionIntoAPendingResolve)
{
    doc.solving.mg_is_solved = true;
    doc.device.mg_done = true;
    doc.display.mg_ishistory = true;
    doc.display.mg_keyboard = true;
    doc.solving.m_result = "Area : 6";
    doc.solving.mg_result = "Area : 6";
    doc.solving.mg_selected_index1 = 2;
    doc.start_calculator_entry();
    EXPECT_TRUE(doc.solving.m_recalculate);
    EXPECT_FALSE(doc.solving.mg_is_solved);
    EXPECT_FALSE(doc.device.mg_done);
    EXPECT_FALSE(doc.display.mg_ishistory);
    EXPECT_EQ(doc.solving.m_result, "");
    EXPECT_EQ(doc.solving.mg_result, "Area : 6");  // the panel's text is kept
    EXPECT_TRUE(doc.display.mg_keyboard);  // a field is selected: the keypad stays

    // Nothing shown, nothing selected: no re-solve, and the keypad goes.
    doc.solving.mg_selected_index1 = -1;
    doc.start_calculator_entry();
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_FALSE(doc.display.mg_keyboard);
}

TEST_F(DocumentChanges, SilentResolveEndsAndMarksASolutionOnlyWhenFound)
{
    doc.solving.m_recalculate = true;
    doc.finish_silent_resolve(false);
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_FALSE(doc.solving.mg_is_solved);

    doc.solving.m_recalculate = true;
    doc.finish_silent_resolve(true);
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_TRUE(doc.solving.mg_is_solved);
}

struct key_state_case {
    const char* text;
    last_key key;
    bool period;
};

class KeyStateOfText : public DocumentChanges, public ::testing::WithParamInterface<key_state_case> {};

TEST_P(KeyStateOfText, FollowsTheLastCharacterAndAnyPeriod)
{
    const key_state_case& c = GetParam();
    // A state left from before must not survive.
    doc.solving.mg_LastKey = last_key::period;
    doc.solving.mg_period = !c.period;
    doc.take_key_state_of(c.text);
    EXPECT_EQ(doc.solving.mg_LastKey, c.key);
    EXPECT_EQ(doc.solving.mg_period, c.period);
}

INSTANTIATE_TEST_SUITE_P(Texts, KeyStateOfText,
                         ::testing::Values(key_state_case{"", last_key::none, false},
                                           key_state_case{"12", last_key::digit, false},
                                           key_state_case{"12.", last_key::period, true},
                                           key_state_case{"1.5", last_key::digit, true},
                                           key_state_case{"3 ", last_key::digit, false},  // blanks do not count
                                           key_state_case{"  ", last_key::none, false},
                                           key_state_case{"30\xCB\x9A", last_key::none, false},  // ends in the unit mark
                                           key_state_case{"0.5 rad", last_key::none, true}),
                         test_support::text_case_names(&key_state_case::text));

TEST_F(DocumentChanges, ResetKeyStateClearsBothHalves)
{
    doc.solving.mg_LastKey = last_key::period;
    doc.solving.mg_period = true;
    doc.reset_key_state();
    EXPECT_EQ(doc.solving.mg_LastKey, last_key::none);
    EXPECT_FALSE(doc.solving.mg_period);
}

TEST_F(DocumentChanges, ChangedAngleUnitMakesTheFieldsSolveAgain)
{
    doc.solving.mg_format2 = 0;
    doc.record_angle_unit();
    doc.resolve_if_unit_changed();
    EXPECT_FALSE(doc.solving.mg_is_solved);  // same unit: nothing to convert

    doc.solving.mg_format2 = 1;
    doc.resolve_if_unit_changed();
    EXPECT_TRUE(doc.solving.mg_is_solved);

    // A solution shown with the same unit stays as it was.
    doc.record_angle_unit();
    doc.resolve_if_unit_changed();
    EXPECT_TRUE(doc.solving.mg_is_solved);
}

TEST_F(DocumentChanges, ThemeOutsideTheSevenIsRefused)
{
    doc.display.mg_bgcolor = 4;
    for (const int index : {-1, 7, 100}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(doc.choose_theme(index));
        EXPECT_EQ(doc.display.mg_bgcolor, 4);
    }
    for (const int index : {0, 6}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(doc.choose_theme(index));
        EXPECT_EQ(doc.display.mg_bgcolor, index);
    }
}

TEST_F(DocumentChanges, RecordTakesTheModeItNamesAndLeavesTheOtherRow)
{
    doc.solving.mg_format = 0;
    doc.solving.mga_filledin = {2, 0};
    doc.solving.ma_mg_Coefficients[0][0] = coefficient{"3", true};
    doc.solving.mg_LastKey = last_key::digit;
    doc.solving.mg_period = false;

    history record;
    record.mg_format = 1;
    record.mg_format2 = 1;
    record.mg_filledin = 3;
    record.mg_LastKey = last_key::period;
    record.mg_period = true;
    record.ma_mg_Coefficients[2] = coefficient{"5.", true};
    doc.take_record(record);

    EXPECT_EQ(doc.solving.mg_format, 1);
    EXPECT_EQ(doc.solving.mg_format2, 1);
    EXPECT_EQ(doc.solving.mg_LastKey, last_key::period);
    EXPECT_TRUE(doc.solving.mg_period);
    EXPECT_EQ(doc.solving.mga_filledin[1], 3);
    EXPECT_EQ(doc.solving.ma_mg_Coefficients[1][2].value, "5.");
    // Mode 0 keeps its own count and values.
    EXPECT_EQ(doc.solving.mga_filledin[0], 2);
    EXPECT_EQ(doc.solving.ma_mg_Coefficients[0][0].value, "3");

    // And back: the record of the state in force is the one taken.
    history again = doc.state_record(record.ma_mg_Coefficients);
    again.mg_result = record.mg_result;
    EXPECT_EQ(again, record);
}

}  // namespace
}  // namespace quilvane
