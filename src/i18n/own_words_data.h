#pragma once
// The words each language writes for itself (one words_<code>.cpp per
// language), as id and text pairs in any order.

#include <span>
#include <string_view>

#include "i18n/own_words.h"

namespace quilvane {

struct own_word_entry {
    own_word_id id;
    std::string_view text;
};

using own_word_list = std::span<const own_word_entry>;

// Each id once and no text empty: checked where each language is written,
// so a word left out does not build.
constexpr bool every_word_once(own_word_list entries)
{
    if (entries.size() != static_cast<std::size_t>(own_word_count))
        return false;
    for (int id = 0; id < own_word_count; ++id) {
        int seen = 0;
        for (const own_word_entry& e : entries)
            if (static_cast<int>(e.id) == id) {
                ++seen;
                if (e.text.empty())
                    return false;
            }
        if (seen != 1)
            return false;
    }
    return true;
}

extern const own_word_list words_cs, words_en, words_ru, words_de, words_fr,
    words_es, words_pt, words_da, words_nl, words_it, words_fi, words_el,
    words_tr, words_ja, words_ko, words_no, words_sv, words_zh, words_pl;

}  // namespace quilvane
