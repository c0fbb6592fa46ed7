// quilvane-cli session: the real app offscreen, driven line by line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "run_tool.h"
#include "session_dumps.h"

namespace quilvane {
namespace {

// Parsed keeping the key order, which the dump fixes.
using json = nlohmann::ordered_json;
using test::run_tool;
using testing::dumps;
using testing::element_named;
using testing::session_dir;

// Checks the layout of a dump that scripts rely on: the order of the leading keys, the keys of
// each element and the state. A second dump after a resize shows that the layout follows the
// window.
TEST(Session, DumpListsTheScreenTopMostLastAndTheState)
{
    // The script asks for a third dump after quit, and only two may come back.
    const auto run = run_tool({"session", "--data-dir", session_dir("dump")}, "dump\nresize 640 410\ndump\nquit\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 2u) << "nothing after quit";

    const json& portrait = d[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : portrait.items())
        keys.push_back(key);
    const std::vector<std::string> leading{"screen", "width", "height", "orientation", "elements", "state"};
    // std::equal reads as many keys as leading has, so a shorter list must stop the test here.
    ASSERT_GE(keys.size(), leading.size());
    // Only the first six keys are fixed in place; further keys may follow them.
    EXPECT_TRUE(std::equal(leading.begin(), leading.end(), keys.begin()));
    EXPECT_EQ(portrait["screen"], "calculator");
    EXPECT_EQ(portrait["width"], 410);
    EXPECT_EQ(portrait["height"], 640);
    EXPECT_EQ(portrait["orientation"], 0);

    const json& elements = portrait["elements"];
    ASSERT_GT(elements.size(), 40u);
    EXPECT_EQ(elements.front()["name"], "btn_bg") << "the background is at the bottom of the list";
    for (const json& e : elements)
        for (const char* key : {"field", "name", "kind", "x", "y", "width", "height", "visible", "enabled", "text",
                                "label"})
            EXPECT_TRUE(e.contains(key)) << key << " in " << e.dump();

    const json* history = element_named(portrait, "btn_history");
    ASSERT_TRUE(history);
    EXPECT_EQ((*history)["field"], "btn_history");
    EXPECT_EQ((*history)["kind"], "button");
    EXPECT_EQ((*history)["label"], ":");
    EXPECT_EQ((*history)["enabled"], false);
    // An element carries two identifiers: name, which the tap command takes, and field, the tag of
    // the member behind it. Here field_3_0 belongs to ma_textFields[3].
    const json* field = element_named(portrait, "field_3_0");
    ASSERT_TRUE(field);
    EXPECT_EQ((*field)["field"], "ma_textFields[3]");
    EXPECT_EQ((*field)["kind"], "text");
    const json* info = element_named(portrait, "btn_info_text");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["text"], "Settings ");
    // The button is listed although it is hidden, so finding an element in a dump does not mean
    // that it can be seen.
    const json* calculate = element_named(portrait, "=");
    ASSERT_TRUE(calculate);
    EXPECT_EQ((*calculate)["field"], "ma_btns[13]");
    EXPECT_EQ((*calculate)["visible"], false);

    const json& state = portrait["state"];
    for (const char* key : {"mg_format", "mg_format2", "mg_format3", "mg_bgcolor", "mg_language", "mg_keyboard",
                            "mg_ishistory", "mg_is_solved", "mg_selected_index1", "mga_filledin", "mg_result",
                            "mg_LEFT", "mg_TOP", "mg_screen_width", "mg_screen_height", "mg_marginTop",
                            "mg_marginBottom"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_EQ(state["mg_bgcolor"], 4);
    EXPECT_EQ(state["mga_filledin"], json::array({0, 0}));

    const json& landscape = d[1];
    // Without --size the session starts at 410 by 640, so this resize swaps the sides and turns
    // orientation from 0 to 1.
    EXPECT_EQ(landscape["width"], 640);
    EXPECT_EQ(landscape["orientation"], 1);
    EXPECT_EQ(landscape["state"]["mg_screen_width"], 640);
    // The hypotenuse stands alone in portrait and beside the base in landscape.
    const json* before = element_named(portrait, "field_2_0");
    const json* after = element_named(landscape, "field_2_0");
    ASSERT_TRUE(before && after);
    EXPECT_NE((*before)["y"], (*after)["y"]);
}

TEST(Session, TakesTheDeviceLanguageAndDataFileFromItsOptions)
{
    // Entries join a key and its value with underscores and end in a semicolon. The checks below
    // find mg_language_10 again as language 10, btncolor_6_4 as mg_bgcolor 6 and mg_format3_1 as
    // 1.
    const std::string data = "btncolor_6_4;mg_language_10;mg_DP_max_2;mg_format_1;mg_format2_0;mg_format3_1;"
                             "MA_MG_HISTORY_BEGIN__MA_MG_HISTORY_END;mg_txt_history_;";
    auto run = run_tool({"session", "--size", "1125x2436", "--os", "iPhone OS 16 iPhone10,3", "--data-dir",
                         session_dir("iphone", data)},
                        "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    json state = dumps(run.out).at(0)["state"];
    EXPECT_EQ(state["mg_TOP"], 132);
    EXPECT_EQ(state["mg_marginTop"], 132);
    EXPECT_EQ(state["mg_marginBottom"], 68);
    // The usable height is what the margins leave over: 2436 - 132 - 68 = 2236.
    EXPECT_EQ(state["mg_screen_height"], 2236);
    EXPECT_EQ(state["mg_bgcolor"], 6);
    EXPECT_EQ(state["mg_language"], 10);
    EXPECT_EQ(state["mg_format"], 1);
    EXPECT_EQ(state["mg_format3"], 1);

    // A language tag with a region is accepted, and with no stored language in the new folder the
    // option decides.
    run = run_tool({"session", "--lang", "de-DE", "--data-dir", session_dir("german")}, "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dumps(run.out).at(0)["state"]["mg_language"], 3);
}

// A data file that is no file must neither block the start (a FIFO) nor be
// read without end (an endless device): the app starts as with a file it
// cannot read, in theme 0.
TEST(Session, StartsInTheme0WhenTheDataFileIsNoFile)
{
    // Each entry puts something other than a regular file in the data file's place. The lambdas
    // capture nothing, so they convert to plain function pointers, and they return void, which
    // ASSERT_EQ requires.
    const std::pair<const char*, void (*)(const std::filesystem::path&)> kinds[] = {
        {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"zero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); }},
    };
    for (const auto& [label, arrange] : kinds) {
        SCOPED_TRACE(label);
        const std::string dir = session_dir(std::string("not_a_file_") + label);
        // This must come after session_dir, which empties the folder, and before the run, which
        // looks for the file by this name.
        arrange(std::filesystem::path(dir) / "quilvane_dat.txt");
        const auto run = run_tool({"session", "--data-dir", dir}, "dump\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<json> d = dumps(run.out);
        ASSERT_EQ(d.size(), 1u);
        // A session with an empty folder starts with mg_bgcolor 4, as the dump test shows, so 0
        // tells a file that could not be read from one that is not there.
        EXPECT_EQ(d[0]["state"]["mg_bgcolor"], 0);
    }
}

TEST(Session, WritesScreenshots)
{
    const std::string dir = session_dir("shot");
    const std::string file = dir + "/screen.png";
    const auto run = run_tool({"session", "--size", "640x410", "--data-dir", dir}, "screenshot " + file + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream png(file, std::ios::binary);
    // The string starts as eight zero bytes, so if the file is missing or shorter the comparison
    // with the PNG signature fails.
    std::string magic(8, '\0');
    png.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
}

// quilvane-cli hands over to the session program before it has started
// itself; the session must still get its caller's whole environment.
TEST(Session, RunsInTheCallersEnvironment)
{
    const std::string dir = session_dir("environment");
    const std::string file = dir + "/screen.png";
    test::tool_setup setup;
    // The scale factor is read by Qt in the session program, so its effect on the picture shows
    // that the variable got through the hand-over.
    setup.environment = {"QT_SCALE_FACTOR=2"};
    const auto run = run_tool({"session", "--data-dir", dir}, "screenshot " + file + "\n", setup);
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream png(file, std::ios::binary);
    // Twenty-four bytes reach just past the width: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then the width at offset 16, highest byte first. 820 pixels are 0x0334. The expected
    // string is given its length because it begins with zero bytes.
    std::string header(24, '\0');
    png.read(header.data(), 24);
    // The width in IHDR: 410 points at two pixels each.
    EXPECT_EQ(header.substr(16, 4), std::string("\0\0\x03\x34", 4));
}

// A quilvane-cli without its session program beside it says what it could not start.
TEST(Session, WithoutTheSessionProgramSaysWhatIsMissing)
{
    const std::filesystem::path lone = session_dir("lone");
    std::filesystem::create_directories(lone / "bin");
    // The copy is alone in its folder, while the built tool may have the session program next to
    // it. copy_file keeps the permissions, so the copy can be executed.
    std::filesystem::copy_file(QUILVANE_CLI, lone / "bin" / "quilvane-cli");
    test::tool_setup setup;
    setup.program = (lone / "bin" / "quilvane-cli").string();
    const auto run = run_tool({"session", "--data-dir", lone.string()}, "dump\n", setup);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    // The message must give the full path that was tried, and the check after it looks for the
    // system's own reason.
    EXPECT_NE(run.err.find("quilvane-cli session: cannot start " + (lone / "bin").string() + "/"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("quilvane-cli-session: No such file or directory"), std::string::npos) << run.err;
}

TEST(Session, AFailingCommandIsReportedAndTheSessionGoesOn)
{
    // The comment and the blank line are skipped without a message. Then four commands fail: an
    // unknown word, a resize without its height, a screenshot without a file and one into a folder
    // that does not exist.
    const auto run = run_tool({"session", "--data-dir", session_dir("errors")},
                              "# a comment\n\nfly away\nresize 10\nscreenshot\nscreenshot /no/such/dir/x.png\ndump\n");
    // The failures are remembered until the end, so the good dump that follows does not turn the
    // status back to 0.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("unknown command 'fly'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("resize W H"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("/no/such/dir/x.png"), std::string::npos) << run.err;
    EXPECT_EQ(dumps(run.out).size(), 1u);
}

// Wrong options end with status 2 and the usage text, unlike a failing command inside a session,
// which gives 1. The cases are a size with one number, with a zero and with three numbers, an
// unknown option, and an option without its value.
TEST(Session, UsageErrors)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"session", "--size", "410"}, {"session", "--size", "0x640"}, {"session", "--size", "410x640x2"}, {"session", "--colour", "red"}, {"session", "--lang"}}) {
        const auto run = run_tool(args, "dump\n");
        EXPECT_EQ(run.status, 2) << args.back();
        // The input asks for a dump, so an empty output shows that the options are checked before
        // any command runs.
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("usage: quilvane-cli session"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace quilvane
