/*
 * Supplies the keypad's fixed design values as freshly built tables: the grid, the cell sizes and
 * the key entries. The entries come from one list shared by both orientations, in which only the
 * width differs. A key's place in that list is its cell number, so reordering the list moves keys
 * on the pad.
 */
#include "ui/calculator/keypad_table.h"

namespace quilvane {

std::array<keypad_grid, 2> make_buttons_number()
{
    return {keypad_grid{4, 4}, keypad_grid{4, 4}};
}

// Only the portrait height depends on the input mode, 75 against 55 units.
std::array<std::array<key_cell_size, 2>, 2> make_buttons_standard()
{
    return {{
        {key_cell_size{101, 75}, key_cell_size{158, 45}},  // input mode 1
        {key_cell_size{101, 55}, key_cell_size{158, 45}},  // input mode 2
    }};
}

std::array<keypad_row, 2> make_buttons_data()
{
    struct spec_row {
        const char* label;
        int type;
        const char* style;
        int width_portrait;
        int width_landscape;
    };
    // "Calculate" must stay at index 13 and the empty entry at 14, as calculate_cell and
    // empty_cell say. The wide key covers both cells: 204 is two widths of 101 plus 2, and 318 is
    // two of 158 plus 2.
    static constexpr spec_row rows[key_count] = {
        {"7", key_digit, "btn_style1", 101, 158},
        {"8", key_digit, "btn_style1", 101, 158},
        {"9", key_digit, "btn_style1", 101, 158},
        {"\u2190", key_backspace, "btn_style2", 101, 160},
        {"4", key_digit, "btn_style1", 101, 158},
        {"5", key_digit, "btn_style1", 101, 158},
        {"6", key_digit, "btn_style1", 101, 158},
        {"C", key_clear, "btn_style2", 101, 160},
        {"1", key_digit, "btn_style1", 101, 158},
        {"2", key_digit, "btn_style1", 101, 158},
        {"3", key_digit, "btn_style1", 101, 158},
        {"CE", key_clear_entry, "btn_style2", 101, 160},
        {"0", key_digit, "btn_style1", 101, 158},
        {"Calculate", key_calculate, "btn_style0", 204, 318},
        {"", key_empty, "btn_style1", 0, 0},
        {".", key_period, "btn_style1", 101, 160},
    };
    std::array<keypad_row, 2> table;
    for (int orientation = 0; orientation < 2; ++orientation) {
        for (int cell = 0; cell < key_count; ++cell) {
            const spec_row& r = rows[cell];
            key_entry& e = table[orientation][cell];
            e.label = r.label;
            e.data = std::to_string(cell);
            e.type = r.type;
            e.enable = 1;
            e.width = orientation == 0 ? r.width_portrait : r.width_landscape;
            e.height = 0;
            e.style = r.style;
        }
    }
    return table;
}

}  // namespace quilvane
