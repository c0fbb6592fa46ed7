#pragma once
// The JSON Lines form of `quilvane-cli solve --batch`.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/cli_solve.h"
#include "cli/line_reader.h"

namespace quilvane {

// Answers one request line, such as
// {"mode":0,"unit":0,"dp":2,"from_unit":null,"fields":["3","4","","","",""]},
// with the JSON answer of the solve. "fields" (at most six texts, the rest
// empty) is required; a key left out takes its value from `defaults`, and
// "from_unit": null asks for no re-solve; "lang" is a code or index as
// --lang takes it ("de", "3") or the index as a number; "facts": true adds
// the "facts" object of --facts, false leaves it out; "steps": true adds the
// "steps" array of --steps. Unknown keys are ignored.
// A line that is not such an object answers {"status":-2,"error":"..."}:
// also one nested deeper than request_max_depth, one holding more than
// request_max_values values, one holding a NUL byte, and
// one that could not be answered at all (out of memory). Never throws.
std::string answer_request_line(std::string_view line, const cli_solve_settings& defaults);

// A request is a few hundred bytes; a longer line is refused unread, so that
// no input costs more than about this much memory.
inline constexpr std::size_t request_max_line = max_line_length;
// Arrays and objects inside each other; a request needs 2.
inline constexpr int request_max_depth = 64;
// Array elements and object members of one request, all levels together; a
// request needs about 15.
inline constexpr std::size_t request_max_values = 1024;

// Answers every line of `in`, one line each, in order; a line longer than
// request_max_line (its line break and a CR before it not counted) answers
// status -2. `out` is flushed whenever no more input is waiting in `in`, so
// each answer reaches a caller that waits for it. Stops early only when
// `out` fails, or at a read error of `in` (its badbit set then); returns
// whether every answer was written.
[[nodiscard]] bool run_batch(std::istream& in, std::ostream& out, const cli_solve_settings& defaults);

}  // namespace quilvane
