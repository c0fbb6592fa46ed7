// quilvane-cli session: the history, undo and the e-mail of a shown entry,
// driven by taps and keys as an outside check drives them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/history.h"
#include "results/results_mail.h"
#include "run_tool.h"
#include "session_dumps.h"
#include "storage/data_file.h"

namespace quilvane {
namespace {

using json = nlohmann::ordered_json;
using test::run_tool;
using testing::dumps;
using testing::session_dir;

// The element of that field tag ("btn_email2"; both e-mail buttons are named "email").
json by_field(const json& dump, const std::string& field)
{
    for (const json& e : dump["elements"])
        if (e["field"] == field)
            return e;
    // The fatal assertions work only in functions returning void, so a miss is recorded here and
    // the caller goes on with an empty object.
    ADD_FAILURE() << "no element " << field;
    return json::object();
}

// history, back, forward, undo: enabled or not.
std::vector<bool> toolbar(const json& dump)
{
    // The order of this list is the order of the four flags in the expectations below, so the two
    // must change together.
    std::vector<bool> on;
    for (const char* b : {"btn_history", "btn_back", "btn_forward", "btn_undo"})
        on.push_back(by_field(dump, b)["enabled"].get<bool>());
    return on;
}

std::string field_0(const json& dump) { return by_field(dump, "ma_textFields[0]")["text"]; }

// Solves with 3, 6 and 9 in the first field, while the second keeps its 4. CE empties the first
// field before each new number.
const char* const three_solves =
    "tap field_0_0\ntype 3\ntap field_1_0\ntype 4\nkey =\n"
    "tap field_0_0\nkey CE\ntype 6\nkey =\n"
    "tap field_0_0\nkey CE\ntype 9\nkey =\n";

// Makes three solves, walks back and forward through them, mails the one shown and opens the list,
// with a dump after each step.
TEST(SessionHistory, BackAndForwardShowTheSolvesAndTheShownOneIsMailed)
{
    const auto run = run_tool({"session", "--data-dir", session_dir("history_walk")},
                              std::string(three_solves) +
                                  "dump\ntap btn_back\ndump\ntap btn_back\ndump\ntap btn_forward\ndump\n"
                                  "tap btn_email2\ndump\ntap btn_history\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 6u);

    struct expected {
        const char* what;
        int position;
        std::vector<bool> toolbar;
        const char* field_0;
    };
    // Positions count from 0, and 3 means past the newest entry, where a fresh solve leaves it.
    // The first step back therefore goes to 2 and shows the same 9 again, the second goes to 1 and
    // shows 6. Forward is off at position 2 because nothing newer follows.
    const expected steps[] = {
        {"three solves", 3, {true, true, false, false}, "9"},
        {"back: the third solve", 2, {true, true, false, false}, "9"},
        {"back: the second", 1, {true, true, true, false}, "6"},
        {"forward: the third again", 2, {true, true, false, false}, "9"},
    };
    // Only the first four of the six dumps belong to steps; the other two are checked after the
    // loop.
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(steps[k].what);
        EXPECT_EQ(d[k]["state"]["mg_history_count"], 3);
        EXPECT_EQ(d[k]["state"]["mg_h_postion"], steps[k].position);
        EXPECT_EQ(toolbar(d[k]), steps[k].toolbar);
        EXPECT_EQ(field_0(d[k]), steps[k].field_0);
        EXPECT_EQ(by_field(d[k], "btn_email2")["visible"], true);
        // Looking through the history must not send anything; an address may appear only after the
        // e-mail button is tapped.
        EXPECT_TRUE(d[k]["addresses"].empty());
    }

    // The shown solve, as a mail request with the POST method.
    const std::string result = d[3]["state"]["mg_result"];
    EXPECT_NE(result.find("Height(h) : 9<br>"), std::string::npos) << result;
    // The expected address is built with the app's own mail functions from the result in the dump
    // before the tap, so this shows that the entry on screen was mailed, not how the address is
    // encoded.
    ASSERT_EQ(d[4]["addresses"].size(), 1u);
    EXPECT_EQ(d[4]["addresses"][0]["method"], "POST");
    EXPECT_EQ(d[4]["addresses"][0]["address"], mail_address(mail_body(result, build_mail_footer())));

    // The list: newest first, in the panel.
    const json& panel = d[5]["panel"];
    EXPECT_EQ(panel["on_screen"], true);
    const std::string html = panel["html"];
    const std::size_t nine = html.find("Height(h) : 9");
    const std::size_t six = html.find("Height(h) : 6");
    const std::size_t three = html.find("Height(h) : 3");
    // A search that finds nothing gives npos, the largest value. With three known to be found, the
    // two comparisons below also fail if the 6 or the 9 is missing.
    ASSERT_NE(three, std::string::npos) << html;
    EXPECT_LT(nine, six);
    EXPECT_LT(six, three);
    EXPECT_EQ(d[5]["state"]["mg_ishistory"], true);
}

// Taps back before any solve, then back and forward after a single one, and expects each to be
// refused. One solve made in this session does not enable back, since it is already on screen.
TEST(SessionHistory, ADisabledToolbarButtonRefusesTheTap)
{
    const auto run = run_tool({"session", "--data-dir", session_dir("history_refused")},
                              "tap btn_back\ntap field_0_0\ntype 3\ntap field_1_0\ntype 4\nkey =\ntap btn_back\n"
                              "tap btn_forward\ndump\n");
    EXPECT_EQ(run.status, 1);
    // The whole text is compared, so each refusal gives exactly one line, in the order of the
    // taps.
    EXPECT_EQ(run.err,
              "quilvane-cli session: cannot tap 'btn_back': it is disabled\n"
              "quilvane-cli session: cannot tap 'btn_back': it is disabled\n"
              "quilvane-cli session: cannot tap 'btn_forward': it is disabled\n");
    ASSERT_EQ(dumps(run.out).size(), 1u);
    // The position is still where the solve left it, so the refused taps moved nothing.
    EXPECT_EQ(dumps(run.out)[0]["state"]["mg_h_postion"], 1);
}

// C empties the fields and makes undo the only enabled button of the four. Undo restores the
// entries and is then used up, so the second tap is refused and accounts for the status of 1.
TEST(SessionHistory, CThenUndoBringsTheFieldsBack)
{
    const auto run = run_tool({"session", "--data-dir", session_dir("history_undo")},
                              "tap field_0_0\ntype 3\ntap field_1_0\ntype 4\nkey C\ndump\ntap btn_undo\ndump\n"
                              "tap btn_undo\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quilvane-cli session: cannot tap 'btn_undo': it is disabled\n");
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(field_0(d[0]), "");
    EXPECT_EQ(toolbar(d[0]), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(field_0(d[1]), "3");
    EXPECT_EQ(by_field(d[1], "ma_textFields[1]")["text"], "4");
    // Undo restores more than the texts: the count of two filled fields, the open keypad and the
    // selection on the second field, where typing had stopped.
    EXPECT_EQ(d[1]["state"]["mga_filledin"], json::array({2, 0}));
    EXPECT_EQ(d[1]["state"]["mg_keyboard"], true);
    EXPECT_EQ(d[1]["state"]["mg_selected_index1"], 1);
    EXPECT_EQ(toolbar(d[1]), (std::vector<bool>{false, false, false, false}));
}

// A general triangle solved from its sides, as an earlier run stored it: the
// filled count of 3 comes back, so an edited side solves again.
TEST(SessionHistory, AGeneralTriangleFromTheDataFileSolvesAgainWhenEdited)
{
    history entry;
    entry.mg_format = 1;
    entry.mg_filledin = 3;
    entry.mg_result = "Side a : 3<br>Side b : 4<br>Side c : 5<br><br>";
    const char* values[] = {"3", "4", "5", "36.87", "53.13", "90", "12", "6"};
    // The flag is true for the three sides and false for the five values that follow from them,
    // matching the filled count of 3.
    for (std::size_t j = 0; j < 8; ++j)
        entry.ma_mg_Coefficients[j] = {values[j], j < 3};
    // The file is made by the app's own writer, so the test needs no copy of the format.
    const std::string file =
        write_data_file(data_file_settings{}, {entry}, entry.mg_result + "<br>--------------------------");

    const auto run = run_tool({"session", "--data-dir", session_dir("history_general", file)},
                              "dump\ntap btn_back\ndump\ntap field_2_0\nkey CE\ntype 6\nkey =\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 3u);
    // With one stored entry the position starts at 1, past that entry. Back is enabled here
    // because the entry has not been shown yet.
    EXPECT_EQ(d[0]["state"]["mg_h_postion"], 1);
    EXPECT_EQ(toolbar(d[0]), (std::vector<bool>{true, true, false, false}));

    EXPECT_EQ(d[1]["state"]["mg_format"], 1);
    EXPECT_EQ(d[1]["state"]["mga_filledin"][1], 3);
    EXPECT_EQ(by_field(d[1], "ma_textFields[2]")["text"], "5");
    // The entry holds a plain 90; the field adds a ring sign, which takes two bytes in UTF-8.
    EXPECT_EQ(by_field(d[1], "ma_textFields[5]")["text"], "90\xCB\x9A");

    // Sides 3, 4 and 6 still form a triangle, since 3 + 4 is more than 6. The new solve joins the
    // stored one, which makes the count 2.
    EXPECT_EQ(d[2]["state"]["mg_is_solved"], true) << d[2]["state"]["mg_result"];
    EXPECT_EQ(d[2]["state"]["mg_history_count"], 2);
    EXPECT_NE(d[2]["state"]["mg_result"].get<std::string>().find("Side c : 6<br>"), std::string::npos);
}

}  // namespace
}  // namespace quilvane
