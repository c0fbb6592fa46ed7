#pragma once
// `quilvane-cli solve`: solves one triangle from the command line, or a
// stream of JSON Lines requests with --batch.

#include <iosfwd>
#include <span>
#include <string_view>

namespace quilvane {

// Exit statuses of the command.
inline constexpr int exit_solved = 0;  // a solution (or a batch run to its end)
inline constexpr int exit_solve_failed = 1;  // the solver gave its failure message
inline constexpr int exit_usage = 2;  // the arguments were wrong
// 3 (exit_output_failed): the answer, or the drawing of --svg, could not be written.

// Runs the command with the arguments after "solve". Answers go to `out`;
// a usage error prints a one-line reason and the usage to `err`. --batch
// reads its requests from `in`. When `out` fails (a full disk, a closed or
// broken pipe) it says so in one line on `err` and returns 3; a batch stops
// reading then.
int solve_command(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err);

}  // namespace quilvane
