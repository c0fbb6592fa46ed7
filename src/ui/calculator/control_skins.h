#pragma once
// Faces of the calculator screen's push buttons: flat rectangles, the
// pressed and hovered looks of some a little transparent.

#include <cstdint>

#include "platform/push_button.h"

namespace quilvane {

// Every look the same flat face.
void set_flat_skins(platform::push_button& button, std::uint32_t colour);

// Up, disabled and emphasized in `colour`; over, focus and down in the same
// colour at `pressed_alpha`.
void set_pressable_skins(platform::push_button& button, std::uint32_t colour, double pressed_alpha);

}  // namespace quilvane
