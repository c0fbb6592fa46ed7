// The history and undo commands of the toolbar and the bottom bar: the list
// of all results in the panel, stepping back and forward through the entries
// (each shown in its own mode and angle unit), clearing the history, and
// undoing the last clearing of the fields.

#include "ui/calculator/calculator_screen.h"

namespace quilvane {

void calculator_screen::btn_historyClick()
{
    if (doc.display.mg_ishistory) {
        doc.display.mg_ishistory = false;
        button_show();
        return;
    }
    // The keypad first: showing it closes the panel and clears the list flag,
    // which must be set after it. Loading the list keeps the selection.
    button_show();
    doc.display.mg_ishistory = true;
    show_results(doc.hist.mg_history, result_kind::history_list);
}

void calculator_screen::btn_backClick() { browse_history(false); }

void calculator_screen::btn_forwardClick() { browse_history(true); }

void calculator_screen::browse_history(bool forward)
{
    doc.solving.mg_selected_index1 = -1;
    doc.display.mg_ishistory = false;
    doc.display.mg_keyboard = false;
    show_hide();
    if (forward)
        doc.hist.history_forward();
    else
        doc.hist.history_back();
    if (doc.hist.entry_at_position()) {
        // The entry's result stays current, so the e-mail button beside its
        // fields sends the solve that is on view.
        show_instance();
        return;
    }
    doc.solving.mg_result.clear();
    select_frame();
}

void calculator_screen::show_instance()
{
    const history* at = doc.hist.entry_at_position();
    if (!at)
        return;
    // A copy: the entry may be the record the fields were built from.
    const history entry = entry_for_display(*at);
    // The old mode's fields go before the mode changes.
    clear_fields(false);

    doc.solving.mg_result = entry.mg_result;
    doc.take_record(entry);

    update_fields(true);
    select_frame();
}

void calculator_screen::btn_clearhistoryClick()
{
    doc.hist.clear_history();
    button_show();
    doc.display.mg_ishistory = false;
}

history calculator_screen::fields_record() const
{
    const std::size_t mode = static_cast<std::size_t>(doc.solving.mg_format);
    coefficient_row values = doc.solving.ma_mg_Coefficients[mode];
    for (int i = 0; i < update_ml_num() && i < field_count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Without a built screen the table stands in for the fields.
        if (const platform::text_field* field = ma_textFields[at].get())
            values[at] = coefficient{field->text(), field->selectable()};
    }
    return doc.state_record(std::move(values));
}

void calculator_screen::take_undo_snapshot()
{
    history snapshot = fields_record();
    // A key state of -1 would read as "nothing saved".
    if (snapshot.mg_LastKey == last_key::unsaved)
        snapshot.mg_LastKey = last_key::none;
    doc.hist.take_undo_snapshot(std::move(snapshot));
}

void calculator_screen::btn_undoClick()
{
    if (!doc.hist.has_undo_snapshot())
        return;
    button_show();
    const history snapshot = doc.hist.mg_undo;
    const bool same_mode = snapshot.mg_format == doc.solving.mg_format;
    if (!same_mode)
        clear_fields(false);
    doc.take_record(snapshot);
    if (same_mode) {
        for (int i = 0; i < update_ml_num() && i < field_count; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            if (platform::text_field* field = ma_textFields[at].get()) {
                field->set_text(snapshot.ma_mg_Coefficients[at].value);
                field->set_selectable(snapshot.ma_mg_Coefficients[at].selectable);
            }
        }
    } else {
        update_fields(true);
    }
    doc.hist.drop_undo_snapshot();
    doc.solving.mg_result.clear();
    // The frames show the restored flags, and the key state follows the
    // selected field's restored text: a period that comes back disables the
    // period key again.
    update_frames(false);
    show_hide_email();
}

}  // namespace quilvane
