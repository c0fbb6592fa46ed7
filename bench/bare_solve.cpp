// The measure beside quilvane-cli solve: the same solve code in a program
// that has nothing else (no command table, no session, no Qt), started with
// the arguments after "solve".

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/solve_command.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return quilvane::solve_command(args, std::cin, std::cout, std::cerr);
}
