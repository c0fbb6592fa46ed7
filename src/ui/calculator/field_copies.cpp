// Copies between the value fields and the coefficient table of the current
// mode, and the emptying of field texts.

#include <algorithm>
#include <cmath>

#include "ui/calculator/calculator_screen.h"
#include "math/ecma_number.h"

namespace quilvane {

void calculator_screen::update_data_in()
{
    if (doc.device.mg_current_screen != 0)
        return;
    coefficient_row& row = doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)];
    for (int i = 0; i < update_ml_num(); ++i) {
        const platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        if (!field)
            continue;
        row[static_cast<std::size_t>(i)].value = field->text();
        row[static_cast<std::size_t>(i)].selectable = field->selectable();
    }
}

void calculator_screen::update_data_out()
{
    if (doc.device.mg_current_screen != 0)
        return;
    coefficient_row& row = doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)];
    for (int i = 0; i < update_ml_num(); ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        if (!field)
            continue;
        coefficient& entry = row[static_cast<std::size_t>(i)];
        // A value with a unit mark is no number: the field keeps what it shows.
        if (std::isnan(to_number(entry.value)))
            entry.value.clear();
        else
            field->set_text(entry.value);
        field->set_selectable(entry.selectable);
    }
}

void calculator_screen::clear_data_in()
{
    for (coefficient& entry : doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)])
        entry = coefficient{"", true};
}

void calculator_screen::clear_fields_text(int first)
{
    for (int i = std::max(first, 0); i < update_ml_num(); ++i)
        if (platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get())
            field->set_text("");
    if (first == 0)
        doc.reset_key_state();
}

}  // namespace quilvane
