// Polish words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Defines the Polish text for own_word_id values and makes it reachable as words_pl. One Polish
// word can serve two ids with different meanings: "Pole" is the area of a triangle, while in
// "Wyczyść pole" the same word is an input field. The kinds are masculine adjectives that agree
// with "trójkąt", so "prostokątny" matches the title "Trójkąt prostokątny".
constexpr own_word_entry entries[] = {
    {back, "Wstecz"},
    {forward, "Dalej"},
    {undo, "Cofnij"},
    {history, "Historia"},
    {email, "E-mail"},
    {clear_history, "Wyczyść historię"},
    {hide_results, "Ukryj wyniki"},
    {results, "Wyniki"},
    {dark_blue, "Ciemnoniebieski"},
    {light_blue, "Jasnoniebieski"},
    {green, "Zielony"},
    {orange, "Pomarańczowy"},
    {red, "Czerwony"},
    {purple, "Fioletowy"},
    {grey, "Szary"},
    {delete_character, "Usuń znak"},
    {clear_all, "Wyczyść wszystko"},
    {clear_entry, "Wyczyść pole"},
    {decimal_point, "Kropka dziesiętna"},
    {right_triangle, "Trójkąt prostokątny"},
    {hypotenuse, "Przeciwprostokątna"},
    {height, "Wysokość"},
    {median, "Środkowa"},
    {angle_bisector, "Dwusieczna"},
    {inradius, "Promień okręgu wpisanego"},
    {circumradius, "Promień okręgu opisanego"},
    {type, "Rodzaj"},
    {scalene, "różnoboczny"},
    {isosceles, "równoramienny"},
    {equilateral, "równoboczny"},
    {acute, "ostrokątny"},
    {right, "prostokątny"},
    {obtuse, "rozwartokątny"},
    {kind_separator, ", "},
    {first_triangle, "Pierwszy trójkąt"},
    {second_triangle, "Drugi trójkąt"},
    {how_it_was_solved, "Rozwiązanie"},
    {given, "Dane"},
    {measures, "Miary"},
    {show_this_triangle, "Pokaż ten trójkąt"},
    {details, "Szczegóły"},
    {details_two_triangles, "Szczegóły: dwa trójkąty"},
    {angle_sum, "Suma kątów"},
    {pythagorean_theorem, "Twierdzenie Pitagorasa"},
    {law_of_sines, "Twierdzenie sinusów"},
    {law_of_cosines, "Twierdzenie cosinusów"},
    {area, "Pole"},
    {two_triangles_fit, "Pasują dwa trójkąty"},
    {one_triangle_fits, "Pasuje jeden trójkąt"},
    {no_triangle_fits, "Nie pasuje żaden trójkąt"},
    {settings_not_saved, "Nie udało się zapisać ustawień."},
};
// Checks the rows as a set, which the array type cannot do by itself: an array accepts two rows
// with the same id without complaint.
static_assert(every_word_once(entries));

}  // namespace

// The list is made after the assertion, from the same array, so what the program reads is exactly
// the set of rows that was checked.
constinit const own_word_list words_pl{entries};

}  // namespace quilvane
