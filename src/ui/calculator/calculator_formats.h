#pragma once
// The text formats of the keys, the toolbar and the bottom bar, from the
// theme and the scaled sizes of this build.

#include <cstdint>

#include "results/palette.h"
#include "ui/calculator/calculator_elements.h"
#include "ui/layout/drawing.h"

namespace quilvane {

// Text of ordinary keys, and of value fields that take input.
constexpr std::uint32_t key_text_colour = 0x5a5b5b;

struct calculator_text_sizes {
    int style0 = 0;  // mgl_style0_size
    int style1 = 0;  // mgl_style1_size
    int btns_e = 0;  // mgl_btns_e_size
    int history_font = 0;  // font of calculator row 3
    int back_font = 0;  // font of calculator row 4: back, forward, undo
};

// Applies `change` to the field's text only when it alters what the field
// shows: every reformatting lays the whole text out again.
void restyle(platform::text_field& field, const platform::text_format& change);

// Makes a value field's text smaller, a point at a time, until it stands
// whole on one line of its box: on tall screens the sizes for a text length
// grow faster than the boxes, and a cut value reads as another number.
void shrink_to_box(platform::text_field& field);

calculator_formats make_calculator_formats(const theme_colors& theme, const calculator_text_sizes& sizes);

}  // namespace quilvane
