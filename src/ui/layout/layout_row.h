#pragma once
// A layout row: where one element goes, in design units (design tables) or in
// pixels (scaled tables), and the shapes of the two layout tables.

#include <array>
#include <string>
#include <vector>

namespace quilvane {

struct layout_row {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int font = 0;  // font size in points
    std::string title;  // value-field rows only: the caption text

    bool operator==(const layout_row&) const = default;
};

// The markers a design row may carry: a width of -1 stretches the element to
// the usable width less twice its x; a y of -1 sets it flush with the bottom.
constexpr int stretch_marker = -1;
constexpr int bottom_marker = -1;

// The design canvas: 640 x 410 in landscape, turned round in portrait.
constexpr int design_long_side = 640;
constexpr int design_short_side = 410;

constexpr int field_variants = 4;  // mg_format + 2 * mg_format3
constexpr int field_rows_count = 8;  // the eight value fields
constexpr int calculator_rows = 21;  // screen 0 of the screen table
constexpr int settings_rows = 16;  // screen 1 of the screen table

using field_rows = std::array<layout_row, field_rows_count>;
// [variant][orientation][field]
using field_table = std::array<std::array<field_rows, 2>, field_variants>;
// [screen][orientation][row]: screen 0 has calculator_rows, screen 1 settings_rows.
using scene_table = std::array<std::array<std::vector<layout_row>, 2>, 2>;

// The field variant of a solving mode (0, 1) and an input mode (mg_format3 0, 1).
constexpr int field_variant(int format, int format3) { return format + 2 * format3; }

}  // namespace quilvane
