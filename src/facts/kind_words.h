#pragma once
// The words for a triangle's kinds in a language: the line "Type : ..." of
// the facts and the details view read them.

#include <string>

#include "facts/triangle_kind.h"
#include "i18n/own_words.h"

namespace quilvane {

own_word_id kind_word(side_kind kind);
own_word_id kind_word(angle_kind kind);

// Both kinds in `language`, by sides first, joined as the language joins
// them: "scalene, right", "gleichschenklig, rechtwinklig", "二等辺三角形、直角三角形".
std::string kinds_in(int language, side_kind sides, angle_kind angles);

}  // namespace quilvane
