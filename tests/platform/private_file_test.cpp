// Reading and replacing the data file: a save that fails at any size keeps
// the old file byte for byte and leaves nothing behind; a read takes only a
// regular file of bounded size and never blocks.

#include "platform/private_file.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using quilvane::testing::temp_folder;

constexpr const char* name = "quilvane_dat.txt";

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A text of `size` bytes that differs from its neighbours, so a cut or a
// shifted block shows.
std::string text_of(std::size_t size, char salt)
{
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('!' + (i * 7 + static_cast<std::size_t>(salt)) % 90);
    return text;
}

// While it lives, a file of this process cannot grow beyond `limit` bytes:
// writes past it fail with EFBIG, as they would with ENOSPC on a full disk.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = limit;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~file_size_limit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*handler_)(int) = nullptr;
    bool ok_ = false;
};

struct full_disk_case {
    const char* label;
    std::size_t old_size;
    std::size_t new_size;
    rlim_t room;   // bytes a file may take
    friend void PrintTo(const full_disk_case& c, std::ostream* os)
    {
        *os << c.label << ": " << c.new_size << " bytes over " << c.old_size << " with room for " << c.room;
    }
};

class FullDisk : public ::testing::TestWithParam<full_disk_case> {};

TEST_P(FullDisk, TheSaveFailsAndTheOldFileStaysByteForByte)
{
    const full_disk_case& c = GetParam();
    temp_folder dir;
    const std::string old_text = text_of(c.old_size, 'o');
    ASSERT_TRUE(platform::replace_file(dir.path(), name, old_text));
    const std::string new_text = text_of(c.new_size, 'n');
    bool written = true;
    {
        const file_size_limit limit(c.room);
        ASSERT_TRUE(limit.ok());
        written = platform::replace_file(dir.path(), name, new_text);
    }
    EXPECT_FALSE(written);
    const std::string kept = dir.read(name);
    EXPECT_TRUE(kept == old_text) << kept.size() << " bytes kept of " << old_text.size();
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{name});   // no temporary left

    // With room again the same save works.
    ASSERT_TRUE(platform::replace_file(dir.path(), name, new_text));
    EXPECT_TRUE(dir.read(name) == new_text);
}

INSTANTIATE_TEST_SUITE_P(
    sizes, FullDisk,
    ::testing::Values(full_disk_case{"no_room_small", 300, 200, 0},
                      full_disk_case{"half_room_small", 300, 200, 100},
                      full_disk_case{"ten_entries_4k_free", 13056, 13056, 4096},
                      full_disk_case{"one_byte_short", 500, 4097, 4096},
                      full_disk_case{"large", 1000, 1 << 20, 64 * 1024},
                      full_disk_case{"empty_old_file", 0, 100, 10}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReplaceFile, KeepsEveryByteAndCreatesTheFolder)
{
    using namespace std::string_literals;
    temp_folder dir;
    const fs::path folder = dir.path() / "not" / "yet";
    std::string text = "line\r\n\0zero \xCB\x9A ring"s + text_of(300000, 'x');
    ASSERT_TRUE(platform::replace_file(folder, name, text));
    EXPECT_EQ(platform::read_regular_file(folder / name), text);
    ASSERT_TRUE(platform::replace_file(folder, name, ""));
    EXPECT_EQ(platform::read_regular_file(folder / name), std::optional<std::string>(""));
    EXPECT_EQ(entries(folder), std::vector<std::string>{name});
}

TEST(ReplaceFile, FailsWhereNoFileCanBe)
{
    temp_folder dir;
    dir.write("plain", "");
    EXPECT_FALSE(platform::replace_file(dir.path() / "plain", name, "x"));             // folder is a file
    EXPECT_FALSE(platform::replace_file(dir.path() / "plain" / "deeper", name, "x"));  // below a file
    fs::create_directories(dir.path() / name / "inside");
    EXPECT_FALSE(platform::replace_file(dir.path(), name, "x"));                       // a folder stands there
    EXPECT_TRUE(fs::is_directory(dir.path() / name / "inside"));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"plain", name}));
    EXPECT_FALSE(platform::replace_file({}, name, "x"));
}

// A save killed in the middle (here by the signal a file-size limit raises)
// leaves the old file and a temporary one; the next save that works takes the
// temporary away.
TEST(ReplaceFile, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    temp_folder dir;
    ASSERT_TRUE(platform::replace_file(dir.path(), name, "old"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        platform::replace_file(dir.path(), name, text_of(100000, 'k'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    EXPECT_EQ(dir.read(name), "old");
    ASSERT_EQ(entries(dir.path()).size(), 2u);

    // Other files and a save that is still running (it holds the lock) stay.
    dir.write("quilvane_dat.txt.Ab12Cd", "left by QSaveFile");
    dir.write("quilvane_dat.txt.bak", "the user's");
    dir.write("other.txt.save-Ab12Cd", "not ours");
    dir.write("quilvane_dat.txt.save-RUNNIN", "running");
    const int running = ::open((dir.path() / "quilvane_dat.txt.save-RUNNIN").c_str(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    {
        const file_size_limit full(0);
        EXPECT_FALSE(platform::replace_file(dir.path(), name, "x"));
    }
    EXPECT_EQ(entries(dir.path()).size(), 6u);   // a failed save removes nothing

    ASSERT_TRUE(platform::replace_file(dir.path(), name, "new"));
    ::close(running);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"other.txt.save-Ab12Cd", name, "quilvane_dat.txt.bak",
                                                             "quilvane_dat.txt.save-RUNNIN"}));
    EXPECT_EQ(dir.read(name), "new");
}

// What may stand where the data file should be, and what reading it gives.
struct read_case {
    const char* label;
    void (*arrange)(const fs::path& file);
    std::optional<std::string> read;
    friend void PrintTo(const read_case& c, std::ostream* os) { *os << c.label; }
};

class ReadRegularFileKinds : public ::testing::TestWithParam<read_case> {};

TEST_P(ReadRegularFileKinds, ReadsOnlyARegularFileOfBoundedSize)
{
    temp_folder dir;
    const fs::path file = dir.path() / name;
    GetParam().arrange(file);
    // A FIFO without a writer would block a plain open() forever.
    EXPECT_EQ(platform::read_regular_file(file, 1000), GetParam().read);
}

void write_bytes(const fs::path& file, std::size_t size)
{
    std::ofstream(file, std::ios::binary) << std::string(size, 'b');
}

INSTANTIATE_TEST_SUITE_P(
    kinds, ReadRegularFileKinds,
    ::testing::Values(
        read_case{"missing", [](const fs::path&) {}, std::nullopt},
        read_case{"empty", [](const fs::path& f) { write_bytes(f, 0); }, std::string()},
        read_case{"at_the_limit", [](const fs::path& f) { write_bytes(f, 1000); }, std::string(1000, 'b')},
        read_case{"over_the_limit", [](const fs::path& f) { write_bytes(f, 1001); }, std::nullopt},
        read_case{"link_to_a_file",
                  [](const fs::path& f) {
                      write_bytes(f.parent_path() / "real", 3);
                      fs::create_symlink("real", f);
                  },
                  std::string("bbb")},
        read_case{"folder", [](const fs::path& f) { fs::create_directory(f); }, std::nullopt},
        read_case{"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, std::nullopt},
        read_case{"link_to_dev_zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, std::nullopt},
        read_case{"link_to_dev_urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
                  std::nullopt},
        read_case{"dangling_link", [](const fs::path& f) { fs::create_symlink("gone", f); }, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadRegularFile, TheDefaultLimitIsSixteenMebibytes)
{
    temp_folder dir;
    const fs::path file = dir.path() / name;
    write_bytes(file, 0);
    fs::resize_file(file, platform::private_file_read_limit);   // sparse: costs no disk
    EXPECT_EQ(platform::read_regular_file(file).value_or("").size(), platform::private_file_read_limit);
    fs::resize_file(file, platform::private_file_read_limit + 1);
    EXPECT_EQ(platform::read_regular_file(file), std::nullopt);
}

}  // namespace
