// Spanish words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Supplies the Spanish text for own_word_id values and publishes it as words_es. The six triangle
// kinds, from scalene to obtuse, are lower case and masculine to agree with "triángulo", while the
// labels start with a capital. Keep the two styles apart when editing: right is the bare adjective
// "rectángulo", right_triangle is the full title "Triángulo rectángulo".
constexpr own_word_entry entries[] = {
    {back, "Atrás"},
    {forward, "Adelante"},
    {undo, "Deshacer"},
    {history, "Historial"},
    {email, "Correo electrónico"},
    {clear_history, "Borrar historial"},
    {hide_results, "Ocultar resultados"},
    {results, "Resultados"},
    {dark_blue, "Azul oscuro"},
    {light_blue, "Azul claro"},
    {green, "Verde"},
    {orange, "Naranja"},
    {red, "Rojo"},
    {purple, "Morado"},
    {grey, "Gris"},
    {delete_character, "Borrar carácter"},
    {clear_all, "Borrar todo"},
    {clear_entry, "Borrar campo"},
    {decimal_point, "Punto decimal"},
    {right_triangle, "Triángulo rectángulo"},
    {hypotenuse, "Hipotenusa"},
    {height, "Altura"},
    {median, "Mediana"},
    {angle_bisector, "Bisectriz"},
    {inradius, "Radio de la circunferencia inscrita"},
    {circumradius, "Radio de la circunferencia circunscrita"},
    {type, "Tipo"},
    {scalene, "escaleno"},
    {isosceles, "isósceles"},
    {equilateral, "equilátero"},
    {acute, "acutángulo"},
    {right, "rectángulo"},
    {obtuse, "obtusángulo"},
    {kind_separator, ", "},
    {first_triangle, "Primer triángulo"},
    {second_triangle, "Segundo triángulo"},
    {how_it_was_solved, "Cómo se resolvió"},
    {given, "Datos"},
    {measures, "Medidas"},
    {show_this_triangle, "Mostrar este triángulo"},
    {details, "Detalles"},
    {details_two_triangles, "Detalles: dos triángulos"},
    {angle_sum, "Suma de ángulos"},
    {pythagorean_theorem, "Teorema de Pitágoras"},
    {law_of_sines, "Teorema del seno"},
    {law_of_cosines, "Teorema del coseno"},
    {area, "Área"},
    {two_triangles_fit, "Hay dos triángulos"},
    {one_triangle_fits, "Hay un triángulo"},
    {no_triangle_fits, "No hay ningún triángulo"},
    {settings_not_saved, "No se pudieron guardar los ajustes."},
};
// The check looks at the constexpr table while compiling, so a bad edit shows up as a build error
// in this language's own source file and not as a wrong or absent word on screen.
static_assert(every_word_once(entries));

}  // namespace

// Placed outside the unnamed namespace because other source files must be able to link to it;
// entries stays private, so the same name can be used for the table of another language.
constinit const own_word_list words_es{entries};

}  // namespace quilvane
