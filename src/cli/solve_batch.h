#pragma once
// The JSON Lines form of `quilvane-cli solve --batch`.

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/cli_solve.h"

namespace quilvane {

// Answers one request line, such as
// {"mode":0,"unit":0,"dp":2,"from_unit":null,"fields":["3","4","","","",""]},
// with the JSON answer of the solve. "fields" (at most six texts, the rest
// empty) is required; a key left out takes its value from `defaults`, and
// "from_unit": null asks for no re-solve; "lang" is a code or index as
// --lang takes it ("de", "3") or the index as a number. Unknown keys are ignored.
// A line that is not such an object answers {"status":-2,"error":"..."}.
std::string answer_request_line(std::string_view line, const cli_solve_settings& defaults);

// Answers every line of `in`, one line each, in order.
void run_batch(std::istream& in, std::ostream& out, const cli_solve_settings& defaults);

}  // namespace quilvane
