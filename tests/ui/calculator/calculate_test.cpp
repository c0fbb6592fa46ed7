// The solve on the real screen: typed fields in, the solution, the history,
// the toolbar and the results panel out; failures shown in the panel with
// nothing computed written; the silent re-solve when the screen is built
// again after the settings screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/screen_fixture.h"
#include "support/screen_steps.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {

using testing::choose;
using testing::field_text;
using testing::open_settings;
using testing::press_calculate;
using testing::results_text;
using testing::screen_fixture;
using testing::sized;
using testing::type_into;

const std::string deg = "\xCB\x9A";  // the degree mark

struct typed {
    int field;
    const char* text;
};

struct solve_case {
    const char* name;
    int mode, unit;
    std::vector<typed> inputs;
    std::vector<std::string> shown;  // the eight fields after the solve
    std::vector<std::string> stored;  // the history entry's values: no unit marks
    const char* first_line;
};

TEST(Calculate, WritesTheSolutionIntoFieldsHistoryAndPanel)
{
    const solve_case cases[] = {
        {"right triangle in degrees", 0, 0, {{0, "3"}, {1, "4"}}, {"3", "4", "5", "36.87" + deg, "53.13" + deg, "90" + deg, "12", "6"}, {"3", "4", "5", "36.87", "53.13", "90", "12", "6"}, "Height(h) : 3<br>"},
        {"right triangle in radians", 0, 1, {{0, "3"}, {1, "4"}}, {"3", "4", "5", "0.64 rad", "0.93 rad", "1.57 rad", "12", "6"}, {"3", "4", "5", "0.64", "0.93", "1.57", "12", "6"}, "Height(h) : 3<br>"},
        {"general triangle", 1, 0, {{0, "1"}, {1, "1"}, {2, "1"}}, {"1", "1", "1", "60" + deg, "60" + deg, "60" + deg, "3", "0.43"}, {"1", "1", "1", "60", "60", "60", "3", "0.43"}, "Side a : 1<br>"},
    };
    for (const solve_case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_fixture screen(sized(410, 640, c.mode, 0), [&](document_class& d) { d.solving.mg_format2 = c.unit; });
        document_class& doc = *screen.doc;
        for (const typed& t : c.inputs)
            type_into(screen, t.field, t.text);
        ASSERT_TRUE(doc.display.mg_keyboard);

        ASSERT_EQ(press_calculate(screen), 1);
        for (int i = 0; i < 8; ++i) {
            // The right triangle's gamma field is off the screen; its entry holds the value.
            if (c.mode == 0 && i == 5)
                EXPECT_FALSE(testing::value_field(screen, i));
            else
                EXPECT_EQ(field_text(screen, i), c.shown[static_cast<std::size_t>(i)]) << "field " << i;
            EXPECT_EQ(doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(c.mode)][static_cast<std::size_t>(i)].value,
                      c.stored[static_cast<std::size_t>(i)])
                << "entry " << i;
        }
        // The fields view: keypad down, no selection, the results waiting in the panel.
        EXPECT_EQ(doc.solving.mg_selected_index1, -1);
        EXPECT_FALSE(doc.display.mg_keyboard);
        EXPECT_FALSE(doc.display.mg_ishistory);
        EXPECT_TRUE(screen.shown("field_6_0"));
        EXPECT_EQ(screen.shown("field_7_0")->text, c.shown[7]);
        EXPECT_FALSE(screen.screen->results_panel().on_screen);
        EXPECT_EQ(doc.solving.mg_result.rfind(c.first_line, 0), 0u) << doc.solving.mg_result;
        EXPECT_EQ(doc.solving.m_result, doc.solving.mg_result);
        EXPECT_NE(screen.screen->results_panel().html.find(c.shown[7] == "6" ? "Area : 6<br>" : "Area : 0.43<br>"),
                  std::string::npos);

        ASSERT_EQ(doc.hist.mg_history_count, 1);
        const history& entry = doc.hist.ma_mg_history[0];
        EXPECT_EQ(entry.mg_format, c.mode);
        EXPECT_EQ(entry.mg_format2, c.unit);
        EXPECT_EQ(entry.mg_filledin, static_cast<int>(c.inputs.size()));
        EXPECT_EQ(entry.mg_LastKey, last_key::none);
        EXPECT_EQ(entry.mg_result, doc.solving.mg_result);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(entry.ma_mg_Coefficients[static_cast<std::size_t>(i)].value,
                      c.stored[static_cast<std::size_t>(i)])
                << "history value " << i;
        EXPECT_EQ(doc.hist.mg_history, doc.solving.mg_result + doc.hist.mg_delimiter);
        EXPECT_EQ(doc.hist.mg_h_postion, 1);

        // History on; back would only show the fresh solution again.
        EXPECT_TRUE(screen.shown("btn_history")->enabled);
        EXPECT_FALSE(screen.shown("btn_back")->enabled);
        EXPECT_FALSE(screen.shown("btn_forward")->enabled);
    }
}

// A text the keypad cannot type (a second period): a digit typed first, so the
// field counts as filled, then the text put into the field as a paste would.
void paste_into(screen_fixture& screen, int i, const std::string& text)
{
    type_into(screen, i, "1");
    platform::text_field* field = testing::value_field(screen, i);
    ASSERT_TRUE(field);
    field->set_text(text);
    field->dispatch_change();
    screen.doc->update_data_in();
}

bool typable(const std::string& text) { return std::count(text.begin(), text.end(), '.') < 2; }

struct failure_case {
    const char* name;
    int mode;
    std::vector<typed> inputs;
    const char* message;  // as the panel holds it
    const char* panel_text;  // as the panel shows it
};

TEST(Calculate, AFailureShowsItsMessageAndWritesNothing)
{
    const failure_case cases[] = {
        {"rejected text", 0, {{0, "1.2.3"}, {1, "4"}}, "<font color='#E51B16'>Incorrect value</font>", "Incorrect value"},
        {"no such triangle", 1, {{0, "1"}, {1, "10"}, {3, "30"}}, "ERROR: No triangle exists with these values<br>", "ERROR: No triangle exists with these values"},
        {"sides too short", 1, {{0, "1"}, {1, "2"}, {2, "3"}}, "ERROR: Wrong values for triangle sides<br>", "ERROR: Wrong values for triangle sides"},
        {"obtuse angle", 0, {{0, "1"}, {3, "95"}}, "ERROR: Wrong angle values<br>", "ERROR: Wrong angle values"},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_fixture screen(sized(410, 640, c.mode, 0));
        document_class& doc = *screen.doc;
        std::vector<std::string> before(8);
        for (const typed& t : c.inputs) {
            if (typable(t.text))
                type_into(screen, t.field, t.text);
            else
                paste_into(screen, t.field, t.text);
        }
        for (int i = 0; i < 8; ++i)
            before[static_cast<std::size_t>(i)] = field_text(screen, i);

        EXPECT_EQ(press_calculate(screen), -1);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(field_text(screen, i), before[static_cast<std::size_t>(i)]) << "field " << i;
        EXPECT_EQ(doc.solving.mg_result, c.message);
        EXPECT_FALSE(doc.solving.mg_is_solved);
        EXPECT_EQ(doc.hist.mg_history_count, 0);
        EXPECT_TRUE(doc.hist.mg_history.empty());
        EXPECT_FALSE(screen.shown("btn_history")->enabled);

        // The panel opens on the message; keypad and selection are gone.
        EXPECT_EQ(doc.solving.mg_selected_index1, -1);
        EXPECT_FALSE(doc.display.mg_keyboard);
        EXPECT_TRUE(doc.display.mg_ishistory);
        EXPECT_TRUE(screen.screen->results_panel().on_screen);
        EXPECT_NE(results_text(screen).find(c.panel_text), std::string::npos) << results_text(screen);
    }
}

TEST(Calculate, AFailureAfterASolutionLeavesItsOutputsCleared)
{
    screen_fixture screen(sized(410, 640, 0, 0));
    document_class& doc = *screen.doc;
    type_into(screen, 0, "3");
    type_into(screen, 1, "4");
    ASSERT_EQ(press_calculate(screen), 1);

    // A lone point passes the check but is no side: no case applies.
    doc.solving.mg_is_solved = false;
    type_into(screen, 0, ".");
    EXPECT_EQ(press_calculate(screen), -1);
    const std::vector<std::string> shown = {".", "4", "", "", "", "", "", ""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(field_text(screen, i), shown[static_cast<std::size_t>(i)]) << "field " << i;
    EXPECT_EQ(doc.solving.mg_result, "ERROR: No triangle exists with these values<br>");
    EXPECT_EQ(doc.hist.mg_history_count, 1);
    EXPECT_TRUE(screen.screen->results_panel().on_screen);
    EXPECT_EQ(results_text(screen).find("Area : 6"), std::string::npos);
}

// The state that the settings screen leaves behind when its OK button saw a
// new angle unit: mode 1, the typed a, b and gamma (in degrees) in the table.
void typed_in_degrees_now_radians(document_class& doc, const std::string& a, const std::string& b,
                                  const std::string& gamma)
{
    doc.solving.mg_format = 1;
    doc.solving.mg_format2_old = 0;
    doc.solving.mg_format2 = 1;
    doc.solving.mga_filledin[1] = 3;
    coefficient_row& row = doc.solving.ma_mg_Coefficients[1];
    for (int i = 0; i < 8; ++i)
        row[static_cast<std::size_t>(i)] = {"", false};
    row[0] = {a, true};
    row[1] = {b, true};
    row[5] = {gamma + deg, true};
    doc.solving.mg_is_solved = true;
}

TEST(SilentResolve, ConvertsTypedAnglesAndSolvesInTheNewUnit)
{
    screen_fixture screen(sized(410, 640, 1, 0),
                          [](document_class& doc) { typed_in_degrees_now_radians(doc, "5", "7", "30"); });
    document_class& doc = *screen.doc;
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_TRUE(doc.solving.mg_is_solved);
    // Side c comes from 0.52 rad, not from 30 degrees (which gives 3.66).
    const std::vector<std::string> shown = {"5", "7", "3.64", "0.75 rad", "1.87 rad", "0.52 rad", "15.64", "8.70"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(screen.shown("field_" + std::to_string(i) + "_0")->text, shown[static_cast<std::size_t>(i)])
            << "field " << i;
    EXPECT_EQ(doc.solving.ma_mg_Coefficients[1][5].value, "0.52");
    ASSERT_EQ(doc.hist.mg_history_count, 1);
    EXPECT_EQ(doc.hist.ma_mg_history[0].mg_format2, 1);
    EXPECT_NE(doc.solving.mg_result.find("Angle \xCE\xB3 : 0.52<br>"), std::string::npos) << doc.solving.mg_result;
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    EXPECT_TRUE(screen.shown("btn_history")->enabled);
    EXPECT_FALSE(screen.shown("btn_back")->enabled);
}

TEST(SilentResolve, AFailureKeepsTheConvertedAngleAndShowsNothing)
{
    // 200 degrees is 3.49 rad, more than a straight angle.
    screen_fixture screen(sized(410, 640, 1, 0),
                          [](document_class& doc) { typed_in_degrees_now_radians(doc, "1", "2", "200"); });
    document_class& doc = *screen.doc;
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_FALSE(doc.solving.mg_is_solved);
    EXPECT_EQ(screen.shown("field_5_0")->text, "3.49 rad");
    EXPECT_EQ(doc.solving.ma_mg_Coefficients[1][5].value, "3.49");
    EXPECT_EQ(screen.shown("field_2_0")->text, "");
    EXPECT_TRUE(doc.solving.mg_result.empty());
    EXPECT_FALSE(doc.display.mg_ishistory);
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    EXPECT_EQ(screen.screen->results_panel().html.find("ERROR"), std::string::npos);
    EXPECT_EQ(doc.hist.mg_history_count, 0);
}

TEST(SilentResolve, ASettingsRoundTripSolvesAgainAndAddsAnEntry)
{
    screen_fixture screen(sized(410, 640, 0, 0));
    document_class& doc = *screen.doc;
    type_into(screen, 0, "3");
    type_into(screen, 1, "4");
    ASSERT_EQ(press_calculate(screen), 1);

    // The settings screen picks three decimals and closes.
    open_settings(screen);
    choose(screen, "btn_DecimalPlaces", "3");
    ASSERT_TRUE(screen.stage->tap("btn_ok"));

    EXPECT_TRUE(doc.solving.mg_is_solved);
    EXPECT_FALSE(doc.solving.m_recalculate);
    EXPECT_EQ(screen.shown("field_3_0")->text, "36.870" + deg);
    EXPECT_EQ(screen.shown("field_2_0")->text, "5");
    ASSERT_EQ(doc.hist.mg_history_count, 2);
    EXPECT_EQ(doc.hist.ma_mg_history[1].ma_mg_Coefficients[3].value, "36.870");
    EXPECT_EQ(doc.hist.mg_h_postion, 2);
    EXPECT_EQ(doc.hist.mg_history.find(doc.solving.mg_result + doc.hist.mg_delimiter + "<br><br>"), 0u);
    // Back now reaches the first solution.
    EXPECT_TRUE(screen.shown("btn_back")->enabled);
    EXPECT_FALSE(screen.shown("btn_forward")->enabled);
}

}  // namespace
}  // namespace quilvane
