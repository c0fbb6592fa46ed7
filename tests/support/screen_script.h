#pragma once
// A user's steps on the real screen, one a line, as the session tool takes
// them: "tap NAME" (a control by its name or field tag, through the view at a
// point nothing covers), "key LABEL" (the keypad key of that label, "=" the
// calculate key), "type TEXT" (key for each character), "press KEY" (a desktop
// key press through Qt). A step written "!tap ..." or "!key ..." must be
// refused: the control is not on the screen, hidden, disabled or covered.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/push_button.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "platform/web_view.h"
#include "support/screen_fixture.h"

namespace quilvane::testing {

// A display object of the screen, found on the stage by its field tag
// ("ma_textFields[2]", "ma_btns[7]", "btn_info"); nullptr when it is not on it.
template <class T = platform::display_object>
T* on_stage(const platform::stage& stage, const std::string& field)
{
    return dynamic_cast<T*>(stage.find_field(field));
}

// The objects of a field array on the stage ("ma_Titles[0]" to
// "ma_Titles[count - 1]"); nullptr for one that is not on it.
template <class T>
std::vector<T*> array_on_stage(const platform::stage& stage, const std::string& array, int count)
{
    std::vector<T*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(on_stage<T>(stage, array + "[" + std::to_string(i) + "]"));
    return objects;
}

inline platform::text_field* value_field(const screen_fixture& screen, int i)
{
    return on_stage<platform::text_field>(*screen.stage, "ma_textFields[" + std::to_string(i) + "]");
}

inline platform::push_button* keypad_key(const screen_fixture& screen, int cell)
{
    return on_stage<platform::push_button>(*screen.stage, "ma_btns[" + std::to_string(cell) + "]");
}

// The keypad key's field tag ("ma_btns[7]") for a label, or "" when no key has it.
inline std::string key_field(const platform::stage& stage, const std::string& label)
{
    for (const platform::display_object* o : stage.listing()) {
        const auto* key = dynamic_cast<const platform::push_button*>(o);
        if (key && o->field().starts_with("ma_btns[") && (label == "=" ? key->name() == "=" : key->name() != "=" && key->label() == label))
            return o->field();
    }
    return "";
}

inline bool tapped(platform::stage& stage, const std::string& id)
{
    return !id.empty() && stage.tap_element(id) == platform::stage::tap_outcome::tapped;
}

// Runs the steps; a step that does not go as written fails the test.
inline void run_steps(screen_fixture& screen, const std::vector<std::string>& steps)
{
    for (const std::string& line : steps) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::string rest;
        std::getline(words >> std::ws, rest);
        const bool refused = !verb.empty() && verb[0] == '!';
        if (refused)
            verb.erase(0, 1);
        SCOPED_TRACE(line);
        if (verb == "tap") {
            EXPECT_NE(tapped(*screen.stage, rest), refused);
        } else if (verb == "key") {
            EXPECT_NE(tapped(*screen.stage, key_field(*screen.stage, rest)), refused);
        } else if (verb == "type") {
            for (std::size_t at = 0; at < rest.size();) {
                std::size_t length = 1;
                while (at + length < rest.size() && (static_cast<unsigned char>(rest[at + length]) & 0xC0) == 0x80)
                    ++length;
                const std::string label = rest.substr(at, length);
                EXPECT_NE(tapped(*screen.stage, key_field(*screen.stage, label)), refused) << label;
                at += length;
            }
        } else if (verb == "press") {
            EXPECT_TRUE(screen.stage->press_key(rest));
        } else {
            ADD_FAILURE() << "unknown step";
        }
    }
}

inline std::string field_text(const screen_fixture& screen, int i)
{
    const platform::text_field* field = value_field(screen, i);
    return field ? field->text() : std::string();
}

// The results panel's web view while it is on the stage, else nullptr.
inline platform::web_view* results_view(const screen_fixture& screen)
{
    return screen.stage->find_web_view("result_webview");
}

// Where the results panel stands while it is on the screen; an empty
// rectangle when it is not.
inline platform::rect panel_box(const screen_fixture& screen)
{
    const platform::web_view* panel = results_view(screen);
    return panel && panel->on_screen() ? panel->viewport() : platform::rect{};
}

// The text the results panel shows, "" when it is not on the screen.
inline std::string results_text(const screen_fixture& screen)
{
    const platform::web_view* panel = results_view(screen);
    return panel ? panel->text() : std::string();
}

// Which of the three views the screen shows, read from the screen itself.
inline std::string view_shown(const screen_fixture& screen)
{
    const platform::push_button* first_key = keypad_key(screen, 0);
    const bool keys = first_key && first_key->visible();
    const bool panel = screen.screen->results_panel().on_screen;
    if (keys && !panel)
        return "keypad";
    if (panel && !keys)
        return "panel";
    if (!keys && !panel)
        return "fields";
    return "keypad and panel";
}

}  // namespace quilvane::testing
