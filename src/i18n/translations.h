#pragma once
// The texts that each language writes for itself (one texts_<code>.cpp per
// language). The addresses 0, 7 and 8 and the first line of the rights notice
// 6 come from the build settings and are left empty here.

#include <array>
#include <string_view>

#include "i18n/catalogue.h"

namespace quilvane {

struct language_texts {
    std::string_view rights_reserved;  // second line of message 6
    std::array<std::string_view, message_count> messages;  // 0, 6, 7, 8 empty
};

extern const language_texts texts_cs, texts_en, texts_ru, texts_de, texts_fr,
    texts_es, texts_pt, texts_da, texts_nl, texts_it, texts_fi, texts_el,
    texts_tr, texts_ja, texts_ko, texts_no, texts_sv, texts_zh, texts_pl;

}  // namespace quilvane
