// quilvane-cli session driven as a user would: taps, keypad keys, typing and
// desktop key presses, then the whole state and the results panel in the dump.

#include <gtest/gtest.h>

#include <filesystem>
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

// The UTF-8 bytes of U+02DA, the ring above, and not of the degree sign U+00B0. The angle texts
// are compared byte for byte, so the other sign would not match.
const std::string deg = "\xCB\x9A";

// Empties the folder before use, so that a data file left by an earlier run cannot change the
// start state. The name has to differ from test to test: two tests sharing one and running side by
// side would delete each other's storage.
std::string fresh_dir(const std::string& name)
{
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("quilvane_taps_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// The listing line of the element with that field tag, or null.
json element(const json& dump, const std::string& field)
{
    // The first match wins and is returned as a copy, so a caller may keep it after the dump is
    // gone.
    for (const json& e : dump["elements"])
        if (e["field"] == field)
            return e;
    // Becomes a JSON null, which text_of asks about before it reads the text.
    return nullptr;
}

// A field that is not in the listing gives "(absent)", which keeps it apart from a field that is
// there but empty.
std::string text_of(const json& dump, int i)
{
    const json e = element(dump, "ma_textFields[" + std::to_string(i) + "]");
    return e.is_null() ? "(absent)" : e["text"].get<std::string>();
}

// Sides 3 and 4 give the hypotenuse 5, since 9 + 16 = 25, and the angles 36.87 and 53.13, which
// add up to 90. The last two fields hold 12 = 3 + 4 + 5 and 6 = 3 * 4 / 2. Field 5 does not exist
// in this form, so its place in the list is "(absent)".
TEST(SessionTaps, ARightTriangleTypedAndSolved)
{
    const auto run = run_tool({"session", "--data-dir", fresh_dir("solve")},
                              "tap field_0_0\ntype 3\ntap field_1_0\ntype 4\nkey =\ndump\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json d = dumps(run.out).at(0);
    const json& state = d["state"];
    EXPECT_EQ(state["mg_is_solved"], true);
    EXPECT_EQ(state["mg_selected_index1"], -1);
    EXPECT_EQ(state["mg_keyboard"], false);
    EXPECT_EQ(state["mga_filledin"], json::array({2, 0}));
    EXPECT_EQ(state["mg_history_count"], 1);
    const std::vector<std::string> shown{"3", "4", "5", "36.87" + deg, "53.13" + deg, "(absent)", "12", "6"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(text_of(d, i), shown[static_cast<std::size_t>(i)]) << "field " << i;
    EXPECT_EQ(element(d, "btn_email2")["visible"], true);
    EXPECT_EQ(element(d, "ma_btns[13]")["visible"], false) << "the keypad is hidden";
    // The inner parentheses keep the macro from splitting the braces at their commas. Pairs that
    // start with a text make a JSON object here, not an array of arrays.
    EXPECT_EQ(state["ma_mg_Coefficients"][0][2], (json{{"value", "5"}, {"selectable", false}}));
    EXPECT_EQ(d["panel"]["on_screen"], false);
    // The panel's text is filled in by a good solve although the panel itself stays off the
    // screen.
    EXPECT_NE(d["panel"]["html"].get<std::string>().find("Hypotenuse(H) : 5<br>"), std::string::npos);
}

// Eight digits are typed and the first seven stay. The extra one is dropped without a refusal, so
// the run still ends with status 0.
TEST(SessionTaps, TheEighthDigitIsIgnored)
{
    const auto run = run_tool({"session", "--data-dir", fresh_dir("limit")}, "tap field_0_0\ntype 12345678\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json d = dumps(run.out).at(0);
    EXPECT_EQ(text_of(d, 0), "1234567");
    EXPECT_EQ(d["state"]["mg_LastKey"], 1);
}

TEST(SessionTaps, TheDumpGainsTheStateAndThePanelAfterWhatItHad)
{
    const auto run = run_tool({"session", "--data-dir", fresh_dir("keys")}, "tap field_0_0\ntype 1.\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const json d = dumps(run.out).at(0);
    std::vector<std::string> top;
    for (const auto& [key, value] : d.items())
        top.push_back(key);
    // The order is part of the check, and ordered_json is what keeps it: a plain json would sort
    // the keys by name.
    EXPECT_EQ(top, (std::vector<std::string>{"screen", "width", "height", "orientation", "elements", "state",
                                             "addresses", "panel"}));
    const json& state = d["state"];
    for (const char* key : {"mg_selected_index1", "mg_keyboard", "mg_ishistory", "mg_is_solved", "mg_result",
                            "mga_filledin", "mg_LastKey", "mg_period", "mg_history_count", "mg_h_postion",
                            "mg_format", "mg_format2", "mg_format3", "mg_DP_max", "mg_language", "mg_bgcolor",
                            "ma_mg_Coefficients"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state["mg_period"], true);
    EXPECT_EQ(state["mg_LastKey"], 4);
    EXPECT_EQ(state["mg_DP_max"], 2);
    ASSERT_EQ(state["ma_mg_Coefficients"].size(), 2u);
    EXPECT_EQ(state["ma_mg_Coefficients"][1].size(), 8u);
    // The number already has its point, as mg_period says, so the key is switched off but stays in
    // sight.
    EXPECT_EQ(element(d, "ma_btns[15]")["enabled"], false) << "the period key";
    EXPECT_EQ(element(d, "ma_btns[15]")["visible"], true);
    EXPECT_EQ(d["panel"], (json{{"on_screen", false}, {"html", ""}}));
}

// The hypotenuse 4 is shorter than the leg 5, so the solve fails and its message comes up in the
// panel. That panel is what covers field_0_0 and hides the key 7 for the next two refusals. The
// first three refusals come earlier, with the keypad still down.
TEST(SessionTaps, RefusedTapsAreReportedAndTheSessionGoesOn)
{
    const auto run = run_tool({"session", "--data-dir", fresh_dir("refused")},
                              "tap 7\ntap nothing_here\nkey x\ntap field_0_0\ntype 5\ntap field_2_0\ntype 4\n"
                              "key =\ntap field_0_0\nkey 7\npress NoSuchKey\ntap\ndump\n");
    // Any refusal turns the status to 1, but the script runs on to its end, which the dump after
    // the last refusal shows.
    EXPECT_EQ(run.status, 1);
    for (const char* refused : {"cannot tap '7': it is hidden", "cannot tap 'nothing_here': it is not on the screen",
                                "cannot press the key 'x'", "cannot tap 'field_0_0': it is covered",
                                "cannot press the key '7': it is hidden", "press wants a key", "tap wants"})
        EXPECT_NE(run.err.find(refused), std::string::npos) << refused << " in " << run.err;
    const json d = dumps(run.out).at(0);
    EXPECT_EQ(d["state"]["mg_ishistory"], true);
    EXPECT_EQ(d["panel"]["on_screen"], true);
    EXPECT_NE(d["panel"]["html"].get<std::string>().find("Hypotenuse should be greater"), std::string::npos);
}

// The first field goes "3", "3." by the comma, "3.5", then back to "3." and "3" by the two
// spellings of backspace, the second being the UTF-8 of the left arrow U+2190. Had the comma been
// ignored, the two backspaces would have emptied "35". Tab moves to the next field and Return
// solves, so 3 and 4 give 5.
TEST(SessionTaps, DesktopKeysAndTheBackspaceSpellings)
{
    const auto run = run_tool({"session", "--data-dir", fresh_dir("press")},
                              "tap field_0_0\npress 3\npress ,\nkey 5\nkey <-\nkey \xE2\x86\x90\npress Tab\n"
                              "type 4\npress Return\ndump\npress Ctrl+R\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(text_of(d[0], 0), "3");
    EXPECT_EQ(text_of(d[0], 2), "5");
    EXPECT_EQ(d[0]["state"]["mg_is_solved"], true);
    EXPECT_EQ(d[1]["orientation"], 1);
}

// The figure of a solved side-side-angle triangle says that two fit and opens
// both; "show this triangle" is a link of the panel, tested on the screen.
TEST(SessionTaps, TheFigureOpensTheDetailsOfTwoTriangles)
{
    // Sides 5 and 7 with 30 degrees opposite the 5 fit two triangles, because 7 * sin 30 = 3.5 is
    // less than 5 and 5 is less than 7. The third side is 6.06 plus or minus 3.57, so 9.63 in one
    // and 2.49 in the other, the value looked for in the details.
    const auto run = run_tool({"session", "--data-dir", fresh_dir("details")},
                              "tap btn_format_1\ntap field_0_0\ntype 5\ntap field_1_0\ntype 7\ntap field_3_0\n"
                              "type 30\nkey =\ndump\ntap m_Triangle\ndump\ntap btn_show_hide\ndump\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 3u);
    const json figure = element(d[0], "m_Triangle");
    EXPECT_EQ(figure["accessible"]["role"], "button");
    EXPECT_EQ(figure["accessible"]["name"], "Details: two triangles");
    EXPECT_EQ(element(d[0], "m_details_cue_text")["text"], "2");
    EXPECT_EQ(element(d[0], "m_details_cue")["visible"], true);

    EXPECT_EQ(d[1]["panel"]["on_screen"], true);
    const std::string html = d[1]["panel"]["html"];
    for (const char* part : {"Second triangle", "Side c : 2.49", "How it was solved", "<img src=\"details-drawing\""})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    EXPECT_EQ(d[1]["state"]["mg_history_count"], 1) << "opening the details solves nothing anew";

    // Hiding the panel leaves the triangle solved, so the cue that two fit is still on the figure.
    EXPECT_EQ(d[2]["panel"]["on_screen"], false);
    EXPECT_EQ(element(d[2], "m_details_cue")["visible"], true);
}

}  // namespace
}  // namespace quilvane
