#pragma once
// What a user does on the calculator screen, as steps for table-driven tests:
// typing a value into a field and solving.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace quilvane::testing {

struct typed {
    int field;
    std::string text;
};

// Types `text` into field i as the keypad does: a tap selects the field, the
// first character of an empty field counts it as filled and recomputes the
// frames, the field's change event runs and the table takes the fields.
inline void type_into(screen_fixture& screen, int i, const std::string& text)
{
    document_class& doc = *screen.doc;
    calculator_screen& ui = *screen.screen;
    ASSERT_TRUE(screen.stage->tap("field_" + std::to_string(i) + "_0"));
    ASSERT_EQ(doc.mg_selected_index1, i) << "field " << i << " takes no input";
    platform::text_field& field = *ui.ma_textFields[static_cast<std::size_t>(i)];
    const bool was_empty = field.text().empty();
    field.set_text(text);
    if (was_empty) {
        ++doc.mga_filledin[static_cast<std::size_t>(doc.mg_format)];
        ui.update_frames(true);
    }
    field.dispatch_change();
    doc.update_data_in();
}

// The calculate key: 1 when it solved.
inline int press_calculate(screen_fixture& screen)
{
    calculator_screen& ui = *screen.screen;
    ui.doc.mg_result.clear();
    const int status = ui.calculate();
    if (status == 1)
        ui.doc.mg_is_solved = true;
    ui.update_buttons_view();
    ui.update_toolbar();
    return status;
}

// Types the values and solves; false when the solve failed.
inline bool solve(screen_fixture& screen, const std::vector<typed>& values)
{
    for (const typed& t : values) {
        type_into(screen, t.field, t.text);
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    return press_calculate(screen) == 1;
}

// Taps a control by name; false when none of that name is on view.
inline bool tap(screen_fixture& screen, const std::string& name) { return screen.stage->tap(name); }

}  // namespace quilvane::testing
