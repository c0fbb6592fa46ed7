#pragma once
// What a user does on the calculator screen, as steps for table-driven tests:
// typing a value into a field and solving, all through taps on the view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_script.h"

namespace quilvane::testing {

struct typed {
    int field;
    std::string text;
};

// Taps field i and types `text` on the keypad, replacing what it held.
inline void type_into(screen_fixture& screen, int i, const std::string& text)
{
    const std::string name = "field_" + std::to_string(i) + "_0";
    run_steps(screen, {"tap " + name});
    ASSERT_EQ(screen.doc->solving.mg_selected_index1, i) << name << " takes no input";
    if (!field_text(screen, i).empty())
        run_steps(screen, {"key CE"});
    run_steps(screen, {"type " + text});
}

// The calculate key: 1 when it solved, -1 when it did not.
inline int press_calculate(screen_fixture& screen)
{
    run_steps(screen, {"key ="});
    return screen.doc->solving.mg_is_solved ? 1 : -1;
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

// The panel view, as a user opens it on fields too empty to solve: the
// calculate key puts the solver's message into the panel. A tap on the first
// field brings the keypad up first when it is down.
inline void open_panel(screen_fixture& screen)
{
    if (!screen.doc->display.mg_keyboard)
        run_steps(screen, {"tap field_0_0"});
    run_steps(screen, {"key ="});
    ASSERT_TRUE(results_view(screen) && results_view(screen)->on_screen()) << "the message opens the panel";
}

// Taps a control by its name or field tag through the view; false when it is
// not on view, disabled or covered.
inline bool tap(screen_fixture& screen, const std::string& name) { return tapped(*screen.stage, name); }

}  // namespace quilvane::testing
