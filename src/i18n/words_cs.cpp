// Czech words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Pairs each Czech text with the own_word_id it translates, has the compiler check the table, and
// then builds words_cs from it, the one object here meant for other source files. The ids are
// written without a prefix because of the using enum above, so a misspelt id does not compile. The
// unnamed namespace keeps this table private, which lets the other languages use the name entries
// too.
constexpr own_word_entry entries[] = {
    {back, "Zpět"},
    {forward, "Vpřed"},
    {undo, "Vrátit zpět"},
    {history, "Historie"},
    {email, "E-mail"},
    {clear_history, "Vymazat historii"},
    {hide_results, "Skrýt výsledky"},
    {results, "Výsledky"},
    {dark_blue, "Tmavě modrá"},
    {light_blue, "Světle modrá"},
    {green, "Zelená"},
    {orange, "Oranžová"},
    {red, "Červená"},
    {purple, "Fialová"},
    {grey, "Šedá"},
    {delete_character, "Smazat znak"},
    {clear_all, "Vymazat vše"},
    {clear_entry, "Vymazat pole"},
    {decimal_point, "Desetinná tečka"},
    {right_triangle, "Pravoúhlý trojúhelník"},
    {hypotenuse, "Přepona"},
    {height, "Výška"},
    {median, "Těžnice"},
    {angle_bisector, "Osa úhlu"},
    {inradius, "Poloměr kružnice vepsané"},
    {circumradius, "Poloměr kružnice opsané"},
    {type, "Druh"},
    {scalene, "různostranný"},
    {isosceles, "rovnoramenný"},
    {equilateral, "rovnostranný"},
    {acute, "ostroúhlý"},
    {right, "pravoúhlý"},
    {obtuse, "tupoúhlý"},
    {kind_separator, ", "},
    {first_triangle, "První trojúhelník"},
    {second_triangle, "Druhý trojúhelník"},
    {how_it_was_solved, "Postup řešení"},
    {given, "Dáno"},
    {measures, "Rozměry"},
    {show_this_triangle, "Zobrazit tento trojúhelník"},
    {details, "Podrobnosti"},
    {details_two_triangles, "Podrobnosti: dva trojúhelníky"},
    {angle_sum, "Součet úhlů"},
    {pythagorean_theorem, "Pythagorova věta"},
    {law_of_sines, "Sinová věta"},
    {law_of_cosines, "Kosinová věta"},
    {area, "Obsah"},
    {two_triangles_fit, "Vyhovují dva trojúhelníky"},
    {one_triangle_fits, "Vyhovuje jeden trojúhelník"},
    {no_triangle_fits, "Nevyhovuje žádný trojúhelník"},
    {settings_not_saved, "Nastavení se nepodařilo uložit."},
};
// The check runs during compilation, so a table that every_word_once rejects stops the build
// instead of reaching a user. It can read the table only because entries is constexpr.
static_assert(every_word_once(entries));

}  // namespace

// constinit makes the compiler refuse any initialisation that would have to run at startup, so
// code in other files can use the list even while their own globals are being set up.
constinit const own_word_list words_cs{entries};

}  // namespace quilvane
