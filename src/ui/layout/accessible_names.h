#pragma once
// Names for screen readers of the controls that show a pictogram or a sign
// rather than a word, in the language of the screen. Shared by both screens;
// keyed by the control's name or the key's label.

#include <string>
#include <string_view>

#include "i18n/catalogue.h"

namespace platform {
class stage;
}

namespace quilvane {

// The name of the control called `control` in `language` ("btn_back" ->
// "Zurück" in German); "" for a control that shows its own words. The
// settings button is named by its caption, message 3 of `message`.
std::string pictogram_name(std::string_view control, int language, const message_row& message);

// Gives every object on the stage that the table knows its name; run after a build.
void name_pictograms(platform::stage& stage, int language, const message_row& message);

// The name of the keypad key labelled `label`, by what it does ("←" ->
// "Delete character"); "" for the keys that their label names, the digits and
// the calculate key.
std::string key_name(std::string_view label, int language);

}  // namespace quilvane
