#pragma once
// A solve request as the screen hands it over after typing: a field with
// text takes input, an empty one only while values are still missing.

#include <array>
#include <string>

#include "solver/field_rules.h"
#include "solver/triangle_solver.h"

namespace quilvane::test {

inline solve_request typed_request(int mode, const std::array<std::string, 6>& values, int unit = 0, int dp = 2)
{
    solve_request rq;
    rq.mode = mode;
    rq.unit = unit;
    rq.old_unit = unit;
    rq.decimal_places = dp;
    rq.min_filled = min_filled_of(mode);
    for (const auto& v : values) rq.filled += v.empty() ? 0 : 1;
    rq.fields = fresh_coefficient_row();
    for (int i = 0; i < 6; ++i) {
        rq.fields[i].value = values[i];
        rq.fields[i].selectable = field_takes_input(i, !values[i].empty(), false, rq.filled, rq.min_filled);
    }
    rq.entries = fresh_coefficient_row();
    rq.titles = {"Side a ", "Side b ", "Side c ", "Angle \xCE\xB1 ", "Angle \xCE\xB2 ", "Angle \xCE\xB3 ",
                 "Perimeter ", "Area "};
    rq.incorrect_value = "Incorrect value";
    return rq;
}

}  // namespace quilvane::test
