// French words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Gives the French wording for own_word_id values and exposes it through words_fr. French
// typography is part of the strings: the apostrophes in "Effacer l’historique" and "Impossible
// d’enregistrer les réglages." are the curly kind, and "Détails : deux triangles" has a space
// before the colon. Keep these when editing, since a plain apostrophe would look different on
// screen.
constexpr own_word_entry entries[] = {
    {back, "Précédent"},
    {forward, "Suivant"},
    {undo, "Annuler"},
    {history, "Historique"},
    {email, "E-mail"},
    {clear_history, "Effacer l’historique"},
    {hide_results, "Masquer les résultats"},
    {results, "Résultats"},
    {dark_blue, "Bleu foncé"},
    {light_blue, "Bleu clair"},
    {green, "Vert"},
    {orange, "Orange"},
    {red, "Rouge"},
    {purple, "Violet"},
    {grey, "Gris"},
    {delete_character, "Effacer le caractère"},
    {clear_all, "Tout effacer"},
    {clear_entry, "Effacer le champ"},
    {decimal_point, "Point décimal"},
    {right_triangle, "Triangle rectangle"},
    {hypotenuse, "Hypoténuse"},
    {height, "Hauteur"},
    {median, "Médiane"},
    {angle_bisector, "Bissectrice"},
    {inradius, "Rayon du cercle inscrit"},
    {circumradius, "Rayon du cercle circonscrit"},
    {type, "Type"},
    {scalene, "scalène"},
    {isosceles, "isocèle"},
    {equilateral, "équilatéral"},
    {acute, "acutangle"},
    {right, "rectangle"},
    {obtuse, "obtusangle"},
    {kind_separator, ", "},
    {first_triangle, "Premier triangle"},
    {second_triangle, "Second triangle"},
    {how_it_was_solved, "Résolution"},
    {given, "Données"},
    {measures, "Mesures"},
    {show_this_triangle, "Afficher ce triangle"},
    {details, "Détails"},
    {details_two_triangles, "Détails : deux triangles"},
    {angle_sum, "Somme des angles"},
    {pythagorean_theorem, "Théorème de Pythagore"},
    {law_of_sines, "Loi des sinus"},
    {law_of_cosines, "Loi des cosinus"},
    {area, "Aire"},
    {two_triangles_fit, "Deux triangles conviennent"},
    {one_triangle_fits, "Un triangle convient"},
    {no_triangle_fits, "Aucun triangle ne convient"},
    {settings_not_saved, "Impossible d’enregistrer les réglages."},
};
// Evaluated by the compiler alone, so it costs nothing at run time. It has to follow the table,
// because the function needs the complete array to examine.
static_assert(every_word_once(entries));

}  // namespace

// A const object at namespace scope is private to its source file unless an earlier declaration
// says extern, so words_fr needs such a declaration in an included header for other files to link
// to it.
constinit const own_word_list words_fr{entries};

}  // namespace quilvane
