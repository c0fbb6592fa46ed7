// Taps on the calculator screen: on a value field, on the background, on the
// show/hide bar, and the touch ends that drop a button's hover look. A
// button's tap becomes a command for process_button.

#include <cstdlib>

#include "ui/calculator/calculator_screen.h"

namespace quilvane {

namespace {

void roll_out(platform::display_object& control)
{
    if (auto* button = dynamic_cast<platform::push_button*>(&control))
        button->roll_out();
}

// "field_" + row + "_" + column -> row and column; false for any other name.
bool field_position(const std::string& name, int& row, int& column)
{
    const std::string prefix = "field_";
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::size_t sep = name.find('_', prefix.size());
    if (sep == std::string::npos || sep == prefix.size() || sep + 1 >= name.size())
        return false;
    row = std::atoi(name.substr(prefix.size(), sep - prefix.size()).c_str());
    column = std::atoi(name.substr(sep + 1).c_str());
    return true;
}

}  // namespace

void calculator_screen::btn_Click(platform::display_object& control)
{
    // The hover look goes first.
    roll_out(control);
    const auto* button = dynamic_cast<const platform::push_button*>(&control);
    process_button(control.name(), button ? button->label() : std::string());
}

void calculator_screen::btn_RollOut(platform::display_object& control)
{
    roll_out(control);
}

void calculator_screen::btn_ShowHideRollOut(platform::display_object& control)
{
    roll_out(control);
}

void calculator_screen::btn_emailRollOut(platform::display_object& control)
{
    roll_out(control);
}

void calculator_screen::field_select(platform::display_object& tapped)
{
    button_show();
    auto* field = dynamic_cast<platform::text_field*>(&tapped);
    if (!field || !field->selectable())
        return;
    int row = -1;
    int column = 0;
    if (!field_position(field->name(), row, column))
        return;
    doc.solving.mg_selected_index1 = row;
    doc.solving.mg_selected_index2 = column;
    update_frames(false);
    update_buttons_view();
}

void calculator_screen::btn_bgClick()
{
    if (doc.solving.mg_selected_index1 >= 0 || doc.display.mg_keyboard) {
        doc.solving.mg_selected_index1 = -1;
        doc.display.mg_ishistory = false;
        update_frames(false);
        button_hide();
    } else if (result_webview && result_webview->on_screen()) {
        doc.display.mg_ishistory = false;
        show_hide();
    }
}

void calculator_screen::btn_ClickShowHide()
{
    doc.display.mg_ishistory = !doc.display.mg_ishistory;
    if (doc.solving.mg_selected_index1 >= 0 && !doc.display.mg_ishistory)
        doc.display.mg_keyboard = true;
    show_hide();
}

}  // namespace quilvane
