// Swedish words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Sets out the Swedish text by own_word_id and supplies it as words_sv. Grammar is fixed inside
// the strings: first_triangle and second_triangle use the definite form, "Första triangeln", while
// the counting messages use the indefinite "En triangel passar". A noun therefore cannot be
// swapped between rows without changing its ending.
constexpr own_word_entry entries[] = {
    {back, "Bakåt"},
    {forward, "Framåt"},
    {undo, "Ångra"},
    {history, "Historik"},
    {email, "E-post"},
    {clear_history, "Rensa historik"},
    {hide_results, "Dölj resultat"},
    {results, "Resultat"},
    {dark_blue, "Mörkblå"},
    {light_blue, "Ljusblå"},
    {green, "Grön"},
    {orange, "Orange"},
    {red, "Röd"},
    {purple, "Lila"},
    {grey, "Grå"},
    {delete_character, "Radera tecken"},
    {clear_all, "Rensa allt"},
    {clear_entry, "Rensa fält"},
    {decimal_point, "Decimalpunkt"},
    {right_triangle, "Rätvinklig triangel"},
    {hypotenuse, "Hypotenusa"},
    {height, "Höjd"},
    {median, "Median"},
    {angle_bisector, "Bisektris"},
    {inradius, "Inskrivna cirkelns radie"},
    {circumradius, "Omskrivna cirkelns radie"},
    {type, "Typ"},
    {scalene, "oliksidig"},
    {isosceles, "likbent"},
    {equilateral, "liksidig"},
    {acute, "spetsvinklig"},
    {right, "rätvinklig"},
    {obtuse, "trubbvinklig"},
    {kind_separator, ", "},
    {first_triangle, "Första triangeln"},
    {second_triangle, "Andra triangeln"},
    {how_it_was_solved, "Lösningsgång"},
    {given, "Givet"},
    {measures, "Mått"},
    {show_this_triangle, "Visa den här triangeln"},
    {details, "Detaljer"},
    {details_two_triangles, "Detaljer: två trianglar"},
    {angle_sum, "Vinkelsumma"},
    {pythagorean_theorem, "Pythagoras sats"},
    {law_of_sines, "Sinussatsen"},
    {law_of_cosines, "Cosinussatsen"},
    {area, "Area"},
    {two_triangles_fit, "Två trianglar passar"},
    {one_triangle_fits, "En triangel passar"},
    {no_triangle_fits, "Ingen triangel passar"},
    {settings_not_saved, "Inställningarna kunde inte sparas."},
};
// Because the check is compiled with the table, changing own_word_id or the rows brings it into
// play again at the next build, with no separate step to remember.
static_assert(every_word_once(entries));

}  // namespace

// Being in the quilvane namespace and not the unnamed one, this name has to be unique in the
// program, which is why it ends in the language code while the array does not.
constinit const own_word_list words_sv{entries};

}  // namespace quilvane
