/*
 * Starts a program as a child process with its standard streams redirected, waits for it, and
 * returns its exit status with the text it wrote. The run_tool overloads differ only in what they
 * pass to spawn_tool, which does the work. Input and output travel through files in a fresh
 * temporary folder, so a large output cannot block the child the way a full pipe would. The files
 * are read after the child has ended and removed before the result is returned.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

// POSIX leaves this declaration to the program. It stands outside the namespace, since inside it
// would name a different variable.
extern char** environ;

namespace quilvane::test {
namespace {

std::string read_all(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

namespace {

tool_run spawn_tool(const std::vector<std::string>& args, const std::string& input,
                    const std::optional<broken_output> output, const tool_setup& setup = {})
{
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and dir
    // points into that string from then on.
    std::string dir_template = ::testing::TempDir() + "quilvane_cli_XXXXXX";
    const char* dir = mkdtemp(dir_template.data());
    if (dir == nullptr) return {};
    const std::string in_path = std::string(dir) + "/in", out_path = std::string(dir) + "/out",
                      err_path = std::string(dir) + "/err";
    // The temporary stream closes at the end of this statement, so the input is on file before the
    // child opens it.
    std::ofstream(in_path, std::ios::binary) << input;

    const std::string program = setup.program.empty() ? QUILVANE_CLI : setup.program;
    std::vector<std::string> argv_text{program};
    // After -c and the script, sh takes the next argument as $0 and the rest as $@, so arguments
    // with spaces arrive unsplit. exec keeps the process id, so waitpid below gets the tool's own
    // status.
    if (setup.data_limit_kib > 0) {
        // The shell sets the limit and becomes the tool.
        argv_text = {"/bin/sh", "-c", "ulimit -d " + std::to_string(setup.data_limit_kib) + " && exec \"$0\" \"$@\"",
                     program};
    }
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of argv_text, which must not grow or change until the
    // spawn is done.
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, setup.stdin_path.empty() ? in_path.c_str() : setup.stdin_path.c_str(),
                                     O_RDONLY, 0);
    int pipe_ends[2] = {-1, -1};
    if (!output) {
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else if (*output == broken_output::full_disk) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    } else if (*output == broken_output::closed) {
        posix_spawn_file_actions_addclose(&actions, 1);
    } else if (::pipe(pipe_ends) == 0) {
        ::close(pipe_ends[0]);  // nobody will ever read
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    std::vector<std::string> environment_text = setup.environment;
    for (char** e = environ; *e; ++e) {
        const std::string_view inherited = *e;
        const auto same_name = [&](const std::string& given) {
            return given.substr(0, given.find('=')) == inherited.substr(0, inherited.find('='));
        };
        // Values from the setup win: given QT_SCALE_FACTOR=2, an inherited QT_SCALE_FACTOR=1 is
        // left out and the other variables are passed on.
        if (std::none_of(setup.environment.begin(), setup.environment.end(), same_name))
            environment_text.emplace_back(inherited);
    }
    std::vector<char*> environment;
    for (std::string& e : environment_text) environment.push_back(e.data());
    environment.push_back(nullptr);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (pipe_ends[1] >= 0) ::close(pipe_ends[1]);

    tool_run run;
    if (spawned == 0) {
        int wstatus = 0;
        // A child ended by a signal has no exit status, so status keeps its -1.
        if (waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
        // With a broken output this file was never created, and read_all then gives an empty
        // string.
        run.out = read_all(out_path);
        run.err = read_all(err_path);
    }
    std::remove(in_path.c_str());
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    // rmdir removes only an empty folder, so the three files have to go first.
    rmdir(dir);
    return run;
}

}  // namespace

tool_run run_tool(const std::vector<std::string>& args, const std::string& input)
{
    return spawn_tool(args, input, std::nullopt);
}

tool_run run_tool(const std::vector<std::string>& args, const std::string& input, broken_output output)
{
    return spawn_tool(args, input, output);
}

tool_run run_tool(const std::vector<std::string>& args, const std::string& input, const tool_setup& setup)
{
    return spawn_tool(args, input, std::nullopt, setup);
}

}  // namespace quilvane::test
