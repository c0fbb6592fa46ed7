// quilvane-cli-session: `quilvane-cli session`, which starts this program in
// its own place with the arguments after "session". It holds the whole app.

#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "cli/descriptor_input.h"
#include "cli/session_command.h"
#include "cli/standard_streams.h"

int main(int argc, char** argv)
{
    quilvane::hold_closed_standard_streams();
    // A reader that went away is an answer not written (exit status 3), not a
    // silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Read by ourselves, so that a read error is not taken for the end of the input.
    quilvane::descriptor_input stdin_buffer(STDIN_FILENO);
    std::istream in(&stdin_buffer);
    return quilvane::session_command(args, in, std::cout, std::cerr);
}
