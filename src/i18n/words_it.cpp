// Italian words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Lists the Italian strings by own_word_id, checks the list during compilation and offers it to
// the program as words_it. Wording follows Italian usage and not the pattern of the ids:
// light_blue is the single word "Azzurro" beside the two-word "Blu scuro", and the law of sines is
// plural, "Teorema dei seni", where the law of cosines is singular, "Teorema del coseno".
constexpr own_word_entry entries[] = {
    {back, "Indietro"},
    {forward, "Avanti"},
    {undo, "Annulla"},
    {history, "Cronologia"},
    {email, "E-mail"},
    {clear_history, "Cancella cronologia"},
    {hide_results, "Nascondi risultati"},
    {results, "Risultati"},
    {dark_blue, "Blu scuro"},
    {light_blue, "Azzurro"},
    {green, "Verde"},
    {orange, "Arancione"},
    {red, "Rosso"},
    {purple, "Viola"},
    {grey, "Grigio"},
    {delete_character, "Cancella carattere"},
    {clear_all, "Cancella tutto"},
    {clear_entry, "Cancella campo"},
    {decimal_point, "Punto decimale"},
    {right_triangle, "Triangolo rettangolo"},
    {hypotenuse, "Ipotenusa"},
    {height, "Altezza"},
    {median, "Mediana"},
    {angle_bisector, "Bisettrice"},
    {inradius, "Raggio del cerchio inscritto"},
    {circumradius, "Raggio del cerchio circoscritto"},
    {type, "Tipo"},
    {scalene, "scaleno"},
    {isosceles, "isoscele"},
    {equilateral, "equilatero"},
    {acute, "acutangolo"},
    {right, "rettangolo"},
    {obtuse, "ottusangolo"},
    {kind_separator, ", "},
    {first_triangle, "Primo triangolo"},
    {second_triangle, "Secondo triangolo"},
    {how_it_was_solved, "Procedimento"},
    {given, "Dati"},
    {measures, "Misure"},
    {show_this_triangle, "Mostra questo triangolo"},
    {details, "Dettagli"},
    {details_two_triangles, "Dettagli: due triangoli"},
    {angle_sum, "Somma degli angoli"},
    {pythagorean_theorem, "Teorema di Pitagora"},
    {law_of_sines, "Teorema dei seni"},
    {law_of_cosines, "Teorema del coseno"},
    {area, "Area"},
    {two_triangles_fit, "Esistono due triangoli"},
    {one_triangle_fits, "Esiste un triangolo"},
    {no_triangle_fits, "Non esiste alcun triangolo"},
    {settings_not_saved, "Impossibile salvare le impostazioni."},
};
// Guards later edits to the rows: if every_word_once returns false for the table, compilation ends
// here, before words_it can be built from it.
static_assert(every_word_once(entries));

}  // namespace

// With constinit the compiler rejects this line if own_word_list cannot be initialized statically
// from the array, so a change to that type cannot quietly turn the list into something filled in
// at program start.
constinit const own_word_list words_it{entries};

}  // namespace quilvane
