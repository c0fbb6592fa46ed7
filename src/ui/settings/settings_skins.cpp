/*
 * Gives the settings screen's text and buttons their looks from a theme's colours. Each button
 * function fills in one resting skin and one pressed skin and hands them out over the button's
 * states, so hovering looks the same as pressing. Nothing is remembered here: a new theme shows
 * only when the functions are called again.
 */
#include "ui/settings/settings_skins.h"

#include "ui/layout/drawing.h"

namespace quilvane {

using platform::look;

platform::text_format settings_text_format(int size, std::uint32_t colour)
{
    return text_format_of("Helvetica", size, colour);
}

void set_text_button_skins(platform::push_button& button, const theme_colors& theme)
{
    platform::skin face;
    face.fill = platform::colour_of(theme.btncolor);
    face.line_width = 2;
    face.line_colour = platform::colour_of(theme.bgcolor);
    // Copied from the resting skin, so only the edge colour changes under a press.
    platform::skin pressed = face;
    pressed.line_colour = platform::colour_of(theme.btnovercolor);
    for (look l : {look::up, look::disabled, look::emphasized, look::focus})
        button.set_skin(l, face);
    for (look l : {look::over, look::down})
        button.set_skin(l, pressed);
}

void set_swatch_skins(platform::push_button& swatch, const theme_colors& of_theme, bool current)
{
    platform::skin face;
    face.fill = platform::colour_of(of_theme.bgcolor);
    face.line_width = 2;
    face.line_colour = current ? swatch_current_edge : swatch_other_edge;
    platform::skin pressed;
    pressed.fill = face.fill;
    pressed.fill_alpha = 0.95;
    pressed.line_width = 3;
    pressed.line_colour = swatch_current_edge;
    for (look l : {look::up, look::disabled, look::emphasized, look::focus})
        swatch.set_skin(l, face);
    for (look l : {look::over, look::down})
        swatch.set_skin(l, pressed);
}

}  // namespace quilvane
