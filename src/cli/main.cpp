// quilvane-cli: the command-line front of Quilvane. It picks the command by
// its first argument and hands it the rest.

#include <csignal>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "cli/descriptor_input.h"
#include "cli/output_check.h"
#include "cli/session_launch.h"
#include "cli/solve_command.h"
#include "cli/standard_streams.h"

namespace {

using command_function = int (*)(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                                 std::ostream& err);

struct command {
    std::string_view name;
    std::string_view summary;
    command_function run;
};

// One line per command.
constexpr command commands[] = {
    {"solve", "solve a triangle from its field texts (--help for the options)", quilvane::solve_command},
    {"session", "run the app offscreen, driven by commands on standard input", quilvane::launch_session},
};

int usage(std::ostream& to)
{
    to << "usage: quilvane-cli COMMAND [ARGUMENTS]\n";
    for (const command& c : commands) to << "  " << c.name << "  " << c.summary << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    quilvane::hold_closed_standard_streams();
    // A reader that went away is an answer not written (exit status 3), not a
    // silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Answers go out through a buffer of our own, in big writes: a batch
    // flushes it only when no more input is waiting (see run_batch).
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        std::cerr << "quilvane-cli: no command given\n";
        return usage(std::cerr);
    }
    const std::string_view name = argv[1];
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    // Read by ourselves, so that a read error is not taken for the end of the input.
    quilvane::descriptor_input stdin_buffer(STDIN_FILENO);
    std::istream in(&stdin_buffer);
    for (const command& c : commands) {
        if (c.name == name) return c.run(args, in, std::cout, std::cerr);
    }
    if (name == "--help" || name == "-h") {
        usage(std::cout);
        return quilvane::output_written(std::cout) ? 0 : quilvane::report_output_failed(std::cerr, "--help");
    }
    std::cerr << "quilvane-cli: unknown command '" << name << "'\n";
    return usage(std::cerr);
}
