// quilvane-cli session's dump: what the accessibility interface reports of
// each element, on both screens, and a solve by the keyboard alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_tool.h"
#include "session_dumps.h"

namespace quilvane {
namespace {

using json = nlohmann::ordered_json;
using test::run_tool;
using testing::dumps;
using testing::element_named;
using testing::session_dir;

// Takes one dump at the start and one after a solve that cannot succeed, checks the form of every
// element in both, and then looks at single elements. The numbers describe no right triangle:
// field_0_0 is a leg of 5 and field_2_0 the hypotenuse, which at 4 would be shorter than the leg.
TEST(SessionAccessible, DumpEndsEachElementWithWhatTheAccessibilityInterfaceReports)
{
    const auto run = run_tool({"session", "--data-dir", session_dir("accessible"), "--lang", "de"},
                              "dump\ntap field_0_0\ntype 5\ntap field_2_0\ntype 4\nkey =\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 2u);
    // The parser keeps the order of the keys, so comparing the lists fails on a moved key as well
    // as on a missing or added one.
    const std::vector<std::string> keys{"field", "name", "kind", "x", "y", "width", "height", "visible", "enabled",
                                        "text", "label", "accessible"};
    for (const json& dump : d) {
        for (const json& e : dump["elements"]) {
            std::vector<std::string> seen;
            for (const auto& [key, value] : e.items())
                seen.push_back(key);
            ASSERT_EQ(seen, keys) << e.dump();
            const json& a = e["accessible"];
            std::vector<std::string> parts;
            for (const auto& [key, value] : a.items())
                parts.push_back(key);
            ASSERT_EQ(parts, (std::vector<std::string>{"role", "name", "value"})) << e.dump();
            // Hidden elements and those with the role none may go without a name; anything else a
            // user can reach must have one.
            if (e["visible"] == true && a["role"] != "none") {
                EXPECT_NE(a["name"], "") << e.dump();
            }
        }
    }
    const json& start = d[0];
    EXPECT_EQ((*element_named(start, "btn_bg"))["accessible"], (json{{"role", "none"}, {"name", ""}, {"value", ""}}));
    EXPECT_EQ((*element_named(start, "btn_history"))["accessible"],
              (json{{"role", "button"}, {"name", "Verlauf"}, {"value", ""}}));
    // The settings button is named by its caption, in the language of the screen.
    std::string caption = (*element_named(start, "btn_info_text"))["text"];
    // The dumped text of a caption can end in a space, as in "Settings ", while the accessible
    // name has none, so trailing spaces are cut before comparing.
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    EXPECT_EQ((*element_named(start, "btn_info"))["accessible"]["name"], caption);
    // Without this check the comparison above would also pass if the screen had stayed in English.
    EXPECT_NE(caption, "Settings");
    EXPECT_EQ((*element_named(start, "btn_info_text"))["accessible"]["role"], "none") << "the caption names its button";
    EXPECT_EQ((*element_named(start, "m_Triangle"))["accessible"]["role"], "graphic");
    EXPECT_EQ((*element_named(start, "title_0_0"))["accessible"]["role"], "static_text");

    const json& failed = d[1];
    const json& height = (*element_named(failed, "field_0_0"))["accessible"];
    EXPECT_EQ(height["role"], "editable_text");
    EXPECT_EQ(height["value"], "5");
    std::string title = (*element_named(failed, "title_0_0"))["text"];
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    EXPECT_EQ(height["name"], title);
    const json& panel = (*element_named(failed, "result_webview"))["accessible"];
    EXPECT_EQ(panel["role"], "document");
    EXPECT_EQ(panel["name"], "Ergebnisse");
    // The panel's value must be the same text the dump gives for the element, so a screen reader
    // gets the message of the failed solve too.
    EXPECT_EQ(panel["value"], (*element_named(failed, "result_webview"))["text"]);
}

// Walks through the settings view, the about view and an open list, with one dump for each. The
// first two are checked for missing names and the third for its rows.
TEST(SessionAccessible, EveryVisibleControlOfTheSettingsAndAboutViewsIsNamed)
{
    const auto run = run_tool({"session", "--data-dir", session_dir("accessible_settings"), "--lang", "de"},
                              "tap btn_info\ndump\ntap btn_about\ndump\ntap btn_ok\ntap btn_info\n"
                              "tap btn_DecimalPlaces\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 3u);
    // The open list's rows are its items.
    int rows = 0;
    // The dump holds other elements besides the rows, so they are picked out by kind. A row's
    // accessible name must equal its label, and its value stays empty.
    for (const json& e : d[2]["elements"]) {
        if (e["kind"] != "list_row")
            continue;
        ++rows;
        EXPECT_EQ(e["accessible"], (json{{"role", "list_item"}, {"name", e["label"]}, {"value", ""}})) << e.dump();
    }
    EXPECT_EQ(rows, 9);
    // The dump with the open list has been dealt with, and the loop below is meant for the two
    // plain views.
    d.pop_back();
    for (const json& dump : d) {
        EXPECT_EQ(dump["screen"], "settings");
        int named = 0;
        for (const json& e : dump["elements"]) {
            const json& a = e["accessible"];
            if (e["visible"] != true || a["role"] == "none")
                continue;
            EXPECT_NE(a["name"], "") << e.dump();
            // The comparison counts as 1 or 0, so this adds up the visible buttons and lists.
            named += a["role"] == "button" || a["role"] == "list";
        }
        // The lower bound keeps the loop from passing on a view that shows hardly any controls.
        EXPECT_GE(named, 5);
    }
    // A list is reported in two parts: the caption beside it is its name and the chosen entry its
    // value.
    const json& language = (*element_named(d[0], "btn_language"))["accessible"];
    EXPECT_EQ(language["role"], "list");
    EXPECT_EQ(language["value"], "Deutsch");
    std::string label = (*element_named(d[0], "m_LanguageTxt"))["text"];
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    EXPECT_EQ(language["name"], label);
    // A colour button has to be named in the session's language too; "Rot" is German for red.
    EXPECT_EQ((*element_named(d[0], "btncolor_4_0"))["accessible"]["name"], "Rot");
    EXPECT_EQ((*element_named(d[0], "btn_bg"))["accessible"]["role"], "none");
}

TEST(SessionAccessible, TheKeyboardAloneSolves)
{
    // Tab to the first value field, Space opens the keypad on it, the keypad's Tab rule and Return do the rest.
    const auto run = run_tool({"session", "--data-dir", session_dir("keyboard")},
                              "press Tab\npress Tab\npress Tab\npress Tab\npress Space\npress 3\npress Tab\n"
                              "press 4\npress Return\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // at(0) throws when the session printed no dump, which fails the test at this point.
    const json d = dumps(run.out).at(0);
    EXPECT_EQ(d["state"]["mg_is_solved"], true);
    // The legs 3 and 4 give the hypotenuse 5, since 9 + 16 = 25, so the value shows that both
    // numbers reached their own fields.
    EXPECT_EQ((*element_named(d, "field_2_0"))["accessible"]["value"], "5");
}

}  // namespace
}  // namespace quilvane
