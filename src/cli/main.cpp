// quilvane-cli: the command-line front of Quilvane. It picks the command by
// its first argument and hands it the rest.

#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/session_command.h"
#include "cli/solve_command.h"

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
    {"session", "run the app offscreen, driven by commands on standard input", quilvane::session_command},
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
    if (argc < 2) {
        std::cerr << "quilvane-cli: no command given\n";
        return usage(std::cerr);
    }
    const std::string_view name = argv[1];
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const command& c : commands) {
        if (c.name == name) return c.run(args, std::cin, std::cout, std::cerr);
    }
    if (name == "--help" || name == "-h") {
        usage(std::cout);
        return 0;
    }
    std::cerr << "quilvane-cli: unknown command '" << name << "'\n";
    return usage(std::cerr);
}
