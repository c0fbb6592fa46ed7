#pragma once
// What each theme's swatch is called for screen readers: the name of its hue.

#include <array>

#include "i18n/own_words.h"
#include "results/palette.h"

namespace quilvane {

inline constexpr std::array<own_word_id, theme_count> mga_color_hue{
    own_word_id::dark_blue,
    own_word_id::light_blue,
    own_word_id::green,
    own_word_id::orange,
    own_word_id::red,
    own_word_id::purple,
    own_word_id::grey,
};

}  // namespace quilvane
