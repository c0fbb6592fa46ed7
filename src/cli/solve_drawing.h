#pragma once
// `quilvane-cli solve --svg FILE`: the solved triangle drawn to scale.

#include <iosfwd>
#include <string>

#include "cli/cli_solve.h"

namespace quilvane {

// The SVG of the answer's triangle, and of its second triangle when there
// is one, in the default theme's colours; empty when the solve failed.
std::string answer_svg(const cli_solve_settings& settings, const typed_fields& texts, const cli_answer& answer);

// Writes the drawing of a solved answer to `path`. A failed solve writes
// nothing; that, and a file that cannot be written, are told on `err` with
// the file's name, and the result is false.
bool write_answer_svg(const std::string& path, const cli_solve_settings& settings, const typed_fields& texts,
                      const cli_answer& answer, std::ostream& err);

}  // namespace quilvane
