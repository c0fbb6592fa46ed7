#include "ui/settings/settings_design.h"

namespace quilvane {

namespace {

layout_row row(int x, int y, int width, int height, int font)
{
    return layout_row{x, y, width, height, font, ""};
}

// Portrait: one column of lists (language, decimal places, angle unit, input
// mode), the swatches below them, OK and About at the bottom; the about view's
// version text near the top and the three link buttons below it.
std::vector<layout_row> settings_portrait()
{
    std::vector<layout_row> r(settings_rows);
    r[srow_rights] = row(0, 590, stretch_marker, 50, 14);
    r[srow_terms] = row(30, 230, stretch_marker, 40, 16);
    r[srow_other_apps] = row(30, 290, stretch_marker, 40, 16);
    r[srow_help] = row(30, 350, stretch_marker, 40, 16);
    r[srow_ok] = row(105, 595, 200, 35, 16);
    r[srow_language] = row(105, 55, 200, 32, 16);
    r[srow_decimal_places] = row(105, 130, 200, 32, 16);
    r[srow_angle_unit] = row(105, 205, 200, 32, 16);
    r[srow_input_mode] = row(105, 280, 200, 32, 16);
    r[srow_swatches] = row(0, 400, 50, 50, 0);
    r[srow_top_band] = row(0, 0, stretch_marker, 35, 0);
    r[srow_version] = row(0, 110, stretch_marker, 50, 15);
    // Indicators near the right end of each list box (list at its row's y + 25).
    r[srow_anchor_language] = row(288, 93, 8, 6, 0);
    r[srow_anchor_decimal_places] = row(288, 168, 8, 6, 0);
    r[srow_anchor_angle_unit] = row(288, 243, 8, 6, 0);
    r[srow_anchor_input_mode] = row(288, 318, 8, 6, 0);
    return r;
}

// Landscape: language and input mode on the left, decimal places and angle
// unit on the right; the link buttons centred, other apps first.
std::vector<layout_row> settings_landscape()
{
    std::vector<layout_row> r(settings_rows);
    r[srow_rights] = row(0, 360, stretch_marker, 50, 16);
    r[srow_other_apps] = row(195, 115, 250, 40, 17);
    r[srow_help] = row(195, 170, 250, 40, 17);
    r[srow_terms] = row(195, 225, 250, 40, 17);
    r[srow_ok] = row(220, 360, 200, 40, 18);
    r[srow_language] = row(60, 50, 200, 30, 16);
    r[srow_input_mode] = row(60, 120, 200, 30, 16);
    r[srow_decimal_places] = row(380, 50, 200, 30, 16);
    r[srow_angle_unit] = row(380, 120, 200, 30, 16);
    r[srow_swatches] = row(0, 225, 60, 50, 0);
    r[srow_top_band] = row(0, 0, stretch_marker, 35, 0);
    r[srow_version] = row(0, 50, stretch_marker, 50, 18);
    r[srow_anchor_language] = row(243, 87, 8, 6, 0);
    r[srow_anchor_input_mode] = row(243, 157, 8, 6, 0);
    r[srow_anchor_decimal_places] = row(563, 87, 8, 6, 0);
    r[srow_anchor_angle_unit] = row(563, 157, 8, 6, 0);
    return r;
}

}  // namespace

std::array<std::vector<layout_row>, 2> make_settings_scene()
{
    return {settings_portrait(), settings_landscape()};
}

}  // namespace quilvane
