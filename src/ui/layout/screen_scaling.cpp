// The scaling of the layout tables to the usable screen.

#include "ui/layout/screen_layout.h"
#include "ui/layout/row_scaling.h"
#include "ui/layout/safe_area.h"

namespace quilvane {

namespace {

// Reads the device fields afresh at each call, so the usable size and margins must already be set
// for the new screen when a scaling method runs.
usable_area area_of(const document_class& d)
{
    return usable_area{d.device.mg_LEFT, d.device.mg_TOP, d.device.mg_screen_width, d.device.mg_screen_height};
}

}  // namespace

int screen_layout::recalculate(int value, scale_axis axis, bool swap) const
{
    return recalculate_value(value, axis, swap, m_doc.device.mg_screen_width, m_doc.device.mg_screen_height, m_doc.device.mg_orientation);
}

void screen_layout::resize_elements()
{
    const int o = m_doc.device.mg_orientation;
    // Works from the design tables and sizes, not from the scaled copies, so scaling again and
    // again does not pile up rounding.
    const calculator_scaling scaled_layout = scale_calculator(
        mga_scene, mga_fields, o, area_of(m_doc), style_sizes{mg_style0_size, mg_style1_size, mg_btns_e_size});
    mgl_style0_size = scaled_layout.styles.style0;
    mgl_style1_size = scaled_layout.styles.style1;
    mgl_btns_e_size = scaled_layout.styles.btns_e;
    mgla_scene[0][o] = scaled_layout.scene;
    for (int v = 0; v < field_variants; ++v)
        mgla_fields[v][o] = scaled_layout.fields[v];
}

void screen_layout::resize_elements2()
{
    const int o = m_doc.device.mg_orientation;
    // Only the settings rows are rewritten here; the text sizes and calculator rows stay as
    // resize_elements last left them.
    const scale_ratios ratios = make_ratios(m_doc.device.mg_screen_width, m_doc.device.mg_screen_height, o);
    mgla_scene[1][o] = scale_rows(mga_scene[1][o], ratios, area_of(m_doc), false);
}

bool screen_layout::is_safe_area(int width, int height)
{
    // Both margins are written even when no safe area applies, so the insets of an earlier size or
    // orientation do not linger.
    const safe_insets insets = safe_area_for(m_doc.device.mg_number, m_doc.device.mgDevice, width, height);
    m_doc.device.mg_marginTop = insets.top;
    m_doc.device.mg_marginBottom = insets.bottom;
    return insets.applies;
}

}  // namespace quilvane
