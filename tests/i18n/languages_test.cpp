/*
 * Checks the list of languages: the label each one is shown by, the choice of a language from a
 * system code, and the two-letter codes that stand for the indexes. Detection is lenient, looks at
 * the start of a code and falls back to English, while the lookup of a listed code is strict and
 * answers -1. The parameterised cases below feed one test body with pairs of code and expected
 * index.
 */
#include "i18n/languages.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/utf8_text.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

TEST(Languages, LabelsAreExact)
{
    // In the order of the language indexes. The blank at the end of the Japanese and Korean labels
    // is part of the expected text.
    const std::string expected[language_count] = {
        "Čeština",
        "English",
        "Русский",
        "Deutsch",
        "Français",
        "Español",
        "Português",
        "Dansk",
        "Nederlands",
        "Italiano",
        "Suomi",
        "Ελληνικά",
        "Türkçe",
        "日本語 ",
        "한국어 ",
        "Norsk (bokmål)",
        "Svenska",
        "简体中文",
        "Polski",
    };
    for (int language = 0; language < language_count; ++language) {
        EXPECT_EQ(language_labels()[language], expected[language]) << language;
        EXPECT_TRUE(test::decode_utf8(language_labels()[language]).has_value()) << language;
    }
}

struct detection_case {
    const char* system_code;
    int language;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes, pointer included, instead of
// the quoted code.
void PrintTo(const detection_case& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.system_code)); }

class Detection : public testing::TestWithParam<detection_case> {};

// The suites below also pass codes that match no language, for which the expected index is 1,
// English.
TEST_P(Detection, FirstTwoCharactersSelectTheLanguage)
{
    EXPECT_EQ(detect_language(GetParam().system_code), GetParam().language);
}

// Czech is reached by two codes, "cs" and "cz", both giving 0.
INSTANTIATE_TEST_SUITE_P(Codes, Detection, testing::Values(detection_case{"cs", 0}, detection_case{"cz", 0}, detection_case{"en", 1}, detection_case{"ru", 2}, detection_case{"de", 3}, detection_case{"fr", 4}, detection_case{"es", 5}, detection_case{"pt", 6}, detection_case{"da", 7}, detection_case{"nl", 8}, detection_case{"it", 9}, detection_case{"fi", 10}, detection_case{"el", 11}, detection_case{"tr", 12}, detection_case{"ja", 13}, detection_case{"ko", 14}, detection_case{"no", 15}, detection_case{"sv", 16}, detection_case{"zh", 17}, detection_case{"pl", 18}),
                         test_support::text_case_names(&detection_case::system_code));

// What follows the first two letters does not count, be it a region or a script, joined by "-" or
// "_": "zh-Hant" and "zh_TW" both give 17.
INSTANTIATE_TEST_SUITE_P(Regions, Detection, testing::Values(detection_case{"de-DE", 3}, detection_case{"de_AT", 3}, detection_case{"cz-CZ", 0}, detection_case{"cs_CZ", 0}, detection_case{"zh-Hant", 17}, detection_case{"zh-Hans-CN", 17}, detection_case{"zh_TW", 17}, detection_case{"pt-BR", 6}, detection_case{"no-NO", 15}),
                         test_support::text_case_names(&detection_case::system_code));

// Norwegian devices mostly name the written standard: Bokmål or Nynorsk.
INSTANTIATE_TEST_SUITE_P(Norwegian, Detection, testing::Values(detection_case{"nb", 15}, detection_case{"nb-NO", 15}, detection_case{"nb_NO", 15}, detection_case{"nn", 15}, detection_case{"nn-NO", 15}, detection_case{"no", 15}, detection_case{"NB", 1}, detection_case{"n", 1}, detection_case{"nd", 1}));

// Only the listed codes select a language: the codes of languages we do not
// have, and codes too short to hold two letters all give English.
INSTANTIATE_TEST_SUITE_P(Others, Detection, testing::Values(detection_case{"hu", 1}, detection_case{"uk", 1}, detection_case{"", 1}, detection_case{"e", 1}, detection_case{"c", 1}, detection_case{"z", 1}, detection_case{"DE", 1}, detection_case{"-de", 1}, detection_case{" de", 1}),
                         test_support::text_case_names(&detection_case::system_code));

// Going from index to code and back must return the same index, which also proves that no two
// languages share a code.
TEST(Languages, CodesAndIndexesMatch)
{
    for (int language = 0; language < language_count; ++language) {
        const std::string_view code = language_code(language);
        EXPECT_EQ(code.size(), 2u) << language;
        EXPECT_EQ(language_index_of_code(code), language) << code;
    }
    EXPECT_EQ(language_code(0), "cs");  // "cz" is accepted but never given
    EXPECT_EQ(language_index_of_code("cz"), 0);
    EXPECT_EQ(language_code(-1), "");
    EXPECT_EQ(language_code(language_count), "");
}

TEST(Languages, IndexOfCodeTakesOnlyAWholeListedCode)
{
    // "nb" and "de-DE" select a language in detection but are not listed codes here, and "EN"
    // shows that case matters.
    for (const char* code : {"", "d", "de-DE", "nb", "xx", "EN"})
        EXPECT_EQ(language_index_of_code(code), -1) << code;
}

}  // namespace
}  // namespace quilvane
