#pragma once
// A push button with six looks, a label drawn in a text format (pictogram
// faces draw their glyphs) and an emphasized flag. Hover shows the over look
// until the pointer leaves or the app sends a roll-out.

#include <string>

#include "platform/display_object.h"
#include "platform/skin.h"
#include "platform/text_format.h"

namespace platform {

enum class look {
    up,
    over,
    down,
    disabled,
    emphasized,
    focus
};

class push_button : public display_object {
public:
    push_button();

    void set_label(const std::string& label);  // kept as given: labels are commands
    const std::string& label() const;

    void set_skin(look which, const skin& face);
    void set_skins(const skin& face);  // the same face for all six looks
    const skin& skin_of(look which) const;

    void set_label_format(const text_format& format);  // enabled label
    void set_disabled_label_format(const text_format& format);  // disabled label

    void set_emphasized(bool emphasized);  // up look becomes the emphasized look
    bool emphasized() const;

    void roll_out();  // the pointer left: drop over/down looks
    look current_look() const;  // the look drawn now
};

}  // namespace platform
