/*
 * Gives the text for a word of the written working: the perimeter and the area come from the
 * catalogue's field titles where there is one, the others from the switch.
 */
#include "facts/step_words.h"

#include <string_view>

#include "i18n/catalogue.h"

namespace quilvane {

std::string step_word_text(int language, step_word id)
{
    // The perimeter and the area are field titles already, in every language.
    if (id == step_word::perimeter || id == step_word::area) {
        // Field 6 is the perimeter and field 7 the area.
        std::string title = field_title(language, 1, id == step_word::perimeter ? 6 : 7);
        while (!title.empty() && title.back() == ' ') title.pop_back();
        // A title that is empty or only blanks falls through to the switch, which therefore has
        // its own cases for both words.
        if (!title.empty()) return title;
    }
    switch (id) {
    case step_word::how_it_was_solved: return "How it was solved";
    case step_word::given: return "Given";
    case step_word::angle_sum: return "Angle sum";
    case step_word::pythagoras: return "Pythagorean theorem";
    case step_word::law_of_sines: return "Law of sines";
    case step_word::law_of_cosines: return "Law of cosines";
    case step_word::area: return "Area";
    case step_word::perimeter: return "Perimeter";
    case step_word::two_triangles_fit: return "Two triangles fit";
    case step_word::one_triangle_fits: return "One triangle fits";
    case step_word::no_triangle_fits: return "No triangle fits";
    case step_word::first_triangle: return "First triangle";
    case step_word::second_triangle: return "Second triangle";
    }
    return {};
}

}  // namespace quilvane
