#pragma once
// Our own words beside the 35 messages: what the catalogue does not hold, such
// as screen-reader names of pictograms, keys and swatches, the full forms of
// shortened captions, the measures and kinds of a triangle and the texts of
// the details view. Every word is set in every language; the catalogue of the
// 35 messages stays as it is.

#include <string>

#include "i18n/catalogue.h"

namespace quilvane {

// A new word is one line here and one line in each words_<code>.cpp.
enum class own_word_id {
    // Pictogram buttons and the results panel.
    back,
    forward,
    undo,
    history,
    email,
    clear_history,
    hide_results,
    results,
    // Swatch hues, in theme order.
    dark_blue,
    light_blue,
    green,
    orange,
    red,
    purple,
    grey,
    // Keypad keys named by what they do.
    delete_character,  // ←
    clear_all,  // C
    clear_entry,  // CE
    decimal_point,  // .
    // Full forms of the captions that may be shortened to fit.
    right_triangle,  // the name of solving mode 0
    hypotenuse,  // the title of field 2 in mode 0, without its letter
    // Measures of a triangle.
    height,
    median,
    angle_bisector,
    inradius,
    circumradius,
    type,  // the line of the kinds
    // Kinds, agreeing with the word for triangle.
    scalene,
    isosceles,
    equilateral,
    acute,
    right,
    obtuse,
    kind_separator,  // between the kind by sides and the kind by angles
    // The details view.
    first_triangle,
    second_triangle,
    how_it_was_solved,
    given,
    measures,
    show_this_triangle,
    details,  // the figure cue's name
    details_two_triangles,  // the figure cue's name when two triangles fit
    angle_sum,
    pythagorean_theorem,
    law_of_sines,
    law_of_cosines,
    area,
    two_triangles_fit,
    one_triangle_fits,
    no_triangle_fits,
    // Storage.
    settings_not_saved,

    end  // not a word: the number of words
};

constexpr int own_word_count = static_cast<int>(own_word_id::end);

// The word `id` in language `language` (the catalogue's index, 0..18); an
// empty text when either is out of range.
const std::string& own_word(int language, own_word_id id);

}  // namespace quilvane
