// The change event of a value field: the solution is no longer shown, angle
// fields carry the unit mark, and the text is refitted to its length.

#include "ui/calculator/calculator_screen.h"
#include "ui/calculator/calculator_formats.h"
#include "text/utf16.h"
#include "solver/unit_mark.h"

namespace quilvane {

void calculator_screen::field_changed(platform::display_object& changed)
{
    auto* field = dynamic_cast<platform::text_field*>(&changed);
    if (!field)
        return;
    doc.solving.mg_result.clear();
    doc.solving.mg_is_solved = false;

    if (doc.hist.mg_history_count == 1) {
        doc.hist.field_changed_hook();
        update_toolbar();
    }

    const std::string& name = field->name();
    if (name == "field_3_0" || name == "field_4_0" || name == "field_5_0") {
        const std::string marked = with_unit_mark(field->text(), doc.solving.mg_format2);
        if (marked != field->text())
            field->set_text(marked);
    }

    restyle(*field, changed_look(*field, field->text()));
    shrink_to_box(*field);
}

platform::text_format calculator_screen::changed_look(const platform::text_field& field, const std::string& text)
{
    platform::text_format size;
    size.size = update_field0_font(static_cast<int>(utf16_length(text)));
    return field_look(field, size);
}

}  // namespace quilvane
