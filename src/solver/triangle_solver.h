#pragma once
// The triangle solver as a pure function: the texts and flags of the value
// fields of one solving mode, with the settings that shape a solve, give
// either a solved row of the coefficient table with its result text, or a
// failure message. calculator_screen::calculate wraps it: it hands over the
// screen's fields and the document's state, then writes back the entries,
// the field texts, the history and the results panel.

#include <array>
#include <string>
#include <vector>

#include "solver/coefficient.h"
#include "solver/solve_status.h"
#include "solver/triangle_cases.h"

namespace quilvane {

struct solve_request {
    int mode = 0;  // mg_format: 0 right triangle, 1 triangle
    int unit = 0;  // mg_format2: 0 degrees, 1 radians
    bool recalculate = false;  // m_recalculate: the silent re-solve after a rebuild
    int old_unit = 0;  // mg_format2_old: the unit before the settings screen
    int decimal_places = 2;  // mg_DP_max, 0 to 8
    int decimal_max = 7;  // mg_decimal_max: the internal rounding starts at 10^(this + 1)
    coefficient_row fields;  // the eight value fields: text as shown, selectable flag
    coefficient_row entries;  // the mode's row of ma_mg_Coefficients before the solve
    int filled = 0;  // mga_filledin of the mode
    int min_filled = 2;  // mga_min_filledin of the mode: 2, or 3 in mode 1
    std::array<std::string, field_count> titles;  // field titles in the current language
    std::string incorrect_value;  // catalogue message 1 in the current language
};

// An angle typed in the old unit and rewritten in the new one before a
// silent re-solve. Its field shows `text`; when `notify` is set the field
// also gets a change notification (which puts the unit mark back). The
// right triangle's gamma field gets the text without one.
struct converted_angle {
    int field = 0;
    std::string text;
    bool notify = true;
};

struct solve_outcome {
    solve_status status = solve_status::failed;
    coefficient_row entries;  // the mode's row of ma_mg_Coefficients after the solve
    std::vector<converted_angle> converted;  // angle fields rewritten by a unit change
    // On success the result text (a line "title: value<br>" per field, then
    // "<br>"), and each field's new text is its entry's value. On failure the
    // message to show (unless the solve is silent); no field changes except
    // the converted angles.
    std::string text;
    // On success the triangle as solved, before any rounding, in the
    // request's unit, and the number of the mode's case that solved it (the
    // measures and the side-side-angle second triangle start from these).
    triangle solved;
    int solved_case = 0;
};

// Solves the request. Failures, in the order they are tried: a text that
// validation rejects (the request's incorrect_value; the entries after that
// field keep what they held), missing values, the five plausibility rules,
// and a triangle that does not exist (a side or angle that comes out NaN,
// infinite or not greater than 0). On any failure no computed value is
// written; entries hold the values gathered up to the failing point, and
// converted angles stay converted.
solve_outcome solve_triangle(const solve_request& request);

}  // namespace quilvane
