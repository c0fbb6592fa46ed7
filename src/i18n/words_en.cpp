// English words of our own (see i18n/own_words.h).
#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using enum own_word_id;

// Pairs values of own_word_id with the English text shown for them and turns the table into
// words_en, the one name here that code outside can link to. The using enum line lets rows name
// their ids bare, so an id the enum lacks does not compile. The table comes first, is checked by
// the compiler, and is then handed to the list.
constexpr own_word_entry entries[] = {
    {back, "Back"},
    {forward, "Forward"},
    {undo, "Undo"},
    {history, "History"},
    {email, "E-mail"},
    {clear_history, "Clear history"},
    {hide_results, "Hide results"},
    {results, "Results"},
    {dark_blue, "Dark blue"},
    {light_blue, "Light blue"},
    {green, "Green"},
    {orange, "Orange"},
    {red, "Red"},
    {purple, "Purple"},
    {grey, "Grey"},
    {delete_character, "Delete character"},
    {clear_all, "Clear all"},
    {clear_entry, "Clear entry"},
    {decimal_point, "Decimal point"},
    {right_triangle, "Right Triangle"},
    {hypotenuse, "Hypotenuse"},
    {height, "Height"},
    {median, "Median"},
    {angle_bisector, "Angle bisector"},
    {inradius, "Inradius"},
    {circumradius, "Circumradius"},
    {type, "Type"},
    {scalene, "scalene"},
    {isosceles, "isosceles"},
    {equilateral, "equilateral"},
    {acute, "acute"},
    {right, "right"},
    {obtuse, "obtuse"},
    {kind_separator, ", "},
    {first_triangle, "First triangle"},
    {second_triangle, "Second triangle"},
    {how_it_was_solved, "How it was solved"},
    {given, "Given"},
    {measures, "Measures"},
    {show_this_triangle, "Show this triangle"},
    {details, "Details"},
    {details_two_triangles, "Details: two triangles"},
    {angle_sum, "Angle sum"},
    {pythagorean_theorem, "Pythagorean theorem"},
    {law_of_sines, "Law of sines"},
    {law_of_cosines, "Law of cosines"},
    {area, "Area"},
    {two_triangles_fit, "Two triangles fit"},
    {one_triangle_fits, "One triangle fits"},
    {no_triangle_fits, "No triangle fits"},
    {settings_not_saved, "The settings could not be saved."},
};
// Runs during compilation, which is why entries has to be constexpr; a false result stops the
// build, so a table that fails the check never reaches a running program.
static_assert(every_word_once(entries));

}  // namespace

// constinit demands that the list be set up before any run-time initialization, so static objects
// in other source files can read it in their own constructors.
constinit const own_word_list words_en{entries};

}  // namespace quilvane
