#pragma once
// A key pressed on the window, in the app's terms: which key, the text it
// types and the modifiers held.

#include <string>

namespace platform {

struct key_press {
    enum class key {
        character,  // a key that types `text`
        backspace,
        del,  // Delete
        escape,
        enter,  // Return or Enter
        tab,
        backtab,  // Shift+Tab
        other,
    };
    key code = key::other;
    std::string text;  // UTF-8; set for `character` only
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool meta = false;
};

}  // namespace platform
