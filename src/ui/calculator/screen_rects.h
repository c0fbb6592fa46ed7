#pragma once
// Where the calculator screen's boxes fall, derived from the scaled rows: a
// value field's frame and caption, the keypad, the results panel, the bounds
// of a turned label. The screen build and the layout checks both use these,
// so what is drawn and what is checked cannot drift apart.

#include "ui/layout/layout_row.h"
#include "ui/layout/row_scaling.h"
#include "ui/layout/screen_box.h"
#include "ui/calculator/triangle_figure.h"

namespace quilvane {

rect field_rect(const layout_row& field);
// The frame: one pixel larger than the field on every side.
rect frame_rect(const layout_row& field);
// What a frame covers at its thickest: the selected field's outline, X(4)
// wide, straddles the frame's edge.
rect frame_extent(const layout_row& field, const screen_scale& s);
// The caption of a field row: X(10) left of the field in portrait, at its x in
// landscape; a font plus Y(5) above it; X(20) wider; as tall as the field.
// It runs under its own field, which is drawn above it.
rect caption_rect(const layout_row& field, const screen_scale& s);
// The part of a caption that shows: over its own field's columns, from the
// caption's top down to the field's frame.
rect caption_band(const layout_row& field, const screen_scale& s);

// The keypad's black backing (r_black), 4 rows of key_height with 2-pixel
// gaps, ending at the bottom of the usable area: from 2 pixels left of the
// area, 4 pixels wider than it.
rect keypad_rect(const usable_area& area, int key_height);

// The results panel: from the bottom of mode button row 0 plus Y(10) down to
// the top of the bottom bar (row 6's height above the usable bottom) less Y(2),
// across the usable width.
rect panel_rect(const usable_area& area, const layout_row& mode_button_row, const layout_row& bottom_bar_row,
                const screen_scale& s);

// The upright box around a label turned about its top-left corner.
rect turned_bounds(const figure_label& label);

}  // namespace quilvane
