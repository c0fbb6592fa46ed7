#pragma once
// The words of the written working and of the details, in a language. One
// function, so that the words can come from one catalogue.

#include <string>

namespace quilvane {

enum class step_word {
    how_it_was_solved,
    given,
    angle_sum,
    pythagoras,
    law_of_sines,
    law_of_cosines,
    area,
    perimeter,
    two_triangles_fit,
    one_triangle_fits,
    no_triangle_fits,
    first_triangle,
    second_triangle,
};

// The word `id` in `language` (an index 0 to 18).
std::string step_word_text(int language, step_word id);

}  // namespace quilvane
