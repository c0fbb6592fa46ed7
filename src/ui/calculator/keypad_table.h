#pragma once
// The keypad's design tables: grid size per orientation, the cell size per
// input mode and orientation, and the sixteen key entries. Filled once and
// never changed, except the working `enable` item of each entry.

#include <array>
#include <string>

namespace quilvane {

// What a key does when tapped; 0 is the empty cell.
enum key_type : int {
    key_empty = 0,
    key_digit = 1,
    key_period = 4,
    key_backspace = 11,
    key_clear_entry = 96,
    key_clear = 99,
    key_calculate = 100,
};

struct keypad_grid {
    int r_n = 4;  // rows
    int c_n = 4;  // columns
};

struct key_cell_size {
    int width = 0;  // design units
    int height = 0;
};

struct key_entry {
    std::string label;
    std::string data;  // the cell index as text
    int type = key_empty;
    int enable = 1;  // 1 enabled, 0 disabled; kept up to date by the key enabling
    int width = 0;  // design width; 0 for the empty cell
    int height = 0;  // every key takes the cell height, so this is not read
    std::string style;  // "btn_style0", "btn_style1" or "btn_style2"
};

constexpr int key_count = 16;
// The cell of the calculate key and the cell that holds no key.
constexpr int calculate_cell = 13;
constexpr int empty_cell = 14;

using keypad_row = std::array<key_entry, key_count>;

// [orientation]: 4 x 4 in both.
std::array<keypad_grid, 2> make_buttons_number();
// [input mode mg_format3][orientation].
std::array<std::array<key_cell_size, 2>, 2> make_buttons_standard();
// [orientation][cell], row-major (cell = row * 4 + column).
std::array<keypad_row, 2> make_buttons_data();

}  // namespace quilvane
