// Reading and replacing the data file: a save that fails at any size keeps
// the old file byte for byte and leaves nothing behind; a read takes only a
// regular file of bounded size and never blocks.

#include "platform/private_file.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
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
    rlim_t room;  // bytes a file may take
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
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{name});  // no temporary left

    // With room again the same save works.
    ASSERT_TRUE(platform::replace_file(dir.path(), name, new_text));
    EXPECT_TRUE(dir.read(name) == new_text);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FullDisk,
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
    EXPECT_FALSE(platform::replace_file(dir.path() / "plain", name, "x"));  // folder is a file
    EXPECT_FALSE(platform::replace_file(dir.path() / "plain" / "deeper", name, "x"));  // below a file
    fs::create_directories(dir.path() / name / "inside");
    EXPECT_FALSE(platform::replace_file(dir.path(), name, "x"));  // a folder stands there
    EXPECT_TRUE(fs::is_directory(dir.path() / name / "inside"));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"plain", name}));
    EXPECT_FALSE(platform::replace_file({}, name, "x"));
}

// Our temporary file of a save by process `pid`, as replace_file names it.
std::string temporary_of(pid_t pid, const std::string& file, const std::string& random = "Ab12Cd")
{
    return ".quilvane-save." + std::to_string(pid) + "." + file + "." + random;
}

// A save killed in the middle (here by the signal a file-size limit raises)
// leaves the old file and a temporary one; the next save that works takes the
// temporary away, and nothing else.
TEST(ReplaceFile, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    temp_folder dir;
    ASSERT_TRUE(platform::replace_file(dir.path(), name, "old"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        (void)platform::replace_file(dir.path(), name, text_of(100000, 'k'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    EXPECT_EQ(dir.read(name), "old");
    const std::vector<std::string> left = entries(dir.path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].starts_with(".quilvane-save." + std::to_string(child) + "." + name + ".")) << left[0];

    // The user's own copies, whatever they are called, and what earlier
    // versions left (a user's file may look just like it) stay.
    const std::vector<std::string> users = {"quilvane_dat.txt.backup", "quilvane_dat.txt.old123",
                                            "quilvane_dat.txt.2026v1", "quilvane_dat.txt.Ab12Cd",
                                            "quilvane_dat.txt.save-Ab12Cd", ".quilvane_dat.txt.swp"};
    for (const std::string& u : users)
        dir.write(u, "the user's");
    // Ours for another file, and ours of a process that is still running.
    const std::string other_file = temporary_of(child, "other.txt");
    const std::string running = temporary_of(::getpid(), name);
    dir.write(other_file, "not this file's");
    dir.write(running, "running");
    // Ours of a gone process number whose lock is held: a process in another
    // pid namespace still saving.
    const std::string locked = temporary_of(child, name, "LOCKED");
    dir.write(locked, "locked");
    const int holder = ::open((dir.path() / locked).c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    {
        const file_size_limit full(0);
        EXPECT_FALSE(platform::replace_file(dir.path(), name, "x"));
    }
    EXPECT_EQ(entries(dir.path()).size(), left.size() + users.size() + 3) << "a failed save removes nothing";

    ASSERT_TRUE(platform::replace_file(dir.path(), name, "new"));
    ::close(holder);
    std::vector<std::string> kept = users;
    kept.insert(kept.end(), {name, other_file, running, locked});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(dir.path()), kept);
    EXPECT_EQ(dir.read(name), "new");
    for (const std::string& u : users)
        EXPECT_EQ(dir.read(u), "the user's") << u;
}

// A save of the text the file already holds: kept as it is only where a
// rewrite would leave the same file; anything a rewrite would change (its
// bytes, its mode, a link) is rewritten.
struct same_text_case {
    const char* label;
    void (*before)(const fs::path& folder, const std::string& text);
    bool kept;
};

class ReplaceFileSameText : public ::testing::TestWithParam<same_text_case> {};

TEST_P(ReplaceFileSameText, KeepsTheFileOnlyWhereARewriteWouldLeaveItTheSame)
{
    const same_text_case& c = GetParam();
    temp_folder dir;
    const std::string text = text_of(5000, 's');
    const fs::path target = dir.path() / name;
    ASSERT_TRUE(platform::replace_file(dir.path(), name, text));
    c.before(dir.path(), text);
    struct stat before {};
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);

    // What a killed save left goes as after any save.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string leftover = temporary_of(gone, name);
    dir.write(leftover, "killed");

    ASSERT_TRUE(platform::replace_file(dir.path(), name, text));
    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == before.st_ino, c.kept);
    EXPECT_TRUE(S_ISREG(after.st_mode));
    EXPECT_EQ(after.st_mode & 07777, 0600u);
    EXPECT_EQ(after.st_nlink, 1u);
    EXPECT_TRUE(dir.read(name) == text);
    EXPECT_FALSE(fs::exists(dir.path() / leftover));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileSameText,
    ::testing::Values(
        same_text_case{"as_saved", [](const fs::path&, const std::string&) {}, true},
        same_text_case{"other_mode",
                       [](const fs::path& folder, const std::string&) { ::chmod((folder / name).c_str(), 0644); },
                       false},
        same_text_case{"other_bytes_same_size",
                       [](const fs::path& folder, const std::string& text) {
                           std::string other = text;
                           other[other.size() / 2] ^= 1;
                           std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << other;
                       },
                       false},
        same_text_case{"one_byte_more",
                       [](const fs::path& folder, const std::string& text) {
                           std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text << 'x';
                       },
                       false},
        same_text_case{"second_link",
                       [](const fs::path& folder, const std::string&) {
                           fs::create_hard_link(folder / name, folder / "copy");
                       },
                       false},
        same_text_case{"link_to_a_copy",
                       [](const fs::path& folder, const std::string&) {
                           fs::rename(folder / name, folder / "real");
                           fs::create_symlink("real", folder / name);
                       },
                       false}),
    [](const auto& info) { return std::string(info.param.label); });

// The text that save k of writer w puts down: it names both, and its body
// tells a whole file from a torn one.
std::string text_of_save(int writer, int k)
{
    const std::string head = std::to_string(writer) + ":" + std::to_string(k) + ":";
    return head + text_of(3000 + static_cast<std::size_t>(k % 7) * 1000, static_cast<char>('a' + writer));
}

struct save_tally {
    int failed = 0;  // saves that returned false
    int wrong = 0;  // a file read back just after a save that was not whole, or went back in time
};

// One writer of two: `saves` saves, each followed by a look at the file. Just
// after its own save returned true, the file must be that save or a save of
// the other writer no older than any seen before.
save_tally save_alongside(const fs::path& folder, int writer, int saves)
{
    save_tally tally;
    int newest_other = -1;
    for (int k = 0; k < saves; ++k) {
        if (!platform::replace_file(folder, name, text_of_save(writer, k))) {
            ++tally.failed;
            continue;
        }
        const std::string seen = platform::read_regular_file(folder / name).value_or("");
        const std::size_t colon = seen.find(':');
        const std::size_t second = seen.find(':', colon + 1);
        if (colon == std::string::npos || second == std::string::npos) {
            ++tally.wrong;
            continue;
        }
        const int w = std::atoi(seen.substr(0, colon).c_str());
        const int n = std::atoi(seen.substr(colon + 1, second - colon - 1).c_str());
        const bool whole = (w == 0 || w == 1) && seen == text_of_save(w, n);
        const bool in_time = w == writer ? n == k : n >= newest_other;
        if (!whole || !in_time)
            ++tally.wrong;
        if (w != writer)
            newest_other = std::max(newest_other, n);
    }
    return tally;
}

// Two windows of the app on one data file, both saving as fast as they can:
// no save fails (each one's clean-up leaves the other's temporary file
// alone), and the file is always whole.
TEST(ReplaceFile, TwoProcessesSavingAtOnceLoseNoSave)
{
    temp_folder dir;
    dir.write("quilvane_dat.txt.backup", "the user's");
    constexpr int saves = 400;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<std::pair<pid_t, int>> writers;  // process and the reading end of its tally
    for (int writer = 0; writer < 2; ++writer) {
        int tally_pipe[2];
        ASSERT_EQ(::pipe(tally_pipe), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(go[1]);
            ::close(tally_pipe[0]);
            char start = 0;
            if (::read(go[0], &start, 1) != 1)  // both start together
                ::_exit(2);
            const save_tally t = save_alongside(dir.path(), writer, saves);
            const ssize_t n = ::write(tally_pipe[1], &t, sizeof t);
            ::_exit(n == static_cast<ssize_t>(sizeof t) ? 0 : 2);
        }
        ::close(tally_pipe[1]);
        writers.emplace_back(pid, tally_pipe[0]);
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    ::close(go[1]);
    for (int writer = 0; writer < 2; ++writer) {
        save_tally t{-1, -1};
        const ssize_t got = ::read(writers[static_cast<std::size_t>(writer)].second, &t, sizeof t);
        ::close(writers[static_cast<std::size_t>(writer)].second);
        int status = 0;
        ASSERT_EQ(::waitpid(writers[static_cast<std::size_t>(writer)].first, &status, 0),
                  writers[static_cast<std::size_t>(writer)].first);
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof t)) << "writer " << writer << " ended early";
        EXPECT_EQ(t.failed, 0) << "writer " << writer << ": saves that failed";
        EXPECT_EQ(t.wrong, 0) << "writer " << writer << ": files that were torn or went back in time";
    }
    const std::string last = dir.read(name);
    EXPECT_TRUE(last == text_of_save(0, saves - 1) || last == text_of_save(1, saves - 1));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{name, "quilvane_dat.txt.backup"}));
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
    Kinds, ReadRegularFileKinds,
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
    fs::resize_file(file, platform::private_file_read_limit);  // sparse: costs no disk
    EXPECT_EQ(platform::read_regular_file(file).value_or("").size(), platform::private_file_read_limit);
    fs::resize_file(file, platform::private_file_read_limit + 1);
    EXPECT_EQ(platform::read_regular_file(file), std::nullopt);
}

}  // namespace
