// `solve --batch` as an interactive caller drives it: one line written, its
// answer read back before the next line is written. The tool holds its
// answers back only while more input is already waiting.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace quilvane {
namespace {

// One line from `fd`; empty when none came within the guard (a tool that
// holds its answer back would otherwise hang the test).
std::string read_line(int fd)
{
    constexpr int guard_ms = 30000;
    std::string line;
    char c = 0;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, guard_ms) != 1 || ::read(fd, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
}

TEST(BatchConversation, EachAnswerArrivesBeforeTheNextLineIsWritten)
{
    int to_tool[2], from_tool[2];
    ASSERT_EQ(::pipe(to_tool), 0);
    ASSERT_EQ(::pipe(from_tool), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_tool[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_tool[1], 1);
    posix_spawn_file_actions_addclose(&actions, to_tool[1]);
    posix_spawn_file_actions_addclose(&actions, from_tool[0]);
    std::vector<std::string> texts{QUILVANE_CLI, "solve", "--batch"};
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_tool[0]);
    ::close(from_tool[1]);

    const struct {
        std::string request;
        int status;
    } turns[] = {
        {R"({"fields":["3","4"]})", 1},
        {R"({"fields":["3"]})", -1},
        {"not json", -2},
        {R"({"mode":1,"fields":["5","7","","30"]})", 1},
    };
    for (const auto& turn : turns) {
        const std::string line = turn.request + "\n";
        ASSERT_EQ(::write(to_tool[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        const std::string answer = read_line(from_tool[0]);
        ASSERT_FALSE(answer.empty()) << "no answer to " << turn.request;
        EXPECT_EQ(nlohmann::json::parse(answer)["status"], turn.status) << answer;
    }
    ::close(to_tool[1]);
    EXPECT_EQ(read_line(from_tool[0]), "");  // nothing more, and the end of the output
    ::close(from_tool[0]);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace quilvane
