// Taps on the calculator screen: on a value field, on the background, on the
// show/hide bar, and the touch ends that drop a button's hover look.

#include <cstdlib>

#include "app/document_class.h"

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

void document_class::btn_Click(platform::display_object& control)
{
    // The hover look goes first; the command of the control (its name or
    // label) is carried out by the keypad's command dispatcher.
    roll_out(control);
}

void document_class::btn_RollOut(platform::display_object& control)
{
    roll_out(control);
}

void document_class::btn_ShowHideRollOut(platform::display_object& control)
{
    roll_out(control);
}

void document_class::btn_emailRollOut(platform::display_object& control)
{
    roll_out(control);
}

void document_class::btn_emailClick()
{
    // Sending the result or the history by e-mail is the sharing step's.
}

void document_class::field_select(platform::display_object& tapped)
{
    button_show();
    auto* field = dynamic_cast<platform::text_field*>(&tapped);
    if (!field || !field->selectable())
        return;
    int row = -1;
    int column = 0;
    if (!field_position(field->name(), row, column))
        return;
    mg_selected_index1 = row;
    mg_selected_index2 = column;
    update_frames(false);
    update_buttons_view();
}

void document_class::btn_bgClick()
{
    if (mg_selected_index1 >= 0 || mg_keyboard) {
        mg_selected_index1 = -1;
        mg_ishistory = false;
        update_frames(false);
        button_hide();
    } else if (result_webview && result_webview->on_screen()) {
        mg_ishistory = false;
        show_hide();
    }
}

void document_class::btn_ClickShowHide()
{
    mg_ishistory = !mg_ishistory;
    if (mg_selected_index1 >= 0 && !mg_ishistory)
        mg_keyboard = true;
    show_hide();
}

}  // namespace quilvane
