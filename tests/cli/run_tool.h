#pragma once
// Runs the built quilvane-cli with arguments and a standard input, and
// collects what it printed and its exit status.

#include <string>
#include <vector>

namespace quilvane::test {

struct tool_run {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

tool_run run_tool(const std::vector<std::string>& args, const std::string& input = "");

// Where the tool's standard output goes instead of a file that is read back.
enum class broken_output {
    full_disk,  // /dev/full: every write fails with ENOSPC
    closed,  // >&-
    gone_reader,  // a pipe whose reading end is closed: EPIPE
};

// As run_tool, with standard output `output`; out stays empty.
tool_run run_tool(const std::vector<std::string>& args, const std::string& input, broken_output output);

// How the tool is started, beyond its arguments and input.
struct tool_setup {
    std::string stdin_path;  // standard input opened from here (a folder too) instead of `input`
    unsigned long data_limit_kib = 0;  // ulimit -d: the most heap and private memory, 0 no limit
    std::vector<std::string> environment;  // NAME=VALUE, added to this process's environment
    std::string program;  // a copy of the tool to run instead of the built one
};

// As run_tool, started as `setup` says.
tool_run run_tool(const std::vector<std::string>& args, const std::string& input, const tool_setup& setup);

}  // namespace quilvane::test
