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
#include "support/screen_fixture.h"

namespace quilvane::testing {

// The keypad key's field tag ("ma_btns[7]") for a label, or "" when no key has it.
inline std::string key_field(const calculator_screen& ui, const std::string& label)
{
    for (const auto& key : ui.ma_btns)
        if (key && (label == "=" ? key->name() == "=" : key->name() != "=" && key->label() == label))
            return key->field();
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
            EXPECT_NE(tapped(*screen.stage, key_field(*screen.screen, rest)), refused);
        } else if (verb == "type") {
            for (std::size_t at = 0; at < rest.size();) {
                std::size_t length = 1;
                while (at + length < rest.size() && (static_cast<unsigned char>(rest[at + length]) & 0xC0) == 0x80)
                    ++length;
                const std::string label = rest.substr(at, length);
                EXPECT_NE(tapped(*screen.stage, key_field(*screen.screen, label)), refused) << label;
                at += length;
            }
        } else if (verb == "press") {
            EXPECT_TRUE(screen.stage->press_key(rest));
        } else {
            ADD_FAILURE() << "unknown step";
        }
    }
}

inline std::string field_text(const calculator_screen& ui, int i)
{
    const auto& field = ui.ma_textFields[static_cast<std::size_t>(i)];
    return field ? field->text() : std::string();
}

// Which of the three views the screen shows, read from the screen itself.
inline std::string view_shown(const screen_fixture& screen)
{
    const calculator_screen& ui = *screen.screen;
    const bool keys = ui.ma_btns[0] && ui.ma_btns[0]->visible();
    const bool panel = ui.result_webview && ui.result_webview->on_screen();
    if (keys && !panel)
        return "keypad";
    if (panel && !keys)
        return "panel";
    if (!keys && !panel)
        return "fields";
    return "keypad and panel";
}

}  // namespace quilvane::testing
