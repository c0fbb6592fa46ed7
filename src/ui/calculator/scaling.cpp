// document_class's scaling of the layout tables to the usable screen.

#include "app/document_class.h"
#include "ui/calculator/row_scaling.h"
#include "ui/calculator/safe_area.h"

namespace quilvane {

namespace {

usable_area area_of(const document_class& d)
{
    return usable_area{d.mg_LEFT, d.mg_TOP, d.mg_screen_width, d.mg_screen_height};
}

}  // namespace

// The result follows the usable size and orientation now in force, so one worked out before a
// layout request can be stale after it.
int document_class::recalculate(int value, int axis, bool swap) const
{
    return recalculate_value(value, axis, swap, mg_screen_width, mg_screen_height, mg_orientation);
}

// The usable area and mg_orientation must already be set, as processResize does. Scaling reads the
// mga_ tables and writes the mgla_ ones, so repeated layouts don't pile up rounding, and the other
// orientation's slots keep their old values.
void document_class::resize_elements()
{
    const int o = mg_orientation;
    const calculator_scaling scaled_layout = scale_calculator(
        mga_scene, mga_fields, o, area_of(*this), style_sizes{mg_style0_size, mg_style1_size, mg_btns_e_size});
    mgl_style0_size = scaled_layout.styles.style0;
    mgl_style1_size = scaled_layout.styles.style1;
    mgl_btns_e_size = scaled_layout.styles.btns_e;
    mgla_scene[0][o] = scaled_layout.scene;
    for (int v = 0; v < field_variants; ++v)
        mgla_fields[v][o] = scaled_layout.fields[v];
}

void document_class::resize_elements2()
{
    const int o = mg_orientation;
    const scale_ratios ratios = make_ratios(mg_screen_width, mg_screen_height, o);
    mgla_scene[1][o] = scale_rows(mga_scene[1][o], ratios, area_of(*this), false);
}

// Besides answering, this stores both margins, even when the answer is false; processResize builds
// its insets from them straight after the call.
bool document_class::is_safe_area(int width, int height)
{
    const safe_insets insets = safe_area_for(mg_number, mgDevice, width, height);
    mg_marginTop = insets.top;
    mg_marginBottom = insets.bottom;
    return insets.applies;
}

}  // namespace quilvane
