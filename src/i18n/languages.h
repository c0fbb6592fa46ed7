#pragma once
// The 19 languages: their names in the language list and the system language
// codes that select them.

#include <array>
#include <string_view>

#include "i18n/catalogue.h"

namespace quilvane {

// The label of each language in the list (`mg_lang_data`), in index order and
// written in that language. Japanese and Korean end in one blank.
const std::array<std::string_view, language_count>& language_labels();

// The two-letter code of a language index ("cs", "en", ... "pl"); empty when
// out of range.
std::string_view language_code(int language);

// The index that a two-letter code selects: the codes of language_code() and
// "cz" for Czech. -1 when the code is not one of them (case matters).
int language_index_of_code(std::string_view code);

// The language for a system language code: only its first two characters
// count ("zh-Hant" -> 17, "cz" -> 0), and Norwegian's "nb" and "nn" select it
// as "no" does; any other code, including "" and one character, selects English.
int detect_language(std::string_view system_code);

}  // namespace quilvane
