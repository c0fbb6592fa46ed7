/*
 * Turns one colour into the faces of a push button, either one face for every look or a plain and
 * a pressed one.
 */
#include "ui/calculator/control_skins.h"

namespace quilvane {

void set_flat_skins(platform::push_button& button, std::uint32_t colour)
{
    platform::skin face;
    face.fill = colour;
    button.set_skins(face);
}

void set_pressable_skins(platform::push_button& button, std::uint32_t colour, double pressed_alpha)
{
    using platform::look;
    platform::skin face;
    face.fill = colour;
    // Copied after the fill is set, so the two faces differ in alpha alone.
    platform::skin pressed = face;
    pressed.fill_alpha = pressed_alpha;
    for (look l : {look::up, look::disabled, look::emphasized})
        button.set_skin(l, face);
    for (look l : {look::over, look::focus, look::down})
        button.set_skin(l, pressed);
}

}  // namespace quilvane
