// quilvane-cli session and the user's own data file: without --data-dir a
// script reads nothing and writes nothing, wherever the system keeps the
// desktop app's file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "run_tool.h"
#include "session_dumps.h"
#include "support/temp_folder.h"

namespace quilvane {
namespace {

namespace fs = std::filesystem;
using test::run_tool;
using testing::dumps;

// Sets an environment variable (or removes it) for the tool runs of one test.
class scoped_env {
public:
    scoped_env(const char* name, std::optional<std::string> value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~scoped_env()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    scoped_env(const scoped_env&) = delete;
    scoped_env& operator=(const scoped_env&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

struct home_case {
    const char* label;
    bool xdg_data_home;  // set, or the system's folder under HOME
};

class SessionWithoutDataDir : public ::testing::TestWithParam<home_case> {};

// German, theme 2 and one history entry: a session that read it would start
// in German with one entry.
const std::string users_file =
    "btncolor_2_4;mg_language_3;mg_DP_max_5;mg_format_0;mg_format2_0;mg_format3_0;MA_MG_HISTORY_BEGIN_"
    "ma_mg_history_begin0_mg_c_f_0;mg_filledin_2;mg_result_mine<br>;mga_f_0;mga_f2_0;ma_Coef_0_3;ma_sel_0_1;"
    "_ma_mg_history_end0;_MA_MG_HISTORY_END;mg_txt_history_mine<br><br>--------------------------;";

TEST_P(SessionWithoutDataDir, LeavesTheUsersFileByteForByte)
{
    const testing::temp_folder home;
    const fs::path data_home = GetParam().xdg_data_home ? home.path() / "xdg" : home.path() / ".local" / "share";
    const fs::path app_folder = data_home / "Quilvane";
    fs::create_directories(app_folder);
    const testing::temp_folder keeper;  // writes the file the way any program would
    keeper.write("quilvane_dat.txt", users_file);
    fs::copy_file(keeper.path() / "quilvane_dat.txt", app_folder / "quilvane_dat.txt");
    const std::vector<std::string> before = names_in(home.path());

    const scoped_env home_env("HOME", home.str());
    const scoped_env xdg_env("XDG_DATA_HOME",
                             GetParam().xdg_data_home ? std::optional<std::string>(data_home.string()) : std::nullopt);
    // Every occasion that writes the file: About, OK, the background, the exit.
    const auto run = run_tool({"session", "--lang", "en"},
                              "dump\ntap btn_info\nchoose btn_language 5\ntap btncolor_0_0\ntap btn_about\ndump\n"
                              "tap btn_ok\ndeactivate\nactivate\ntap field_0_0\ntype 3\ntap field_1_0\ntype 4\n"
                              "key =\ndeactivate\nactivate\ndump\nexit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::ordered_json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["state"]["mg_language"], 1) << "the user's German was read";
    EXPECT_EQ(d[0]["state"]["mg_history_count"], 0) << "the user's history was read";
    EXPECT_FALSE(testing::element_named(d[1], "m_save_notice")) << "no storage is no failed save";
    EXPECT_EQ(d[2]["state"]["mg_language"], 5) << "the choices still hold within the session";

    EXPECT_EQ(names_in(home.path()), before) << "a file was added or removed";
    EXPECT_TRUE(home.read((fs::relative(app_folder, home.path()) / "quilvane_dat.txt").string()) == users_file);
}

INSTANTIATE_TEST_SUITE_P(Homes, SessionWithoutDataDir,
                         ::testing::Values(home_case{"XdgDataHome", true}, home_case{"HomeOnly", false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quilvane
