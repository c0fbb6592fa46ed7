// Greek words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Gives the Greek texts by word id and turns them, once the compile-time check has passed, into
// words_el. In UTF-8 a Greek letter takes two bytes, so "Πίσω" is four letters but eight bytes; a
// byte count must not be taken for a width or a number of characters. The ids stay in English and
// only the quoted part of a row is translated.
constexpr own_word_entry entries[] = {
    {back, "Πίσω"},
    {forward, "Εμπρός"},
    {undo, "Αναίρεση"},
    {history, "Ιστορικό"},
    {email, "Email"},
    {clear_history, "Διαγραφή ιστορικού"},
    {hide_results, "Απόκρυψη αποτελεσμάτων"},
    {results, "Αποτελέσματα"},
    {dark_blue, "Σκούρο μπλε"},
    {light_blue, "Γαλάζιο"},
    {green, "Πράσινο"},
    {orange, "Πορτοκαλί"},
    {red, "Κόκκινο"},
    {purple, "Μωβ"},
    {grey, "Γκρι"},
    {delete_character, "Διαγραφή χαρακτήρα"},
    {clear_all, "Διαγραφή όλων"},
    {clear_entry, "Διαγραφή πεδίου"},
    {decimal_point, "Δεκαδική τελεία"},
    {right_triangle, "Ορθογώνιο τρίγωνο"},
    {hypotenuse, "Υποτείνουσα"},
    {height, "Ύψος"},
    {median, "Διάμεσος"},
    {angle_bisector, "Διχοτόμος"},
    {inradius, "Ακτίνα εγγεγραμμένου κύκλου"},
    {circumradius, "Ακτίνα περιγεγραμμένου κύκλου"},
    {type, "Είδος"},
    {scalene, "σκαληνό"},
    {isosceles, "ισοσκελές"},
    {equilateral, "ισόπλευρο"},
    {acute, "οξυγώνιο"},
    {right, "ορθογώνιο"},
    {obtuse, "αμβλυγώνιο"},
    {kind_separator, ", "},
    {first_triangle, "Πρώτο τρίγωνο"},
    {second_triangle, "Δεύτερο τρίγωνο"},
    {how_it_was_solved, "Πορεία λύσης"},
    {given, "Δεδομένα"},
    {measures, "Μεγέθη"},
    {show_this_triangle, "Εμφάνιση αυτού του τριγώνου"},
    {details, "Λεπτομέρειες"},
    {details_two_triangles, "Λεπτομέρειες: δύο τρίγωνα"},
    {angle_sum, "Άθροισμα γωνιών"},
    {pythagorean_theorem, "Πυθαγόρειο θεώρημα"},
    {law_of_sines, "Νόμος των ημιτόνων"},
    {law_of_cosines, "Νόμος των συνημιτόνων"},
    {area, "Εμβαδόν"},
    {two_triangles_fit, "Ταιριάζουν δύο τρίγωνα"},
    {one_triangle_fits, "Ταιριάζει ένα τρίγωνο"},
    {no_triangle_fits, "Δεν ταιριάζει κανένα τρίγωνο"},
    {settings_not_saved, "Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων."},
};
// The argument is the array itself and not a pointer, so its length is part of its type: one more
// row in the table changes what is checked here with no count to update by hand.
static_assert(every_word_once(entries));

}  // namespace

// const bars changes after the build and constinit demands a constant initial value; constinit
// alone would still allow the list to be modified at run time, so both words are needed.
constinit const own_word_list words_el{entries};

}  // namespace quilvane
