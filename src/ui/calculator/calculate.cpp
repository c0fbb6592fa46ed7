// The calculate key's solve on the screen: the value fields go to the pure
// solver, and its outcome comes back into the coefficient table, the fields,
// the history and the results panel.

#include <utility>

#include "app/document_class.h"
#include "i18n/catalogue.h"
#include "solver/triangle_solver.h"

namespace quilvane {

void document_class::clear_results()
{
    for (int i = 0; i < update_ml_num(); ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        if (field && !field->selectable())
            field->set_text("");
    }
}

int document_class::calculate()
{
    const std::size_t mode = static_cast<std::size_t>(mg_format);
    coefficient_row& row = ma_mg_Coefficients[mode];
    auto field_at = [this](int i) { return ma_textFields[static_cast<std::size_t>(i)].get(); };

    // The previous solution's outputs go, and no field stays selected.
    mg_result.clear();
    clear_results();
    mg_selected_index1 = -1;
    update_frames(false);

    solve_request rq;
    rq.mode = mg_format;
    rq.unit = mg_format2;
    rq.recalculate = m_recalculate;
    rq.old_unit = mg_format2_old;
    rq.decimal_places = mg_DP_max;
    rq.decimal_max = mg_decimal_max;
    for (int i = 0; i < field_count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Without a built screen the table stands in for the fields.
        const platform::text_field* field = field_at(i);
        rq.fields[at] = field ? coefficient{field->text(), field->selectable()} : row[at];
    }
    rq.entries = row;
    rq.filled = mga_filledin[mode];
    rq.min_filled = mga_min_filledin[mode];
    rq.titles = field_titles(mg_language, mg_format);
    rq.incorrect_value = ma_mg_message[static_cast<std::size_t>(mg_language)][1];

    solve_outcome outcome = solve_triangle(rq);
    row = outcome.entries;

    // Angles rewritten in the new unit stay so, whatever the solve says next.
    if (!outcome.converted.empty())
        m_DP_max = mg_DP_max;
    for (const converted_angle& angle : outcome.converted) {
        platform::text_field* field = field_at(angle.field);
        if (!field)
            continue;
        field->set_text(angle.text);
        if (angle.notify)
            field->dispatch_change();
    }

    if (outcome.status != 1) {
        // The silent re-solve after a rebuild shows nothing.
        if (!m_recalculate) {
            mg_result = outcome.text;
            show_results(mg_result, 1);
        }
        return -1;
    }

    for (int i = 0; i < field_count; ++i)
        if (platform::text_field* field = field_at(i))
            field->set_text(row[static_cast<std::size_t>(i)].value);
    mg_result = std::move(outcome.text);
    m_result = mg_result;

    // The history keeps the values as the fields show them now, before the
    // unit marks go on.
    history entry;
    entry.mg_format = mg_format;
    entry.mg_format2 = mg_format2;
    entry.mg_filledin = mga_filledin[mode];
    entry.mg_LastKey = mg_LastKey;
    entry.mg_period = mg_period;
    entry.mg_result = mg_result;
    for (int i = 0; i < field_count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const platform::text_field* field = field_at(i);
        entry.ma_mg_Coefficients[at] = field ? coefficient{field->text(), field->selectable()} : row[at];
    }
    append_history(std::move(entry));

    // Each field's change handler marks the angles and refits the text, and
    // also clears the result text, so it is kept aside meanwhile.
    const std::string kept = mg_result;
    for (int i = 0; i < field_count; ++i)
        if (platform::text_field* field = field_at(i))
            field->dispatch_change();
    mg_result = kept;
    show_results(mg_result, 10);
    return 1;
}

}  // namespace quilvane
