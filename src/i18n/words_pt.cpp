// Portuguese words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Keeps the Portuguese strings by own_word_id and publishes them as words_pt. The vocabulary is
// that of Portugal: "guardar" and "definições" in the message about settings, "Apagar carácter"
// for deleting a character and "Cinzento" for grey. New rows should follow the same usage, as
// Brazilian forms such as "salvar" or "cinza" would mix two varieties on one screen.
constexpr own_word_entry entries[] = {
    {back, "Retroceder"},
    {forward, "Avançar"},
    {undo, "Anular"},
    {history, "Histórico"},
    {email, "E-mail"},
    {clear_history, "Limpar histórico"},
    {hide_results, "Ocultar resultados"},
    {results, "Resultados"},
    {dark_blue, "Azul-escuro"},
    {light_blue, "Azul-claro"},
    {green, "Verde"},
    {orange, "Laranja"},
    {red, "Vermelho"},
    {purple, "Roxo"},
    {grey, "Cinzento"},
    {delete_character, "Apagar carácter"},
    {clear_all, "Limpar tudo"},
    {clear_entry, "Limpar campo"},
    {decimal_point, "Ponto decimal"},
    {right_triangle, "Triângulo retângulo"},
    {hypotenuse, "Hipotenusa"},
    {height, "Altura"},
    {median, "Mediana"},
    {angle_bisector, "Bissetriz"},
    {inradius, "Raio da circunferência inscrita"},
    {circumradius, "Raio da circunferência circunscrita"},
    {type, "Tipo"},
    {scalene, "escaleno"},
    {isosceles, "isósceles"},
    {equilateral, "equilátero"},
    {acute, "acutângulo"},
    {right, "retângulo"},
    {obtuse, "obtusângulo"},
    {kind_separator, ", "},
    {first_triangle, "Primeiro triângulo"},
    {second_triangle, "Segundo triângulo"},
    {how_it_was_solved, "Como foi resolvido"},
    {given, "Dados"},
    {measures, "Medidas"},
    {show_this_triangle, "Mostrar este triângulo"},
    {details, "Detalhes"},
    {details_two_triangles, "Detalhes: dois triângulos"},
    {angle_sum, "Soma dos ângulos"},
    {pythagorean_theorem, "Teorema de Pitágoras"},
    {law_of_sines, "Lei dos senos"},
    {law_of_cosines, "Lei dos cossenos"},
    {area, "Área"},
    {two_triangles_fit, "Há dois triângulos"},
    {one_triangle_fits, "Há um triângulo"},
    {no_triangle_fits, "Não há nenhum triângulo"},
    {settings_not_saved, "Não foi possível guardar as definições."},
};
// Has no effect on the finished program; its whole use is to refuse a build whose table does not
// pass, which matters most when rows are added by hand.
static_assert(every_word_once(entries));

}  // namespace

// constinit concerns how the object is initialized and does not make it read-only, so const is
// written as well to keep the words from being changed at run time.
constinit const own_word_list words_pt{entries};

}  // namespace quilvane
