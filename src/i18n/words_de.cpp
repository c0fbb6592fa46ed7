// German words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Supplies the German wording for the word ids: the rows are constants, the assertion below tests
// them as a whole, and words_de is then made from them. The kinds from scalene to obtuse are in
// lower case, as German adjectives are, while nouns such as "Höhe" keep their capital.
// kind_separator is a row like the others, and the space after its comma belongs to the text.
constexpr own_word_entry entries[] = {
    {back, "Zurück"},
    {forward, "Vorwärts"},
    {undo, "Rückgängig"},
    {history, "Verlauf"},
    {email, "E-Mail"},
    {clear_history, "Verlauf löschen"},
    {hide_results, "Ergebnisse ausblenden"},
    {results, "Ergebnisse"},
    {dark_blue, "Dunkelblau"},
    {light_blue, "Hellblau"},
    {green, "Grün"},
    {orange, "Orange"},
    {red, "Rot"},
    {purple, "Violett"},
    {grey, "Grau"},
    {delete_character, "Zeichen löschen"},
    {clear_all, "Alles löschen"},
    {clear_entry, "Feld löschen"},
    {decimal_point, "Dezimalpunkt"},
    {right_triangle, "Rechtwinkliges Dreieck"},
    {hypotenuse, "Hypotenuse"},
    {height, "Höhe"},
    {median, "Seitenhalbierende"},
    {angle_bisector, "Winkelhalbierende"},
    {inradius, "Inkreisradius"},
    {circumradius, "Umkreisradius"},
    {type, "Art"},
    {scalene, "ungleichseitig"},
    {isosceles, "gleichschenklig"},
    {equilateral, "gleichseitig"},
    {acute, "spitzwinklig"},
    {right, "rechtwinklig"},
    {obtuse, "stumpfwinklig"},
    {kind_separator, ", "},
    {first_triangle, "Erstes Dreieck"},
    {second_triangle, "Zweites Dreieck"},
    {how_it_was_solved, "Lösungsweg"},
    {given, "Gegeben"},
    {measures, "Größen"},
    {show_this_triangle, "Dieses Dreieck zeigen"},
    {details, "Details"},
    {details_two_triangles, "Details: zwei Dreiecke"},
    {angle_sum, "Winkelsumme"},
    {pythagorean_theorem, "Satz des Pythagoras"},
    {law_of_sines, "Sinussatz"},
    {law_of_cosines, "Kosinussatz"},
    {area, "Fläche"},
    {two_triangles_fit, "Zwei Dreiecke passen"},
    {one_triangle_fits, "Ein Dreieck passt"},
    {no_triangle_fits, "Kein Dreieck passt"},
    {settings_not_saved, "Die Einstellungen konnten nicht gespeichert werden."},
};
// Guards later edits of the table: whoever adds or removes a row gets the verdict of
// every_word_once at the next build, without having to run the program in German.
static_assert(every_word_once(entries));

}  // namespace

// The table has to come first, because the list is initialised from it at compile time. Both have
// static storage duration, so entries lives as long as the program and does not go away while
// words_de exists.
constinit const own_word_list words_de{entries};

}  // namespace quilvane
