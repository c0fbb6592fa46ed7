// A data file that cannot be written, on a real full file system: what was
// not saved is kept and written at the next occasion, and the settings
// screen says once, in its language, that the settings could not be saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "i18n/own_words.h"
#include "platform/runtime.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {

namespace fs = std::filesystem;
using platform::app_event;
using testing::screen_fixture;
using testing::sized;

// A small tmpfs on `folder` for the life of the object; only root may mount.
class small_file_system {
public:
    explicit small_file_system(const fs::path& folder) : m_folder(folder)
    {
        fs::create_directories(folder);
        if (::geteuid() == 0)
            m_mounted = ::mount("quilvane-test", folder.c_str(), "tmpfs", 0, "size=64k,mode=0700") == 0;
    }
    ~small_file_system()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    small_file_system(const small_file_system&) = delete;
    small_file_system& operator=(const small_file_system&) = delete;
    bool mounted() const { return m_mounted; }

    // Takes every free block: afterwards no file can grow by a single byte.
    bool fill()
    {
        const int fd = ::open((m_folder / filler).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void empty() { fs::remove(m_folder / filler); }

    static constexpr const char* filler = "filler";

private:
    fs::path m_folder;
    bool m_mounted = false;
};

std::vector<std::string> names_in(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The notices on the stage, visible ones only.
std::vector<platform::object_info> notices(const screen_fixture& screen)
{
    std::vector<platform::object_info> found;
    for (const platform::object_info& o : screen.stage->objects())
        if (o.name == "m_save_notice" && o.visible)
            found.push_back(o);
    return found;
}

class SaveOnAFullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root; the full-disk saves of replace_file are tested "
                            "without it under a file-size limit";
        testing::run_steps(screen, {"tap field_0_0", "type 3", "tap field_1_0", "type 4", "key ="});
        screen.runtime->raise_app_event(app_event::deactivate);
        screen.runtime->raise_app_event(app_event::activate);
        saved = testing::data_file(screen);
        ASSERT_NE(saved.find("mg_language_1;"), std::string::npos) << saved;
        ASSERT_FALSE(screen.doc->dat_unsaved());
        ASSERT_TRUE(disk.fill());
    }

    screen_fixture screen{sized(320, 480)};
    small_file_system disk{screen.folder};
    std::string saved;  // the file as the last save that worked wrote it
};

TEST_F(SaveOnAFullDisk, TheSettingsScreenSaysSoInItsLanguageUntilASaveWorks)
{
    testing::open_settings(screen);
    EXPECT_TRUE(notices(screen).empty()) << "nothing failed yet";
    testing::choose(screen, "btn_language", "3");
    ASSERT_TRUE(screen.stage->tap("btn_about"));  // a save, and the about view in German
    EXPECT_TRUE(screen.doc->dat_unsaved());
    EXPECT_TRUE(testing::data_file(screen) == saved) << "the old file byte for byte";
    EXPECT_EQ(names_in(screen.folder), (std::vector<std::string>{small_file_system::filler, "quilvane_dat.txt"}));
    std::vector<platform::object_info> shown = notices(screen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, own_word(3, own_word_id::settings_not_saved));
    EXPECT_LE(shown[0].x + shown[0].width, 320);
    EXPECT_LE(shown[0].y + shown[0].height, screen.shown("r_toolbar")->height) << "inside the top band";

    // A rebuild in the same visit still says it, once.
    screen.stage->resize(480, 320);
    EXPECT_EQ(notices(screen).size(), 1u);
    screen.stage->resize(320, 480);

    // Room again: the next occasion (here the background) writes what was
    // kept, and the notice goes at once.
    disk.empty();
    screen.runtime->raise_app_event(app_event::deactivate);
    EXPECT_FALSE(screen.doc->dat_unsaved());
    EXPECT_NE(testing::data_file(screen).find("mg_language_3;"), std::string::npos);
    EXPECT_TRUE(notices(screen).empty());
    screen.runtime->raise_app_event(app_event::activate);
}

TEST_F(SaveOnAFullDisk, AFailedOkIsToldOnTheNextVisitAndSavedByTheNextOk)
{
    testing::open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btncolor_1_0"));
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_EQ(screen.doc->device.mg_current_screen, 0);
    EXPECT_TRUE(notices(screen).empty()) << "the calculator screen says nothing";
    // The background on the calculator screen fails too, and keeps it unsaved.
    screen.runtime->raise_app_event(app_event::deactivate);
    screen.runtime->raise_app_event(app_event::activate);
    EXPECT_TRUE(testing::data_file(screen) == saved);
    EXPECT_TRUE(screen.doc->dat_unsaved());

    testing::open_settings(screen);
    const std::vector<platform::object_info> shown = notices(screen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The settings could not be saved.");

    disk.empty();
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_FALSE(screen.doc->dat_unsaved());
    const std::string now = testing::data_file(screen);
    EXPECT_EQ(now.find("btncolor_1_4;"), 0u) << now;
    EXPECT_EQ(now.find("ma_mg_history_begin1_"), std::string::npos) << "one entry, as before";
    testing::open_settings(screen);
    EXPECT_TRUE(notices(screen).empty());
}

TEST_F(SaveOnAFullDisk, TheExitKeepsTheOldFile)
{
    screen.doc->display.mg_bgcolor = 1;
    screen.runtime->raise_app_event(app_event::exit);
    EXPECT_TRUE(screen.doc->dat_unsaved());
    EXPECT_TRUE(testing::data_file(screen) == saved);
    EXPECT_EQ(names_in(screen.folder), (std::vector<std::string>{small_file_system::filler, "quilvane_dat.txt"}));
}


// Where no folder can be made (a file stands at its place) every save fails,
// root or not: the notice stands on one line of the narrowest screen in every
// language.
class SaveNoticeLanguages : public ::testing::TestWithParam<int> {};

TEST_P(SaveNoticeLanguages, FitsOneLineAt320Pixels)
{
    screen_fixture screen(sized(320, 480));
    fs::create_directories(screen.folder.parent_path());
    std::ofstream(screen.folder) << "a file, not a folder";
    screen.doc->display.mg_language = GetParam();
    testing::open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btn_about"));
    ASSERT_TRUE(screen.doc->dat_unsaved());
    const platform::text_field* notice = screen.shell->settings.m_save_notice.get();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), own_word(GetParam(), own_word_id::settings_not_saved));
    EXPECT_EQ(notice->line_count(), 1);
    EXPECT_LE(notice->natural_width(), 320);
    EXPECT_GE(notice->format().size.value_or(0), 9) << "still readable";
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, SaveNoticeLanguages, ::testing::Range(0, 19),
                         [](const auto& info) { return "Language" + std::to_string(info.param); });

}  // namespace
}  // namespace quilvane
