#pragma once
// One value of a solving mode: the text of a value field and whether the user
// may type into it (an input) or the solver fills it (an output).

#include <array>
#include <string>

namespace quilvane {

struct coefficient {
    std::string value;
    bool selectable = true;

    bool operator==(const coefficient&) const = default;
};

// Sides 0 to 2, angles alpha, beta, gamma 3 to 5, perimeter 6, area 7.
constexpr int field_count = 8;
using coefficient_row = std::array<coefficient, field_count>;

// A fresh row: every value empty, entries 0 to 5 inputs, perimeter and area outputs.
inline coefficient_row fresh_coefficient_row()
{
    coefficient_row row;
    row[6].selectable = false;
    row[7].selectable = false;
    return row;
}

}  // namespace quilvane
