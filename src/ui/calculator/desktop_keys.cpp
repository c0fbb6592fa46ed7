// The desktop keyboard on the calculator screen: a key acts as the on-screen
// key of the same meaning, and only while that key is on the screen and
// enabled. While keypad typing is in progress (the keypad view is up) Tab
// and Shift+Tab step through the value fields that take input, and Enter is
// the calculate key. Otherwise, or when no field takes input, Tab is left to
// the stage, which moves the focus through every control; Enter and Space,
// which no key stands for then, press the focused control.

#include <vector>

#include "ui/calculator/calculator_screen.h"
#include "platform/stage.h"

namespace quilvane {

namespace {

// The label of the keypad key a desktop key stands for; "" for none.
std::string key_label_of(const platform::key_press& k)
{
    using key = platform::key_press::key;
    switch (k.code) {
    case key::character:
        if (k.text.size() == 1 && k.text[0] >= '0' && k.text[0] <= '9')
            return k.text;
        // The decimal comma of many locales is the period key too.
        if (k.text == "." || k.text == ",")
            return ".";
        return "";
    case key::backspace: return "\xE2\x86\x90";  // "←"
    case key::del: return "CE";
    case key::escape: return "C";
    case key::enter: return "=";
    default: return "";
    }
}

}  // namespace

bool calculator_screen::key_pressed(const platform::key_press& k)
{
    using key = platform::key_press::key;
    if (doc.device.mg_current_screen != 0 || !layout.stage() || k.control || k.alt || k.meta)
        return false;
    if (k.code == key::tab || k.code == key::backtab)
        return typing_in_progress() && tab_to_field(k.code == key::tab);
    const std::string label = key_label_of(k);
    if (label.empty())
        return false;
    platform::push_button* button = keypad_key(label);
    if (!button || !layout.stage()->contains(*button) || !button->visible() || !button->enabled())
        return false;
    btn_Click(*button);
    return true;
}

platform::push_button* calculator_screen::keypad_key(const std::string& label) const
{
    for (const auto& button : ma_btns) {
        if (!button)
            continue;
        // The calculate key is known by its name: its label is a word of the language.
        if (label == "=" ? button->name() == "=" : button->name() != "=" && button->label() == label)
            return button.get();
    }
    return nullptr;
}

bool calculator_screen::tab_to_field(bool forward)
{
    platform::stage& stage = *layout.stage();
    std::vector<platform::text_field*> fields;
    for (int i = 0; i < update_ml_num(); ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        if (field && stage.contains(*field) && field->visible() && field->selectable())
            fields.push_back(field);
    }
    if (fields.empty())
        return false;
    // From the selected field to the next or previous one, round the end;
    // without a selection Tab starts at the first field and Shift+Tab at the last.
    const platform::text_field* current = selected_field();
    std::size_t at = forward ? 0 : fields.size() - 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] != current)
            continue;
        at = forward ? (i + 1) % fields.size() : (i + fields.size() - 1) % fields.size();
        break;
    }
    field_select(*fields[at]);
    // The focus ring goes with the selection, so that the two never part.
    stage.set_focus(fields[at]);
    return true;
}

void calculator_screen::focus_first_result()
{
    platform::stage* stage = layout.stage();
    if (!stage)
        return;
    for (int i = 0; i < update_ml_num(); ++i) {
        platform::text_field* field = ma_textFields[static_cast<std::size_t>(i)].get();
        if (field && stage->contains(*field) && field->visible() && !field->selectable() && !field->text().empty()) {
            stage->set_focus(field);
            return;
        }
    }
}

bool calculator_screen::typing_in_progress() const
{
    return doc.display.mg_keyboard;
}

}  // namespace quilvane
