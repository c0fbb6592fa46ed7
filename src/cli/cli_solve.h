#pragma once
// One solve as the command-line tool runs it: the typed texts of fields 0
// to 5 become a solver request the way the calculator screen would hand them
// over, and the outcome becomes the eight field texts and the answer line.

#include <array>
#include <optional>
#include <string>

#include "facts/solve_steps.h"
#include "facts/triangle_facts.h"
#include "i18n/catalogue.h"
#include "solver/triangle_solver.h"

namespace quilvane {

// What the command line or a batch line asks for.
struct cli_solve_settings {
    int mode = 0;  // 0 right triangle, 1 triangle
    int unit = 0;  // 0 degrees, 1 radians
    int dp = 2;  // decimal places, 0 to 8
    std::optional<int> from_unit;  // set: the silent re-solve after a unit change from it
    int language = english;  // titles and message 1
    bool facts = false;  // add the measures and the second triangle to the answer
    bool steps = false;  // add how it was solved to the answer
};

using typed_fields = std::array<std::string, 6>;

struct cli_answer {
    solve_outcome outcome;
    std::array<std::string, field_count> fields;  // the field texts after the solve
    bool facts_asked = false;  // the settings asked for the facts
    std::optional<triangle_facts> facts;  // those facts, when the solve succeeded
    std::array<std::string, field_count> titles;  // the field titles, when facts were asked
    std::optional<solve_steps> steps;  // how it was solved, when the steps were asked
    int language = english;  // of the titles, the facts' and the steps' words
};

// The request of the screen with these texts typed: fields 6 and 7 empty
// and no input; the filled count is the number of non-empty texts; a field
// with text takes input, an empty one only while the filled count is below
// the mode's minimum (2, or 3 in mode 1). An ordinary degree sign "°"
// counts as the unit mark "˚".
solve_request cli_request(const cli_solve_settings& settings, const typed_fields& texts);

// Solves and works out what the fields show: on success every entry's
// value; on failure the typed texts, with angles converted by a unit change.
// Unit marks are not added (the screen adds them when it shows a field).
cli_answer cli_solve(const cli_solve_settings& settings, const typed_fields& texts);

// The answer as one JSON line without the line break:
// {"status":1,"fields":[eight texts],"result":"..."}, result being the
// result text or the failure message, HTML as it is; with the facts asked
// a "facts" object follows (null for a failed solve, see facts_json), and
// with the steps asked a "steps" array (see steps_json; empty for a solve
// that failed before computing).
std::string answer_json(const cli_answer& answer);

// The same line appended to `text`, which a batch reuses from line to line.
void append_answer_json(std::string& text, const cli_answer& answer);

// The answer as plain text: the result text or the failure message with every
// "<br>" as a line break and any other HTML tag left out (a message reads
// "Incorrect value", not its colour markup), ending in one; with the facts
// asked and a solution, the lines of facts_plain follow, and with the steps
// asked a blank line and the lines of steps_plain.
std::string answer_plain(const cli_answer& answer);

}  // namespace quilvane
