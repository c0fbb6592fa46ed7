/*
 * Rearranges the word lists that the languages supply into a table indexed by language and word
 * id, so that a lookup is plain indexing after a range check.
 */
#include "i18n/own_words.h"

#include <array>

#include "i18n/own_words_data.h"

namespace quilvane {
namespace {

using own_word_row = std::array<std::string, own_word_count>;
using own_word_table = std::array<own_word_row, language_count>;

// In language-index order.
const std::array<const own_word_list*, language_count> all_words = {
    &words_cs,
    &words_en,
    &words_ru,
    &words_de,
    &words_fr,
    &words_es,
    &words_pt,
    &words_da,
    &words_nl,
    &words_it,
    &words_fi,
    &words_el,
    &words_tr,
    &words_ja,
    &words_ko,
    &words_no,
    &words_sv,
    &words_zh,
    &words_pl,
};

own_word_table build_table()
{
    // Texts start out empty and each entry is stored under its id, so the order within a list does
    // not matter.
    own_word_table table;
    for (int language = 0; language < language_count; ++language)
        for (const own_word_entry& e : *all_words[static_cast<std::size_t>(language)])
            table[static_cast<std::size_t>(language)][static_cast<std::size_t>(e.id)] = std::string(e.text);
    return table;
}

}  // namespace

const std::string& own_word(int language, own_word_id id)
{
    // Filled once, on the first call, even if several threads arrive together; later calls hand
    // out references into the same table.
    static const own_word_table table = build_table();
    static const std::string none;
    const int n = static_cast<int>(id);
    // The id `end` equals own_word_count, so it is turned away here like an index out of range.
    if (language < 0 || language >= language_count || n < 0 || n >= own_word_count)
        return none;
    return table[static_cast<std::size_t>(language)][static_cast<std::size_t>(n)];
}

}  // namespace quilvane
