// Danish words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Ties Danish texts to word ids in a private constant table, which passes a compile-time check
// before words_da is built from it. Each row carries its own id, so a text is matched to its
// meaning by the name beside it: right is the adjective "retvinklet", while right_triangle is the
// full term "Retvinklet trekant". A new text therefore needs an id that own_word_id already
// declares.
constexpr own_word_entry entries[] = {
    {back, "Tilbage"},
    {forward, "Frem"},
    {undo, "Fortryd"},
    {history, "Historik"},
    {email, "E-mail"},
    {clear_history, "Ryd historik"},
    {hide_results, "Skjul resultater"},
    {results, "Resultater"},
    {dark_blue, "Mørkeblå"},
    {light_blue, "Lyseblå"},
    {green, "Grøn"},
    {orange, "Orange"},
    {red, "Rød"},
    {purple, "Lilla"},
    {grey, "Grå"},
    {delete_character, "Slet tegn"},
    {clear_all, "Ryd alt"},
    {clear_entry, "Ryd felt"},
    {decimal_point, "Decimalpunkt"},
    {right_triangle, "Retvinklet trekant"},
    {hypotenuse, "Hypotenuse"},
    {height, "Højde"},
    {median, "Median"},
    {angle_bisector, "Vinkelhalveringslinje"},
    {inradius, "Radius, indskreven cirkel"},
    {circumradius, "Radius, omskreven cirkel"},
    {type, "Type"},
    {scalene, "uligesidet"},
    {isosceles, "ligebenet"},
    {equilateral, "ligesidet"},
    {acute, "spidsvinklet"},
    {right, "retvinklet"},
    {obtuse, "stumpvinklet"},
    {kind_separator, ", "},
    {first_triangle, "Første trekant"},
    {second_triangle, "Anden trekant"},
    {how_it_was_solved, "Fremgangsmåde"},
    {given, "Givet"},
    {measures, "Mål"},
    {show_this_triangle, "Vis denne trekant"},
    {details, "Detaljer"},
    {details_two_triangles, "Detaljer: to trekanter"},
    {angle_sum, "Vinkelsum"},
    {pythagorean_theorem, "Pythagoras’ sætning"},
    {law_of_sines, "Sinusrelationen"},
    {law_of_cosines, "Cosinusrelationen"},
    {area, "Areal"},
    {two_triangles_fit, "To trekanter passer"},
    {one_triangle_fits, "Én trekant passer"},
    {no_triangle_fits, "Ingen trekant passer"},
    {settings_not_saved, "Indstillingerne kunne ikke gemmes."},
};
// Placed straight after the table, so a failed check is reported beside the rows that caused it.
// It costs nothing at run time, as static_assert leaves no code behind.
static_assert(every_word_once(entries));

}  // namespace

// Stands outside the unnamed namespace, since a name inside it could not be reached from other
// source files. A const object at this level also needs an earlier extern declaration to be
// visible to them.
constinit const own_word_list words_da{entries};

}  // namespace quilvane
