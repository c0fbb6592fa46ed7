#pragma once
// Names for screen readers of the controls that show a pictogram rather than
// a word: a word of the catalogue in the current language where it has one,
// English otherwise. Shared by both screens; keyed by the control's name.

#include <string>
#include <string_view>

#include "i18n/catalogue.h"

namespace platform {
class stage;
}

namespace quilvane {

// The name of the control called `control` ("btn_back" -> "Back"); "" for a
// control that shows its own words.
std::string pictogram_name(std::string_view control, const message_row& message);

// Gives every object on the stage that the table knows its name; run after a build.
void name_pictograms(platform::stage& stage, const message_row& message);

}  // namespace quilvane
