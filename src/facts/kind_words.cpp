/*
 * Maps a triangle's two kinds to word ids and joins their texts with a separator that is itself
 * looked up by language.
 */
#include "facts/kind_words.h"

namespace quilvane {

own_word_id kind_word(side_kind kind)
{
    switch (kind) {
    case side_kind::equilateral: return own_word_id::equilateral;
    case side_kind::isosceles: return own_word_id::isosceles;
    // Leaves for the return below, so a value outside the enumeration still gets a word.
    case side_kind::scalene: break;
    }
    return own_word_id::scalene;
}

own_word_id kind_word(angle_kind kind)
{
    switch (kind) {
    case angle_kind::acute: return own_word_id::acute;
    case angle_kind::right: return own_word_id::right;
    case angle_kind::obtuse: break;
    }
    return own_word_id::obtuse;
}

std::string kinds_in(int language, side_kind sides, angle_kind angles)
{
    return own_word(language, kind_word(sides)) + own_word(language, own_word_id::kind_separator) +
           own_word(language, kind_word(angles));
}

}  // namespace quilvane
