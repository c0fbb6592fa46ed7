// quilvane-cli session on the settings screen: taps and choices by name, the
// dump of the lists, and the three runtime events.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_tool.h"
#include "session_dumps.h"
#include "support/temp_folder.h"

namespace quilvane {
namespace {

using json = nlohmann::ordered_json;
using test::run_tool;
using testing::dumps;
using testing::element_of_field;

// A storage folder of the test's own, so that runs side by side never share one.
using folder = testing::temp_folder;

// Returns the file's bytes as one string, opened in binary so that no line ending is changed. A
// file that is not there gives an empty string, the same as an empty file, so a check that the
// result is not empty covers both.
std::string data_file(const std::string& dir)
{
    std::ifstream in(std::filesystem::path(dir) / "quilvane_dat.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The order of the script matters. The first dump shows the untouched settings. The two choices
// are then made, and the swatch is tapped last because its rebuild rewrites the labels, which is
// what puts the German label into the second dump. OK then carries all three settings to the
// calculator for the third.
TEST(SessionSettings, GermanFourPlacesAndTheme0ComeBackToTheCalculatorAndTheDataFile)
{
    const folder storage;
    const std::string dir = storage.str();
    const auto run = run_tool({"session", "--data-dir", dir},
                              "tap btn_info\ndump\nchoose btn_language 3\nchoose btn_DecimalPlaces 4\n"
                              "tap btncolor_0_0\ndump\ntap btn_ok\ndump\nquit\n");
    // A single refused command makes the status 1, as the refusal test below expects, so 0 also
    // says that every tap and choice of the script was accepted.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    // Fatal, because the checks below index d[0] to d[2] and would read past the end of a shorter
    // vector.
    ASSERT_EQ(d.size(), 3u);

    EXPECT_EQ(d[0]["screen"], "settings");
    EXPECT_EQ(d[0]["state"]["mg_about"], false);
    const json* language = element_of_field(d[0], "btn_language");
    ASSERT_TRUE(language);
    EXPECT_EQ((*language)["kind"], "list");
    EXPECT_EQ((*language)["text"], "1") << "the selected item's data";
    // Same keys as every element of the calculator screen.
    std::vector<std::string> keys;
    // The keys come in the order they were written, since ordered_json does not sort them, so the
    // comparison holds their order as well as their names.
    for (const auto& [k, v] : language->items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"field", "name", "kind", "x", "y", "width", "height", "visible",
                                              "enabled", "text", "label", "accessible"}));

    // A list gives its selected data as text, "3", while the state further down gives the same
    // choice as the number 3.
    EXPECT_EQ((*element_of_field(d[1], "btn_language"))["text"], "3");
    EXPECT_EQ((*element_of_field(d[1], "btn_DecimalPlaces"))["text"], "4");
    EXPECT_EQ(d[1]["state"]["mg_bgcolor"], 0);
    EXPECT_EQ((*element_of_field(d[1], "m_LanguageTxt"))["text"], "Sprache ") << "relabelled by the swatch's rebuild";

    EXPECT_EQ(d[2]["screen"], "calculator");
    EXPECT_EQ(d[2]["state"]["mg_language"], 3);
    EXPECT_EQ(d[2]["state"]["mg_bgcolor"], 0);
    EXPECT_EQ(d[2]["state"]["mg_DP_max"], 4);
    const json* info = element_of_field(d[2], "btn_info_text");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["text"], "Einstellungen ");
    const std::string saved = data_file(dir);
    // The closing semicolon makes the value exact: "mg_DP_max_4;" does not match a stored 40. The
    // colour item stops at its underscore because a second number follows the theme there.
    for (const char* item : {"btncolor_0_", "mg_language_3;", "mg_DP_max_4;"})
        EXPECT_NE(saved.find(item), std::string::npos) << item << " in " << saved;
}

// The tap on m_Triangle31 opens the decimal places list, and the first dump catches it open. The
// next tap only closes it, so About needs a tap of its own, and the last two taps each leave one
// address for the third dump.
TEST(SessionSettings, AnOpenListShowsItsRowsAndTheAboutViewItsFlag)
{
    const folder storage;
    const auto run = run_tool({"session", "--data-dir", storage.str()},
                              "tap btn_info\ntap m_Triangle31\ndump\ntap btn_language\ntap btn_about\ndump\n"
                              "tap m_HelpBtn\ntap btn_terms\ndump\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 3u);
    std::vector<std::string> rows;
    for (const json& e : d[0]["elements"])
        if (e["kind"] == "list_row") {
            EXPECT_EQ(e["name"], "btn_DecimalPlaces");
            EXPECT_TRUE(e["visible"]);
            rows.push_back(e["text"]);
        }
    // Compares the number and the order of the rows too. If the list had not opened, no row would
    // be collected and the comparison with nine texts would fail.
    EXPECT_EQ(rows, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_FALSE((*element_of_field(d[0], "btn_ok"))["visible"]) << "locked while the list is open";
    EXPECT_TRUE((*element_of_field(d[0], "m_Triangle32"))["visible"]);

    // The tap on the language list closed the open one and went no further;
    // About then opened the about view.
    EXPECT_EQ(d[1]["state"]["mg_about"], true);
    EXPECT_TRUE((*element_of_field(d[1], "btn_terms"))["visible"]);
    for (const json& e : d[1]["elements"])
        EXPECT_NE(e["kind"], "list_row");

    // One address for each of the two taps, in the order of the taps: help first, terms second.
    ASSERT_EQ(d[2]["addresses"].size(), 2u);
    EXPECT_EQ(d[2]["addresses"][0]["address"].get<std::string>().substr(0, 8), "https://");
    EXPECT_TRUE(d[2]["addresses"][0]["address"].get<std::string>().ends_with("/en/support/"));
    EXPECT_TRUE(d[2]["addresses"][1]["address"].get<std::string>().ends_with("/en/eula.html"));
}

// Six of the eight commands before quit are refused: three while the calculator is still up, then
// an item the list lacks, a choice on a button, and a tap with a word too many. Only the tap on
// btn_info and the dump go through.
TEST(SessionSettings, RefusesWhatAUserCouldNotTapOrChoose)
{
    const folder storage;
    const auto run = run_tool({"session", "--data-dir", storage.str()},
                              "tap btn_terms\ntap nothing_here\nchoose btn_language 3\ntap btn_info\n"
                              "choose btn_language 42\nchoose btn_ok 1\ntap btn_language extra\ndump\nquit\n");
    EXPECT_EQ(run.status, 1);
    std::istringstream err(run.err);
    int lines = 0;
    for (std::string line; std::getline(err, line);)
        ++lines;
    EXPECT_EQ(lines, 6) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["screen"], "settings");
    // Still the starting language: neither the 3 chosen before the settings were open nor the
    // unknown 42 was taken.
    EXPECT_EQ(d[0]["state"]["mg_language"], 1);
    EXPECT_TRUE((*element_of_field(d[0], "btn_ok"))["visible"]) << "the refused choice closed its list again";
}

// The size changes while the session is in the background, so the first dump must show the old
// layout and the second the new one, 640 wide and wider than high. The dump after exit must never
// appear.
TEST(SessionSettings, DeactivateWritesAndFollowsNoResizeUntilActivateAndExitEndsTheSession)
{
    const folder storage;
    const std::string dir = storage.str();
    const auto run = run_tool({"session", "--data-dir", dir},
                              "deactivate\nresize 640 410\ndump\nactivate\ndump\nexit\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 2u) << "nothing after exit";
    EXPECT_EQ(d[0]["state"]["mg_orientation"], 0) << "no layout in the background";
    EXPECT_EQ(d[1]["state"]["mg_orientation"], 1) << "laid out on activation";
    EXPECT_EQ(d[1]["state"]["mg_screen_width"], 640);
    EXPECT_FALSE(data_file(dir).empty());
    // Removed so that the second run starts without stored settings, and so that whatever is read
    // afterwards can only have been written by that run.
    std::filesystem::remove(std::filesystem::path(dir) / "quilvane_dat.txt");

    // Exit alone writes the file too.
    const auto exit_run = run_tool({"session", "--data-dir", dir}, "tap btn_info\nchoose btn_Format 1\nexit\n");
    ASSERT_EQ(exit_run.status, 0) << exit_run.err;
    EXPECT_NE(data_file(dir).find("mg_format3_1;"), std::string::npos) << data_file(dir);
}

}  // namespace
}  // namespace quilvane
