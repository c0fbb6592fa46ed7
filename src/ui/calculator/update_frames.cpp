// The frames of the value fields: which fields take input, which one is
// selected, and the keypad state that follows from the selected field.

#include <cctype>

#include "app/document_class.h"
#include "ui/calculator/calculator_formats.h"
#include "ui/calculator/layout_tables.h"
#include "ui/calculator/screen_rects.h"

namespace quilvane {

void document_class::update_frames(bool recompute)
{
    int& filled = mga_filledin[static_cast<std::size_t>(mg_format)];
    if (filled < 0)
        filled = 0;
    const int count = update_ml_num();
    coefficient_row& coefficients = ma_mg_Coefficients[static_cast<std::size_t>(mg_format)];

    // Once the mode has enough values, the empty fields wait for the solver.
    if (recompute) {
        const bool below_minimum = filled < mga_min_filledin[static_cast<std::size_t>(mg_format)];
        for (int i = 0; i < count; ++i) {
            platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
            if (!field)
                continue;
            const bool selectable = (i <= 5 && below_minimum) || !field->text().empty() || mg_selected_index1 == i;
            field->set_selectable(selectable);
            coefficients[static_cast<std::size_t>(i)].selectable = selectable;
        }
    }

    const theme_colors& theme = current_theme();
    const field_rows& rows =
        mgla_fields[static_cast<std::size_t>(field_variant_now())][static_cast<std::size_t>(mg_orientation)];
    for (int i = 0; i < count; ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        platform::shape* frame = ma_Rect[static_cast<std::size_t>(i)].get();
        if (!field || !frame)
            continue;
        const bool selected = mg_selected_index1 == i && mg_selected_index2 == 0;
        const bool selectable = field->selectable();
        frame->clear();
        frame->line_style(selected ? recalculate(4, 1, true) : recalculate(2, 1, true),
                          selectable ? theme_colour(theme.btnovercolor) : theme_colour(mg_disabledrectangle));
        frame->begin_fill(theme_colour(theme.btncolor));
        const rect box = frame_rect(rows[static_cast<std::size_t>(i)]);
        frame->draw_rect(box.x, box.y, box.width, box.height);
        frame->end_fill();

        platform::text_format colour;
        colour.colour = selectable ? key_text_colour : theme_colour(theme.textcolor2);
        if (selectable)
            colour.bold = false;
        field->set_format(colour);
    }

    // The keypad state follows the selected field's text.
    mg_LastKey = 0;
    mg_period = false;
    if (mg_selected_index1 >= 0 && mg_selected_index1 < count) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(mg_selected_index1)].get();
        const std::string text = field ? field->text() : std::string();
        mg_period = text.find('.') != std::string::npos;
        std::string compact;
        for (char c : text)
            if (!std::isspace(static_cast<unsigned char>(c)))
                compact += c;
        if (!compact.empty()) {
            const char last = compact.back();
            if (last >= '0' && last <= '9')
                mg_LastKey = 1;
            else if (last == '.')
                mg_LastKey = 4;
        }
    }
}

int document_class::update_field0_font(int length)
{
    const int base = mgla_fields[static_cast<std::size_t>(field_variant(0, mg_format3))]
                                [static_cast<std::size_t>(mg_orientation)][0]
                                    .font;
    auto F = [this](int v) { return recalculate(v, 2, false); };
    const bool portrait = mg_orientation == 0;
    if (length > 12)
        return base - F(4);
    if (portrait && length >= 8)
        return base + F(2);
    if (!portrait && length >= 7)
        return base - F(2);
    return base + F(6);
}

int document_class::update_ml_num() const
{
    return mg_textfields_num;
}

}  // namespace quilvane
