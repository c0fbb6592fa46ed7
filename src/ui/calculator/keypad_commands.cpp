// The command dispatcher behind every key, toolbar button and mode button:
// the rules that hold for all commands (the length limit of a typed value,
// leaving the solved state, dropping the undo snapshot) and the editing
// commands themselves.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "ui/calculator/calculator_screen.h"
#include "solver/unit_mark.h"
#include "text/utf16.h"

namespace quilvane {

namespace {

// The toolbar's glyph labels ("3", "4", "O") are never taken for digits:
// these controls give their name instead.
constexpr std::array<std::string_view, 8> named_commands{
    "=", "btn_back", "btn_forward", "btn_undo", "btn_clearhistory", "btn_info", "btn_format_0", "btn_format_1"};

// What still works once the typed value has reached its length limit.
constexpr std::array<std::string_view, 10> past_the_limit{
    "\xE2\x86\x90", "C", "CE", "btn_info", ":", "btn_back", "btn_forward", "btn_undo", "btn_clearhistory", "="};

// The same bytes as the backspace label in the keypad table: a control without a listed name is
// recognised by comparing its label byte for byte.
constexpr std::string_view backspace = "\xE2\x86\x90";  // "←"

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& list, std::string_view command)
{
    return std::find(list.begin(), list.end(), command) != list.end();
}

// The text without its last code point; empty stays empty.
std::string without_last_character(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        // UTF-8 continuation bytes have the form 10xxxxxx, so the loop steps back over them to the
        // byte that starts the character. For "5°" (35 C2 B0) it passes B0, stops at C2 with end =
        // 1 and leaves "5".
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            break;
    }
    return text.substr(0, end);
}

}  // namespace

// The string returned here is what the rules in process_button and the handler table compare
// against. ":" is not among the listed names, so the history command can only arrive as a label.
std::string calculator_screen::command_of(const std::string& name, const std::string& label)
{
    return one_of(named_commands, name) ? name : label;
}

// Null when nothing is selected (-1), when the index lies beyond the fields of the current mode,
// or when that slot holds no field; callers have to test it.
platform::text_field* calculator_screen::selected_field() const
{
    const int i = doc.solving.mg_selected_index1;
    if (i < 0 || i >= update_ml_num())
        return nullptr;
    return ma_textFields[static_cast<std::size_t>(i)].get();
}

// Asked before the command is carried out, hence >=: "12.345678" already has 9 characters and
// refuses another digit, while backspace still passes. Unit marks are not counted. The search
// starts at index 1, so ".5" keeps the limit mg_maxChars.
bool calculator_screen::over_length_limit(const std::string& command) const
{
    const platform::text_field* field = selected_field();
    const std::string text = field ? strip_unit_marks(field->text()) : std::string();
    // A value with a period after its first digit may run two characters longer.
    const std::size_t limit = text.find('.', 1) != std::string::npos ? 9 : static_cast<std::size_t>(doc.solving.mg_maxChars);
    return utf16_length(text) >= limit && !one_of(past_the_limit, command);
}

// Static functions with one signature, so that the table can hold them as plain pointers. The
// length limit, the solved state and the undo snapshot have been dealt with before a handler runs;
// its return value tells process_button what is left to do.
struct calculator_screen::key_handlers {
    // What one command works on: the selected field, its value as the command
    // found it, and the number of filled fields of the mode.
    struct key_press {
        platform::text_field* field;
        // Without unit marks, and still the old value after the handler has changed the field,
        // which is how digit and erase notice that a field has just become filled or empty.
        const std::string& text;
        // Bound to the counter of the mode in force when the command began; after a mode switch it
        // still refers to the old mode.
        int& filled;
        const std::string& command;
    };

    // Whether the screen refreshes the keys and the toolbar after a command.
    enum class after_key {
        refresh,
        refresh_and_focus_result,  // a solve that found a solution
        done,  // the command has done everything itself
    };

    // Appends to the value without its mark; the change event puts the mark back on an angle field
    // and refits the text. The table copy follows that event, so it takes what the field finally
    // shows. Only the first character of an empty field raises the count.
    static after_key digit(calculator_screen& screen, const key_press& key)
    {
        document_class& doc = screen.doc;
        platform::text_field* field = key.field;
        const std::string& text = key.text;
        if (field) {
            field->set_text(text + key.command);
            if (text.empty()) {
                ++key.filled;
                screen.update_frames(true);
            }
            field->dispatch_change();
            screen.update_data_in();
            doc.solving.mg_LastKey = last_key::digit;
        }
        return after_key::refresh;
    }

    // On an empty field this gives ".", which already counts as filled. mg_period is set here and
    // lowered by erase when the period itself is removed.
    static after_key period(calculator_screen& screen, const key_press& key)
    {
        document_class& doc = screen.doc;
        platform::text_field* field = key.field;
        const std::string& text = key.text;
        if (field) {
            field->set_text(text + ".");
            if (text.empty()) {
                ++key.filled;
                screen.update_frames(true);
            }
            doc.solving.mg_LastKey = last_key::period;
            doc.solving.mg_period = true;
            field->dispatch_change();
        }
        return after_key::refresh;
    }

    // The key state is derived from what remains: "1.5" becomes "1." with last_key::period, and
    // the next step gives "1" with last_key::digit and mg_period off.
    static after_key erase(calculator_screen& screen, const key_press& key)
    {
        document_class& doc = screen.doc;
        platform::text_field* field = key.field;
        const std::string& text = key.text;
        if (field) {
            const std::string rest = without_last_character(text);
            if (!text.empty() && text.back() == '.')
                doc.solving.mg_period = false;
            if (rest.empty())
                doc.solving.mg_LastKey = last_key::none;
            else
                doc.solving.mg_LastKey = rest.back() == '.' ? last_key::period : last_key::digit;
            field->set_text(rest);
            field->dispatch_change();
            // Only the step from filled to empty lowers the count; backspace on an empty field
            // leaves it alone.
            if (!text.empty() && rest.empty()) {
                screen.clear_results();
                --key.filled;
                screen.update_frames(true);
            }
        }
        return after_key::refresh;
    }

    // Empties the whole mode, whether or not a field is selected. The snapshot reads the field
    // texts, so it has to come before the emptying. Passing 0 to clear_fields_text also resets the
    // key state, which a later starting field would not do.
    static after_key clear(calculator_screen& screen, const key_press& key)
    {
        document_class& doc = screen.doc;
        screen.update_data_in();
        screen.take_undo_snapshot();
        screen.clear_fields_text(0);
        screen.clear_data_in();
        doc.solving.mg_result.clear();
        key.filled = 0;
        screen.update_frames(true);
        screen.update_show_hide_button();
        return after_key::refresh;
    }

    static after_key clear_entry(calculator_screen& screen, const key_press& key)
    {
        document_class& doc = screen.doc;
        platform::text_field* field = key.field;
        const std::string& text = key.text;
        if (field) {
            doc.reset_key_state();
            screen.clear_results();
            // An empty field takes no snapshot, and process_button does not drop one for "CE", so
            // the snapshot of an earlier clearing can still be undone.
            if (!text.empty()) {
                screen.update_data_in();
                screen.take_undo_snapshot();
                field->set_text("");
                field->dispatch_change();
                --key.filled;
                screen.update_frames(true);
            }
        }
        return after_key::refresh;
    }

    // The flag is raised only after calculate() reports a solution, since a change event of a
    // value field lowers it. From then on process_button answers another "=" without calculating.
    static after_key solve(calculator_screen& screen, const key_press&)
    {
        document_class& doc = screen.doc;
        doc.solving.mg_result.clear();
        const bool solved_now = screen.calculate() == solve_status::solved;
        if (solved_now)
            doc.solving.mg_is_solved = true;
        return solved_now ? after_key::refresh_and_focus_result : after_key::refresh;
    }

    // The fields are copied to the table before btn_infoClick clears the screen. Returning done
    // keeps process_button from refreshing the buttons after that.
    static after_key settings(calculator_screen& screen, const key_press&)
    {
        document_class& doc = screen.doc;
        screen.button_show();
        screen.clear_results();
        screen.update_data_in();
        doc.record_angle_unit();
        screen.btn_infoClick();
        return after_key::done;
    }

    // The mode, history step and undo handlers can rebuild the fields, so they leave the key_press
    // unused: its field pointer may no longer belong to a field on screen.
    static after_key mode_0(calculator_screen& screen, const key_press&)
    {
        screen.switch_mode(0);
        return after_key::refresh;
    }

    static after_key mode_1(calculator_screen& screen, const key_press&)
    {
        screen.switch_mode(1);
        return after_key::refresh;
    }

    static after_key history(calculator_screen& screen, const key_press&)
    {
        // Ends here, without the refresh.
        screen.btn_historyClick();
        return after_key::done;
    }

    static after_key back(calculator_screen& screen, const key_press&)
    {
        screen.btn_backClick();
        return after_key::refresh;
    }

    static after_key forward(calculator_screen& screen, const key_press&)
    {
        screen.btn_forwardClick();
        return after_key::refresh;
    }

    static after_key undo(calculator_screen& screen, const key_press&)
    {
        screen.btn_undoClick();
        return after_key::refresh;
    }

    static after_key clear_history(calculator_screen& screen, const key_press&)
    {
        screen.btn_clearhistoryClick();
        return after_key::refresh;
    }

    // The table's size must equal its number of rows: a larger one would add entries with an empty
    // command and a null handler, which a control with an empty label would match.
    struct entry {
        std::string_view command;
        after_key (*handle)(calculator_screen&, const key_press&);
    };

    // Each command has one handler; a command without one only refreshes.
    static constexpr std::array<entry, 23> table{{
        {"0", digit},
        {"1", digit},
        {"2", digit},
        {"3", digit},
        {"4", digit},
        {"5", digit},
        {"6", digit},
        {"7", digit},
        {"8", digit},
        {"9", digit},
        {".", period},
        {backspace, erase},
        {"C", clear},
        {"CE", clear_entry},
        {"=", solve},
        {"btn_info", settings},
        {"btn_format_0", mode_0},
        {"btn_format_1", mode_1},
        {":", history},
        {"btn_back", back},
        {"btn_forward", forward},
        {"btn_undo", undo},
        {"btn_clearhistory", clear_history},
    }};
};

// The selected field's text is copied first, because leaving the solution can change the fields. A
// key refused by the length limit returns before any state changes, so the solution and the undo
// snapshot survive it.
void calculator_screen::process_button(const std::string& name, const std::string& label)
{
    platform::text_field* field = selected_field();
    const std::string text = field ? strip_unit_marks(field->text()) : std::string();
    const std::string command = command_of(name, label);

    if (over_length_limit(command))
        return;

    if (doc.solving.mg_is_solved && command == "=") {
        button_hide();
        return;
    }
    // Which solution is on view has to be noted before the block below clears the result.
    if (command == "btn_info") {
        const std::optional<solve_details> shown = shown_details();
        doc.solving.m_second_shown = shown && shown->shown == 1;
    }
    // Any other command leaves the solution: its computed values go first.
    if (doc.solving.mg_is_solved && command != ":") {
        doc.reset_key_state();
        doc.solving.mg_result.clear();
        clear_results();
        update_show_hide_button();
    }
    if (command != "=" && command != ":" && command != "btn_info")
        doc.solving.mg_is_solved = false;
    // Undo needs the snapshot, the two clearing commands manage it themselves, and ":" only opens
    // or closes the list. After any other command the cleared values can no longer be brought
    // back.
    if (command != "btn_undo" && command != "C" && command != "CE" && command != ":")
        doc.hist.drop_undo_snapshot();

    int& filled = doc.solving.mga_filledin[static_cast<std::size_t>(doc.solving.mg_format)];
    using after_key = key_handlers::after_key;
    after_key after = after_key::refresh;
    const auto& table = key_handlers::table;
    const auto handler = std::find_if(table.begin(), table.end(), [&](const key_handlers::entry& e) { return e.command == command; });
    if (handler != table.end())
        after = handler->handle(*this, key_handlers::key_press{field, text, filled, command});
    if (after == after_key::done)
        return;

    // Runs after the handler, so that the buttons reflect the state it left; the focus on the
    // first result comes last.
    update_buttons_view();
    update_toolbar();
    if (after == after_key::refresh_and_focus_result)
        focus_first_result();
}

// Choosing the current mode again still closes the keypad or the history list and drops the
// selection, but leaves the values alone.
void calculator_screen::switch_mode(int mode)
{
    if (doc.display.mg_keyboard) {
        button_hide();
    } else if (doc.display.mg_ishistory) {
        doc.display.mg_ishistory = false;
        show_hide();
    }
    doc.solving.mg_selected_index1 = -1;
    if (mode != doc.solving.mg_format) {
        doc.solving.mg_result.clear();
        // The mode's row keeps what its fields show, computed values included.
        update_data_in();
        clear_results();
        clear_fields(false);
        // The calls around this line find their row and field count through mg_format. Going from
        // 0 to 1, the values are saved to row 0 and the old fields removed before the change; the
        // new fields are then built and filled from row 1.
        doc.solving.mg_format = mode;
        update_fields(true);
        update_data_out();
    }
    update_frames(false);
}

// The screen is cleared before on_settings is called; if no handler is set, it stays cleared.
void calculator_screen::btn_infoClick()
{
    doc.display.mg_about = false;
    layout.resize_elements2();
    clear_screen(true);
    if (on_settings)
        on_settings();
}

}  // namespace quilvane
