// Finnish words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Holds the Finnish text as id and string pairs, has the compiler check the pairs, and wraps them
// in words_fi. A row is tied to its meaning by the id and not by a literal translation: scalene
// reads "yleinen" (general), and how_it_was_solved is the single word "Ratkaisu" (solution). Judge
// a changed string by the id beside it.
constexpr own_word_entry entries[] = {
    {back, "Takaisin"},
    {forward, "Eteenpäin"},
    {undo, "Kumoa"},
    {history, "Historia"},
    {email, "Sähköposti"},
    {clear_history, "Tyhjennä historia"},
    {hide_results, "Piilota tulokset"},
    {results, "Tulokset"},
    {dark_blue, "Tummansininen"},
    {light_blue, "Vaaleansininen"},
    {green, "Vihreä"},
    {orange, "Oranssi"},
    {red, "Punainen"},
    {purple, "Violetti"},
    {grey, "Harmaa"},
    {delete_character, "Poista merkki"},
    {clear_all, "Tyhjennä kaikki"},
    {clear_entry, "Tyhjennä kenttä"},
    {decimal_point, "Desimaalipiste"},
    {right_triangle, "Suorakulmainen kolmio"},
    {hypotenuse, "Hypotenuusa"},
    {height, "Korkeus"},
    {median, "Keskijana"},
    {angle_bisector, "Kulmanpuolittaja"},
    {inradius, "Sisään piirretyn ympyrän säde"},
    {circumradius, "Ympäri piirretyn ympyrän säde"},
    {type, "Tyyppi"},
    {scalene, "yleinen"},
    {isosceles, "tasakylkinen"},
    {equilateral, "tasasivuinen"},
    {acute, "teräväkulmainen"},
    {right, "suorakulmainen"},
    {obtuse, "tylppäkulmainen"},
    {kind_separator, ", "},
    {first_triangle, "Ensimmäinen kolmio"},
    {second_triangle, "Toinen kolmio"},
    {how_it_was_solved, "Ratkaisu"},
    {given, "Annettu"},
    {measures, "Mitat"},
    {show_this_triangle, "Näytä tämä kolmio"},
    {details, "Tiedot"},
    {details_two_triangles, "Tiedot: kaksi kolmiota"},
    {angle_sum, "Kulmien summa"},
    {pythagorean_theorem, "Pythagoraan lause"},
    {law_of_sines, "Sinilause"},
    {law_of_cosines, "Kosinilause"},
    {area, "Pinta-ala"},
    {two_triangles_fit, "Kaksi kolmiota sopii"},
    {one_triangle_fits, "Yksi kolmio sopii"},
    {no_triangle_fits, "Mikään kolmio ei sovi"},
    {settings_not_saved, "Asetuksia ei voitu tallentaa."},
};
// The array takes its size from its rows, so adding or removing one needs no count to be edited;
// this assertion is what then examines the new set of rows at compile time.
static_assert(every_word_once(entries));

}  // namespace

// The list is built from the array above and both have static storage, so the table lasts for the
// whole run and nobody has to free it or call a set-up function first.
constinit const own_word_list words_fi{entries};

}  // namespace quilvane
