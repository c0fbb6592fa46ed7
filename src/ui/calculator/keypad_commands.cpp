// The command dispatcher behind every key, toolbar button and mode button:
// the rules that hold for all commands (the length limit of a typed value,
// leaving the solved state, dropping the undo snapshot) and the editing
// commands themselves.

#include <algorithm>
#include <array>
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

constexpr std::string_view backspace = "\xE2\x86\x90";  // "←"

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& list, std::string_view command)
{
    return std::find(list.begin(), list.end(), command) != list.end();
}

bool is_digit_command(const std::string& command)
{
    return command.size() == 1 && command[0] >= '0' && command[0] <= '9';
}

// The text without its last code point; empty stays empty.
std::string without_last_character(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            break;
    }
    return text.substr(0, end);
}

}  // namespace

std::string calculator_screen::command_of(const std::string& name, const std::string& label)
{
    return one_of(named_commands, name) ? name : label;
}

platform::text_field* calculator_screen::selected_field() const
{
    const int i = doc.mg_selected_index1;
    if (i < 0 || i >= update_ml_num())
        return nullptr;
    return ma_textFields[static_cast<std::size_t>(i)].get();
}

bool calculator_screen::over_length_limit(const std::string& command) const
{
    const platform::text_field* field = selected_field();
    const std::string text = field ? strip_unit_marks(field->text()) : std::string();
    // A value with a period after its first digit may run two characters longer.
    const std::size_t limit = text.find('.', 1) != std::string::npos ? 9 : static_cast<std::size_t>(doc.mg_maxChars);
    return utf16_length(text) >= limit && !one_of(past_the_limit, command);
}

void calculator_screen::process_button(const std::string& name, const std::string& label)
{
    platform::text_field* field = selected_field();
    const std::string text = field ? strip_unit_marks(field->text()) : std::string();
    const std::string command = command_of(name, label);
    bool solved_now = false;

    if (over_length_limit(command))
        return;

    if (doc.mg_is_solved && command == "=") {
        button_hide();
        return;
    }
    // Any other command leaves the solution: its computed values go first.
    if (doc.mg_is_solved && command != ":") {
        doc.mg_LastKey = last_key::none;
        doc.mg_period = false;
        doc.mg_result.clear();
        clear_results();
        update_show_hide_button();
    }
    if (command != "=" && command != ":" && command != "btn_info")
        doc.mg_is_solved = false;
    if (command != "btn_undo" && command != "C" && command != "CE" && command != ":")
        doc.drop_undo_snapshot();

    int& filled = doc.mga_filledin[static_cast<std::size_t>(doc.mg_format)];
    if (is_digit_command(command)) {
        if (field) {
            field->set_text(text + command);
            if (text.empty()) {
                ++filled;
                update_frames(true);
            }
            field->dispatch_change();
            update_data_in();
            doc.mg_LastKey = last_key::digit;
        }
    } else if (command == ".") {
        if (field) {
            field->set_text(text + ".");
            if (text.empty()) {
                ++filled;
                update_frames(true);
            }
            doc.mg_LastKey = last_key::period;
            doc.mg_period = true;
            field->dispatch_change();
        }
    } else if (command == backspace) {
        if (field) {
            const std::string rest = without_last_character(text);
            if (!text.empty() && text.back() == '.')
                doc.mg_period = false;
            if (rest.empty())
                doc.mg_LastKey = last_key::none;
            else
                doc.mg_LastKey = rest.back() == '.' ? last_key::period : last_key::digit;
            field->set_text(rest);
            field->dispatch_change();
            if (!text.empty() && rest.empty()) {
                clear_results();
                --filled;
                update_frames(true);
            }
        }
    } else if (command == "C") {
        update_data_in();
        take_undo_snapshot();
        clear_fields_text(0);
        clear_data_in();
        doc.mg_result.clear();
        filled = 0;
        update_frames(true);
        update_show_hide_button();
    } else if (command == "CE") {
        if (field) {
            doc.mg_LastKey = last_key::none;
            doc.mg_period = false;
            clear_results();
            if (!text.empty()) {
                update_data_in();
                take_undo_snapshot();
                field->set_text("");
                field->dispatch_change();
                --filled;
                update_frames(true);
            }
        }
    } else if (command == "=") {
        doc.mg_result.clear();
        solved_now = calculate() == solve_status::solved;
        if (solved_now)
            doc.mg_is_solved = true;
    } else if (command == "btn_info") {
        button_show();
        clear_results();
        update_data_in();
        doc.mg_format2_old = doc.mg_format2;
        btn_infoClick();
        return;
    } else if (command == "btn_format_0" || command == "btn_format_1") {
        switch_mode(command == "btn_format_0" ? 0 : 1);
    } else if (command == ":") {
        // Ends here, without the refresh below.
        btn_historyClick();
        return;
    } else if (command == "btn_back") {
        btn_backClick();
    } else if (command == "btn_forward") {
        btn_forwardClick();
    } else if (command == "btn_undo") {
        btn_undoClick();
    } else if (command == "btn_clearhistory") {
        btn_clearhistoryClick();
    }

    update_buttons_view();
    update_toolbar();
    if (solved_now)
        focus_first_result();
}

void calculator_screen::switch_mode(int mode)
{
    if (doc.mg_keyboard) {
        button_hide();
    } else if (doc.mg_ishistory) {
        doc.mg_ishistory = false;
        show_hide();
    }
    doc.mg_selected_index1 = -1;
    if (mode != doc.mg_format) {
        doc.mg_result.clear();
        // The mode's row keeps what its fields show, computed values included.
        update_data_in();
        clear_results();
        clear_fields(false);
        doc.mg_format = mode;
        update_fields(true);
        update_data_out();
    }
    update_frames(false);
}

void calculator_screen::btn_infoClick()
{
    doc.mg_about = false;
    layout.resize_elements2();
    clear_screen(true);
    if (on_settings)
        on_settings();
}

}  // namespace quilvane
