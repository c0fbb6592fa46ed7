#include "i18n/catalogue.h"

#include "i18n/build_addresses.h"
#include "i18n/translations.h"

namespace quilvane {
namespace {

// Must stay the position of texts_cs in all_texts, since build_row compares the language index
// with it.
constexpr int czech = 0;

// In language-index order.
constexpr std::array<const language_texts*, language_count> all_texts = {
    &texts_cs,
    &texts_en,
    &texts_ru,
    &texts_de,
    &texts_fr,
    &texts_es,
    &texts_pt,
    &texts_da,
    &texts_nl,
    &texts_it,
    &texts_fi,
    &texts_el,
    &texts_tr,
    &texts_ja,
    &texts_ko,
    &texts_no,
    &texts_sv,
    &texts_zh,
    &texts_pl,
};

message_row build_row(int language)
{
    const language_texts& texts = *all_texts[language];
    message_row row;
    for (int n = 0; n < message_count; ++n)
        row[n] = std::string(texts.messages[n]);

    // These four entries are written after the copy loop, which would otherwise put the
    // translation's own text, empty in Czech for instance, back over them.
    const std::string site(build::site);
    row[0] = site;
    row[6] = "&#169; " + std::string(build::year) + " " + std::string(build::holder) + "\n" +
             std::string(texts.rights_reserved);
    // Czech links to its own licence page; the other languages share the English one.
    row[7] = site + (language == czech ? "/cz/eula.html" : "/en/eula.html");
    row[8] = std::string(build::language_sites[language]);
    return row;
}

message_table build_table()
{
    message_table table;
    for (int language = 0; language < language_count; ++language)
        table[language] = build_row(language);
    return table;
}

}  // namespace

const message_table& ma_mg_message()
{
    static const message_table table = build_table();
    return table;
}

int field_title_message(int mode, int field)
{
    if (field < 0 || field > 7)
        return -1;
    if (mode == 0)
        return 21 + field;
    // Only the sides have titles of their own in this mode: field 1 is message 30 here but 22 in
    // mode 0, while field 4 is 25 in both.
    if (mode == 1)
        return field < 3 ? 29 + field : 21 + field;
    return -1;
}

const std::string& field_title(int language, int mode, int field)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const int message = field_title_message(mode, field);
    if (message < 0 || language < 0 || language >= language_count)
        return none;
    return ma_mg_message()[language][message];
}

std::array<std::string, 8> field_titles(int language, int mode)
{
    std::array<std::string, 8> titles;
    for (int field = 0; field < 8; ++field)
        titles[field] = field_title(language, mode, field);
    return titles;
}

}  // namespace quilvane
