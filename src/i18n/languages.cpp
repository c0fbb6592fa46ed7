#include "i18n/languages.h"

namespace quilvane {
namespace {

constexpr int norwegian = 15;

constexpr std::array<std::string_view, language_count> labels = {
    "Čeština",  // 0 cs
    "English",  // 1 en
    "Русский",  // 2 ru
    "Deutsch",  // 3 de
    "Français",  // 4 fr
    "Español",  // 5 es
    "Português",  // 6 pt
    "Dansk",  // 7 da
    "Nederlands",  // 8 nl
    "Italiano",  // 9 it
    "Suomi",  // 10 fi
    "Ελληνικά",  // 11 el
    "Türkçe",  // 12 tr
    "日本語 ",  // 13 ja
    "한국어 ",  // 14 ko
    "Norsk (bokmål)",  // 15 no
    "Svenska",  // 16 sv
    "简体中文",  // 17 zh
    "Polski",  // 18 pl
};

constexpr std::array<std::string_view, language_count> codes = {
    "cs",
    "en",
    "ru",
    "de",
    "fr",
    "es",
    "pt",
    "da",
    "nl",
    "it",
    "fi",
    "el",
    "tr",
    "ja",
    "ko",
    "no",
    "sv",
    "zh",
    "pl",
};

}  // namespace

const std::array<std::string_view, language_count>& language_labels()
{
    return labels;
}

std::string_view language_code(int language)
{
    if (language < 0 || language >= language_count)
        return {};
    return codes[language];
}

int language_index_of_code(std::string_view code)
{
    if (code == "cz")
        return 0;
    for (int language = 0; language < language_count; ++language)
        if (codes[language] == code)
            return language;
    return -1;
}

int detect_language(std::string_view system_code)
{
    const std::string_view code = system_code.substr(0, 2);
    // Norwegian devices mostly name the written standard, Bokmål or Nynorsk, not "no".
    if (code == "nb" || code == "nn")
        return norwegian;
    const int language = language_index_of_code(code);
    return language < 0 ? english : language;
}

}  // namespace quilvane
