// The frames of the value fields: which fields take input, which one is
// selected, and the keypad state that follows from the selected field.

#include "ui/calculator/calculator_screen.h"
#include "ui/calculator/calculator_formats.h"
#include "ui/calculator/calculator_design.h"
#include "ui/calculator/screen_rects.h"
#include "solver/field_rules.h"

namespace quilvane {

void calculator_screen::update_frames(bool recompute)
{
    int& filled = doc.solving.mga_filledin[static_cast<std::size_t>(doc.solving.mg_format)];
    if (filled < 0)
        filled = 0;
    const int count = update_ml_num();
    coefficient_row& coefficients = doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)];

    // Once the mode has enough values, the empty fields wait for the solver.
    if (recompute) {
        for (int i = 0; i < count; ++i) {
            platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
            if (!field)
                continue;
            const bool selectable = field_takes_input(i, !field->text().empty(), doc.solving.mg_selected_index1 == i, filled,
                                                      doc.solving.mga_min_filledin[static_cast<std::size_t>(doc.solving.mg_format)]);
            field->set_selectable(selectable);
            coefficients[static_cast<std::size_t>(i)].selectable = selectable;
        }
    }

    const theme_colors& theme = current_theme();
    const field_rows& rows =
        layout.mgla_fields[static_cast<std::size_t>(field_variant_now())][static_cast<std::size_t>(doc.device.mg_orientation)];
    for (int i = 0; i < count; ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        platform::shape* frame = ma_Rect[static_cast<std::size_t>(i)].get();
        if (!field || !frame)
            continue;
        const bool selected = doc.solving.mg_selected_index1 == i && doc.solving.mg_selected_index2 == 0;
        field->set_selected(selected);
        const bool selectable = field->selectable();
        field->set_editing(doc.display.mg_keyboard && selected && selectable);
        const rect box = frame_rect(rows[static_cast<std::size_t>(i)]);
        const frame_look look{frame,
                              selected ? recalculate(4, scale_axis::horizontal, true) : recalculate(2, scale_axis::horizontal, true),
                              selectable ? theme_colour(theme.btnovercolor) : theme_colour(mg_disabledrectangle),
                              theme_colour(theme.btncolor),
                              box.x,
                              box.y,
                              box.width,
                              box.height};
        // A frame drawn as it should look stays: redrawing rebuilds its path.
        frame_look& drawn = m_frame_looks[static_cast<std::size_t>(i)];
        if (!(drawn == look)) {
            frame->clear();
            frame->line_style(look.line, look.colour);
            frame->begin_fill(look.fill);
            frame->draw_rect(box.x, box.y, box.width, box.height);
            frame->end_fill();
            drawn = look;
        }

        recolour_field(*field);
    }

    // The keypad state follows the selected field's text.
    doc.reset_key_state();
    if (doc.solving.mg_selected_index1 >= 0 && doc.solving.mg_selected_index1 < count) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(doc.solving.mg_selected_index1)].get();
        doc.take_key_state_of(field ? field->text() : std::string());
    }
}

// A field that takes input shows its text in the keys' grey, any other in
// the theme's second text colour. Setting a text brings back the field's
// default colour, so every change of the text comes through here. What
// else the text takes anew comes along: one change of the text's look, laid
// out once.
void calculator_screen::recolour_field(platform::text_field& field, const platform::text_format& also)
{
    restyle(field, field_look(field, also));
}

platform::text_format calculator_screen::field_look(const platform::text_field& field,
                                                    const platform::text_format& also) const
{
    platform::text_format colour;
    const bool selectable = field.selectable();
    colour.colour = selectable ? key_text_colour : theme_colour(current_theme().textcolor2);
    if (selectable)
        colour.bold = false;
    return also.merged(colour);
}

int calculator_screen::update_field0_font(int length)
{
    const int base = layout.mgla_fields[static_cast<std::size_t>(field_variant(0, doc.solving.mg_format3))]
                                       [static_cast<std::size_t>(doc.device.mg_orientation)][0]
                                           .font;
    field_font_steps& steps = m_field_font_steps;
    const device_screen& device = doc.device;
    if (steps.width != device.mg_screen_width || steps.height != device.mg_screen_height ||
        steps.orientation != device.mg_orientation) {
        auto F = [this](int v) { return recalculate(v, scale_axis::font, false); };
        steps = {device.mg_screen_width, device.mg_screen_height, device.mg_orientation, F(2), F(4), F(6)};
    }
    const bool portrait = doc.device.mg_orientation == 0;
    if (length > 12)
        return base - steps.four;
    if (portrait && length >= 8)
        return base + steps.two;
    if (!portrait && length >= 7)
        return base - steps.two;
    return base + steps.six;
}

int calculator_screen::update_ml_num() const
{
    return doc.solving.mg_textfields_num;
}

}  // namespace quilvane
