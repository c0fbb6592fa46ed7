#pragma once
// Looks of the settings screen: its text format, the text buttons and the
// colour swatches.

#include <cstdint>

#include "platform/push_button.h"
#include "platform/text_format.h"
#include "results/palette.h"

namespace quilvane {

// Edges of the swatches: the current theme's, a pressed one's, and the others'.
constexpr std::uint32_t swatch_current_edge = 0xff6fcd;
constexpr std::uint32_t swatch_other_edge = 0xb7b7b7;

// "Helvetica" at `size`, centred, not bold.
platform::text_format settings_text_format(int size, std::uint32_t colour);

// Up, disabled, emphasized and focus: filled with the button colour, a
// 2-pixel edge in the main colour; over and down: the edge in the hover colour.
void set_text_button_skins(platform::push_button& button, const theme_colors& theme);

// Filled with the theme's main colour; a 2-pixel pink edge on the current
// theme's swatch, grey on the others; pressed: 0.95 opaque, a 3-pixel pink edge.
void set_swatch_skins(platform::push_button& swatch, const theme_colors& of_theme, bool current);

}  // namespace quilvane
