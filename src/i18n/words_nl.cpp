// Dutch words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Collects the Dutch text by own_word_id and hands it out as words_nl. Some strings depend on
// small spelling details: the accent in "Eén driehoek past" marks the number one, where "een"
// could be read as the article "a", so it should survive edits. The kinds from scalene to obtuse
// are lower-case adjectives, unlike the labels around them, which start with a capital.
constexpr own_word_entry entries[] = {
    {back, "Terug"},
    {forward, "Vooruit"},
    {undo, "Ongedaan maken"},
    {history, "Geschiedenis"},
    {email, "E-mail"},
    {clear_history, "Geschiedenis wissen"},
    {hide_results, "Resultaten verbergen"},
    {results, "Resultaten"},
    {dark_blue, "Donkerblauw"},
    {light_blue, "Lichtblauw"},
    {green, "Groen"},
    {orange, "Oranje"},
    {red, "Rood"},
    {purple, "Paars"},
    {grey, "Grijs"},
    {delete_character, "Teken wissen"},
    {clear_all, "Alles wissen"},
    {clear_entry, "Veld wissen"},
    {decimal_point, "Decimaalpunt"},
    {right_triangle, "Rechthoekige driehoek"},
    {hypotenuse, "Schuine zijde"},
    {height, "Hoogte"},
    {median, "Zwaartelijn"},
    {angle_bisector, "Bissectrice"},
    {inradius, "Straal ingeschreven cirkel"},
    {circumradius, "Straal omgeschreven cirkel"},
    {type, "Soort"},
    {scalene, "ongelijkzijdig"},
    {isosceles, "gelijkbenig"},
    {equilateral, "gelijkzijdig"},
    {acute, "scherphoekig"},
    {right, "rechthoekig"},
    {obtuse, "stomphoekig"},
    {kind_separator, ", "},
    {first_triangle, "Eerste driehoek"},
    {second_triangle, "Tweede driehoek"},
    {how_it_was_solved, "Uitwerking"},
    {given, "Gegeven"},
    {measures, "Maten"},
    {show_this_triangle, "Deze driehoek tonen"},
    {details, "Details"},
    {details_two_triangles, "Details: twee driehoeken"},
    {angle_sum, "Hoekensom"},
    {pythagorean_theorem, "Stelling van Pythagoras"},
    {law_of_sines, "Sinusregel"},
    {law_of_cosines, "Cosinusregel"},
    {area, "Oppervlakte"},
    {two_triangles_fit, "Twee driehoeken passen"},
    {one_triangle_fits, "Eén driehoek past"},
    {no_triangle_fits, "Geen driehoek past"},
    {settings_not_saved, "De instellingen konden niet worden opgeslagen."},
};
// Calling the function inside static_assert forces it to run in the compiler, so both it and the
// table must be usable in constant expressions; a row that needs run-time data would not compile.
static_assert(every_word_once(entries));

}  // namespace

// Const and set up statically, the list does not change after the program is loaded, so threads
// can read it at the same time without a lock.
constinit const own_word_list words_nl{entries};

}  // namespace quilvane
