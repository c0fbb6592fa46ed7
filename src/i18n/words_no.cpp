// Norwegian words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Stores the Norwegian strings with their own_word_id values and passes them on as words_no. The
// spelling carries meaning in places: "Én trekant passer" has the accent that marks the number
// one, and "Pytagoras’ setning" uses a curly apostrophe for the genitive. The circle radii put the
// noun first, as in "Radius, innskrevet sirkel".
constexpr own_word_entry entries[] = {
    {back, "Tilbake"},
    {forward, "Fremover"},
    {undo, "Angre"},
    {history, "Historikk"},
    {email, "E-post"},
    {clear_history, "Tøm historikk"},
    {hide_results, "Skjul resultater"},
    {results, "Resultater"},
    {dark_blue, "Mørkeblå"},
    {light_blue, "Lyseblå"},
    {green, "Grønn"},
    {orange, "Oransje"},
    {red, "Rød"},
    {purple, "Lilla"},
    {grey, "Grå"},
    {delete_character, "Slett tegn"},
    {clear_all, "Tøm alt"},
    {clear_entry, "Tøm felt"},
    {decimal_point, "Desimalpunktum"},
    {right_triangle, "Rettvinklet trekant"},
    {hypotenuse, "Hypotenus"},
    {height, "Høyde"},
    {median, "Median"},
    {angle_bisector, "Vinkelhalveringslinje"},
    {inradius, "Radius, innskrevet sirkel"},
    {circumradius, "Radius, omskrevet sirkel"},
    {type, "Type"},
    {scalene, "ulikesidet"},
    {isosceles, "likebeint"},
    {equilateral, "likesidet"},
    {acute, "spissvinklet"},
    {right, "rettvinklet"},
    {obtuse, "stumpvinklet"},
    {kind_separator, ", "},
    {first_triangle, "Første trekant"},
    {second_triangle, "Andre trekant"},
    {how_it_was_solved, "Fremgangsmåte"},
    {given, "Gitt"},
    {measures, "Mål"},
    {show_this_triangle, "Vis denne trekanten"},
    {details, "Detaljer"},
    {details_two_triangles, "Detaljer: to trekanter"},
    {angle_sum, "Vinkelsum"},
    {pythagorean_theorem, "Pytagoras’ setning"},
    {law_of_sines, "Sinussetningen"},
    {law_of_cosines, "Cosinussetningen"},
    {area, "Areal"},
    {two_triangles_fit, "To trekanter passer"},
    {one_triangle_fits, "Én trekant passer"},
    {no_triangle_fits, "Ingen trekant passer"},
    {settings_not_saved, "Innstillingene kunne ikke lagres."},
};
// Sits next to the rows it examines, so the compiler's message points to the Norwegian table when
// the rule is broken by an edit here.
static_assert(every_word_once(entries));

}  // namespace

// The name entries refers to the array in this source file's unnamed namespace. Tables of the same
// name elsewhere are separate objects, so the list cannot pick up another language's rows.
constinit const own_word_list words_no{entries};

}  // namespace quilvane
