#pragma once
// The settings screen's design rows, in design units: its entry of mga_scene.

#include <array>
#include <vector>

#include "ui/layout/layout_row.h"

namespace quilvane {

// Rows of the settings screen (screen 1).
enum settings_row : int {
    srow_rights = 0,  // rights notice; height of the bottom band
    srow_terms = 1,
    srow_help = 2,
    srow_ok = 3,  // size and text size of OK and About
    srow_language = 4,  // language group; text size of every list
    srow_swatches = 5,
    srow_top_band = 6,
    srow_other_apps = 7,
    srow_decimal_places = 8,
    srow_angle_unit = 9,
    srow_input_mode = 10,
    srow_version = 11,
    srow_anchor_language = 12,  // 12 to 15: anchors of the list indicators
    srow_anchor_decimal_places = 13,
    srow_anchor_angle_unit = 14,
    srow_anchor_input_mode = 15,
};

// [orientation][row]
std::array<std::vector<layout_row>, 2> make_settings_scene();

}  // namespace quilvane
