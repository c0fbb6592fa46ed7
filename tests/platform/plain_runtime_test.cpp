/*
 * Exercises the runtime's file storage on real temporary folders, and its clock and record of
 * opened addresses. The fixture points the runtime at a folder of its own; the tests then act
 * through the runtime and look at the disk through the folder helper, so each side checks the
 * other. Failures are provoked for real, with a directory in the way or a file-size limit, and
 * afterwards the old content and the number of folder entries are compared. The tests that change
 * process-wide state (size limit, signal handling, current directory) put it back before they
 * check results.
 */
#include "platform/runtime.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using quilvane::testing::temp_folder;

namespace {

constexpr const char* name = "quilvane_dat.txt";

// gtest builds a new fixture for each test, so files written by one test are not seen by the next.
struct PlainRuntime : ::testing::Test {
    temp_folder dir;
    platform::plain_runtime rt;
    PlainRuntime() { rt.folder = dir.str(); }
};

TEST_F(PlainRuntime, WriteReplacesTheWholeFileAndLeavesNoTemporary)
{
    // The old text is longer on purpose: overwriting in place without truncating would leave
    // "newuch longer old text..." instead of "new".
    dir.write(name, "a much longer old text than the new one");
    ASSERT_TRUE(rt.write_file(name, "new"));
    EXPECT_EQ(dir.read(name), "new");
    EXPECT_EQ(rt.read_file(name), std::optional<std::string>("new"));
    // Counts the folder's entries; a temporary file left beside the data file would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(PlainRuntime, WriteKeepsEveryByte)
{
    using namespace std::string_literals;
    // The s suffix keeps the length, so the text goes on past the embedded zero byte; as a plain C
    // string it would end after the line break. The \r\n would expose any newline translation.
    std::string text = "line\r\n\0zero \xCB\x9A ring"s;
    text += std::string(200000, 'x');
    ASSERT_TRUE(rt.write_file(name, text));
    EXPECT_EQ(rt.read_file(name), text);
}

TEST_F(PlainRuntime, FirstWriteCreatesTheStorageFolder)
{
    // Two levels are missing, so creating just the last one would not be enough.
    rt.folder = (dir.path() / "not" / "yet").string();
    ASSERT_TRUE(rt.write_file(name, "x"));
    EXPECT_EQ(rt.read_file(name), std::optional<std::string>("x"));
}

// Each way a save can fail must report false and leave the old file as it was.
struct failed_write {
    const char* what;
    // Gets both objects because a case may change the disk, the runtime's folder, or both.
    std::function<void(const temp_folder&, platform::plain_runtime&)> arrange;
};

TEST_F(PlainRuntime, FailedWriteReturnsFalseAndKeepsTheOldFile)
{
    const failed_write cases[] = {
        {"a folder stands where the file is",
         [](const temp_folder& d, platform::plain_runtime&) { fs::create_directories(d.path() / name / "inside"); }},
        {"storage folder is a file",
         [](const temp_folder& d, platform::plain_runtime& r) {
             d.write("plain", "");
             r.folder = (d.path() / "plain").string();
         }},
        {"storage folder below a file",
         [](const temp_folder& d, platform::plain_runtime& r) {
             d.write("plain", "");
             r.folder = (d.path() / "plain" / "deeper").string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder and runtime, since the arrangements would otherwise get in
        // each other's way; the fixture's pair is not used here.
        temp_folder d;
        platform::plain_runtime r;
        r.folder = d.str();
        // This is a neighbour of the target, read back through d because r.folder may point
        // elsewhere by then.
        d.write("kept", "old");
        c.arrange(d, r);
        EXPECT_FALSE(r.write_file(name, "new"));
        EXPECT_EQ(d.read("kept"), "old");
    }
}

// A disk that fills up in the middle of a save: the process may write only
// 4 KiB per file, the new text is larger. The stored file must survive whole.
TEST_F(PlainRuntime, DiskFullDuringTheWriteKeepsTheOldFile)
{
    const std::string old_text = "btncolor_2_4;mg_language_3;";
    dir.write(name, old_text);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowers the soft limit alone. An unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // By default SIGXFSZ ends the process, and the whole test run with it.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of the signal
    // 65536 bytes against a limit of 4096, so the save cannot fit. The result is only stored here,
    // and checked once the limit is lifted, because the limit applies to any file this process
    // writes, including redirected test output.
    const bool written = rt.write_file(name, std::string(64 * 1024, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    const std::string kept = dir.read(name);
    // Compares as a bool and prints at most 40 bytes, so a mismatch does not dump up to 64 KiB
    // into the log.
    EXPECT_TRUE(kept == old_text) << kept.size() << " bytes: " << kept.substr(0, 40);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(rt.write_file(name, "new"));  // room again: the next save works
    EXPECT_EQ(dir.read(name), "new");
}

TEST_F(PlainRuntime, WriteOverADirectoryFailsAndLeavesNoTemporary)
{
    fs::create_directory(dir.path() / name);
    fs::create_directory(dir.path() / name / "inside");
    EXPECT_FALSE(rt.write_file(name, "new"));
    EXPECT_TRUE(fs::is_directory(dir.path() / name / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(PlainRuntime, ReadTellsMissingUnreadableAndEmptyApart)
{
    EXPECT_FALSE(rt.file_exists(name));
    EXPECT_EQ(rt.read_file(name), std::nullopt);

    dir.write(name, "");
    EXPECT_TRUE(rt.file_exists(name));
    EXPECT_EQ(rt.read_file(name), std::optional<std::string>(""));

    // A directory under the data file's name exists but cannot be read, so it gives nullopt just
    // like a missing file; file_exists is what separates the two. An empty file gives an optional
    // holding "".
    fs::remove(dir.path() / name);
    fs::create_directory(dir.path() / name);
    EXPECT_TRUE(rt.file_exists(name));
    EXPECT_EQ(rt.read_file(name), std::nullopt);
}

// A runtime without a folder has no storage: a data file that happens to lie
// in the current directory must neither be read nor overwritten.
TEST_F(PlainRuntime, WithoutAFolderNothingIsReadOrWritten)
{
    dir.write(name, "mg_language_3;");
    const fs::path before = fs::current_path();
    // With an empty folder, joining folder and name would give a relative path, which from here
    // leads straight to the file just written. The old directory is restored before the checks.
    fs::current_path(dir.path());
    platform::plain_runtime none;
    const bool exists = none.file_exists(name);
    const std::optional<std::string> read = none.read_file(name);
    const bool written = none.write_file(name, "new");
    fs::current_path(before);

    EXPECT_FALSE(exists);
    EXPECT_EQ(read, std::nullopt);
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.read(name), "mg_language_3;");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(PlainRuntime, ClockDoesNotGoBackAndAddressesAreRecorded)
{
    const double a = rt.now_ms();
    const double b = rt.now_ms();
    // Equal readings are allowed, as two calls may fall within one clock step.
    EXPECT_GE(b, a);
    rt.open_address("https://a.example", "GET");
    rt.open_address("mailto:?subject=x", "POST");
    // Addresses are kept in call order, without the request method.
    EXPECT_EQ(rt.opened, (std::vector<std::string>{"https://a.example", "mailto:?subject=x"}));
}

}  // namespace
