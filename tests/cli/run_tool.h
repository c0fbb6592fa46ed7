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

}  // namespace quilvane::test
