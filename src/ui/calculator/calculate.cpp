// The calculate key's solve on the screen: the value fields go to the pure
// solver, and its outcome comes back into the coefficient table, the fields,
// the history and the results panel.

#include <optional>
#include <utility>

#include "ui/calculator/calculator_screen.h"
#include "solver/triangle_solver.h"
#include "solver/unit_mark.h"
#include "ui/calculator/solve_request_for.h"

namespace quilvane {

void calculator_screen::clear_results()
{
    for (int i = 0; i < update_ml_num(); ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        if (field && !field->selectable())
            field->set_text("");
    }
}

solve_status calculator_screen::calculate()
{
    const std::size_t mode = static_cast<std::size_t>(doc.solving.mg_format);
    coefficient_row& row = doc.solving.ma_mg_Coefficients[mode];
    auto field_at = [this](int i) { return ma_textFields[static_cast<std::size_t>(i)].get(); };

    // The previous solution's outputs go, and no field stays selected. A
    // solution writes every field anew, so the outputs are emptied on the
    // fields only when the solve fails: emptied first, each would be laid
    // out twice.
    doc.solving.mg_result.clear();
    doc.solving.mg_selected_index1 = -1;
    update_frames(false);

    coefficient_row fields;
    for (int i = 0; i < field_count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Without a built screen the table stands in for the fields.
        const platform::text_field* field = field_at(i);
        const bool output = field && !field->selectable() && i < update_ml_num();
        fields[at] = field ? coefficient{output ? std::string() : field->text(), field->selectable()} : row[at];
    }
    const solve_request rq = request_for(doc, fields);

    solve_outcome outcome = solve_triangle(rq);
    if (doc.solving.m_recalculate && outcome.status == solve_status::solved)
        take_second_if_shown(outcome);
    row = outcome.entries;

    // Angles rewritten in the new unit stay so, whatever the solve says next.
    if (!outcome.converted.empty())
        doc.precision.m_DP_max = doc.precision.mg_DP_max;
    for (const converted_angle& angle : outcome.converted) {
        platform::text_field* field = field_at(angle.field);
        if (!field)
            continue;
        field->set_text(angle.text);
        if (angle.notify)
            field->dispatch_change();
    }

    if (outcome.status != solve_status::solved) {
        // As they would have looked emptied before the solve.
        clear_results();
        update_frames(false);
        // The silent re-solve after a rebuild shows nothing.
        if (!doc.solving.m_recalculate) {
            doc.solving.mg_result = outcome.text;
            show_results(doc.solving.mg_result, result_kind::message);
        }
        return solve_status::failed;
    }

    show_solution(std::move(outcome.text));
    return solve_status::solved;
}

void calculator_screen::take_second_if_shown(solve_outcome& outcome)
{
    const bool second = std::exchange(doc.solving.m_second_shown, false);
    if (!second)
        return;
    // The solver answers with the first of the two; the details know the other.
    solve_request rq = request_for(doc, outcome.entries);
    rq.recalculate = false;
    const std::optional<solve_details> details = details_of(rq, outcome.entries);
    if (!details || !details->facts.second)
        return;
    outcome.entries = triangle_row(*details, 1);
    outcome.text = result_text_of(details->request.titles, outcome.entries);
}

void calculator_screen::show_solution(std::string result)
{
    const coefficient_row& row = doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)];
    auto field_at = [this](int i) { return ma_textFields[static_cast<std::size_t>(i)].get(); };
    // The angle fields get their unit marks at once, and every field the
    // colour and size, which their change handler below would give them
    // anyway: one layout of each text instead of three.
    for (int i = 0; i < field_count; ++i) {
        const std::string& value = row[static_cast<std::size_t>(i)].value;
        if (platform::text_field* field = field_at(i)) {
            const std::string text = i >= 3 && i <= 5 ? with_unit_mark(value, doc.solving.mg_format2) : value;
            field->set_text(text, changed_look(*field, text));
        }
    }
    doc.solving.mg_result = std::move(result);
    doc.solving.m_result = doc.solving.mg_result;

    // The history keeps the values bare, without the unit marks.
    history entry = doc.state_record(row);
    entry.mg_result = doc.solving.mg_result;
    if (doc.solving.m_recalculate)
        doc.hist.append_resolved_history(std::move(entry));
    else
        doc.hist.append_history(std::move(entry));

    // Each field's change handler marks the angles and refits the text, and
    // also clears the result text, so it is kept aside meanwhile.
    const std::string kept = doc.solving.mg_result;
    for (int i = 0; i < field_count; ++i)
        if (platform::text_field* field = field_at(i))
            field->dispatch_change();
    doc.solving.mg_result = kept;
    show_results(doc.solving.mg_result, result_kind::result);
}

}  // namespace quilvane
