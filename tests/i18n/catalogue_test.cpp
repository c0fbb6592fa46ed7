/*
 * Pins down the app's table of texts, one row of messages for each language, and the mapping from
 * input fields to their title messages. Some texts are compared word for word; the others must
 * keep rules that hold across languages, such as well-formed UTF-8, the blanks of the English
 * entry and letters of the right script. The tests read the table through row() and address
 * languages and messages by position, so reordering either means changing the numbers here. They
 * share no state that changes, so their order does not matter.
 */
#include "i18n/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "i18n/utf8_text.h"

namespace quilvane {
namespace {

// Index of the Czech row. The test of the terms page starts its loop at 1 because this is 0.
constexpr int czech = 0;

// Callers keep the index within 0 to language_count - 1. Indexes outside that range are tried on
// field_title() instead, which answers them with an empty text.
const message_row& row(int language) { return ma_mg_message()[language]; }

std::size_t trailing_blanks(const std::string& text)
{
    const auto last = text.find_last_not_of(' ');
    // Without a character other than a blank, the entire text is trailing, so its size is the
    // answer, which is 0 for an empty one. Otherwise "Side a " has size 7 and its last letter at
    // 5, which gives 7 - 5 - 1 = 1.
    return last == std::string::npos ? text.size() : text.size() - last - 1;
}

// The numbers left out (0, 6, 7 and 8) are the addresses and the rights notice, which the
// Addresses tests compare with the values of the build. Blanks at the end are part of the text:
// "Help  " has two, and TrailingBlanksFollowEnglish measures the other languages by them.
TEST(Catalogue, EnglishTextsAreExact)
{
    const std::pair<int, std::string> expected[] = {
        {1, "<font color='#E51B16'>Incorrect value</font>"},
        {2, "Rate this app  "},
        {3, "Settings "},
        {4, "Language "},
        {5, "Terms of Use "},
        {9, "Help  "},
        {10, "Our Apps  "},
        {11, "Appearance  "},
        {12, "About "},
        {13, "Unit of angle "},
        {14, "Calculate "},
        {15, "Number of decimal places "},
        {16, "Round fraction to nearest "},
        {17, "˚ Degrees "},
        {18, "Radians "},
        {19, "Right Triangle "},
        {20, "Triangle "},
        {21, "Height(h) "},
        {22, "Base(b) "},
        {23, "Hypotenuse(H) "},
        {24, "Angle α "},
        {25, "Angle β "},
        {26, "Angle γ "},
        {27, "Perimeter "},
        {28, "Area "},
        {29, "Side a "},
        {30, "Side b "},
        {31, "Side c "},
        {32, "Input mode "},
        {33, "Mode 1 "},
        {34, "Mode 2 "},
    };
    for (const auto& [n, text] : expected)
        EXPECT_EQ(row(english)[n], text) << "message " << n;
}

// Message 1 carries its own font markup, so the comparison covers the tags as well as the words;
// the French text has a size attribute besides the colour.
TEST(Catalogue, IncorrectValueIsExactInEveryLanguage)
{
    // In the order of the language indexes. The array has language_count elements, so a missing
    // last line leaves an empty string that fails the comparison, and a line too many does not
    // compile.
    const std::string expected[language_count] = {
        "<font color='#E51B16'>Nesprávná hodnota</font>",
        "<font color='#E51B16'>Incorrect value</font>",
        "<font color='#E51B16'>Неправильное значение</font>",
        "<font color='#E51B16'>Falscher Wert</font>",
        "<font color='#E51B16' size=\"14\">Valeur incorrecte</font>",
        "<font color='#E51B16'>Valor incorrecto</font>",
        "<font color='#E51B16'>Valor incorreto</font>",  // current spelling, as the rest of the row
        "<font color='#E51B16'>Forkert værdi</font>",
        "<font color='#E51B16'>Incorrecte waarde</font>",
        "<font color='#E51B16'>Valore non corretto</font>",
        "<font color='#E51B16'>Virheellinen arvo</font>",
        "<font color='#E51B16'>Εσφαλμένη τιμή</font>",
        "<font color='#E51B16'>Yanlış değer</font>",
        "<font color='#E51B16'>誤った値</font>",
        "<font color='#E51B16'>잘못된 값</font>",
        "<font color='#E51B16'>Ugyldig verdi</font>",
        "<font color='#E51B16'>Felaktigt värde</font>",
        "<font color='#E51B16'>无效的值</font>",
        "<font color='#E51B16'>Nieprawidłowa wartość</font>",
    };
    for (int language = 0; language < language_count; ++language)
        EXPECT_EQ(row(language)[1], expected[language]) << "language " << language;
}

// Words a native reader found wrong: a right-triangle mode named "rectangle"
// beside the triangle mode, a hypotenuse title that lost its letter (it is
// in every result line and mail), a program where the app says application,
// and a unit of angle that does not read as the setting's name.
TEST(Catalogue, MendedWordsAreExact)
{
    struct mended {
        int language;
        int n;
        const char* text;
    };
    // Each entry gives row, message and text: {4, 19, ...} is message 19, the right-triangle mode,
    // in the French row.
    const mended expected[] = {
        {4, 19, "Triangle rect. "},
        {5, 19, "Triángulo rect. "},
        {9, 19, "Triangolo rett. "},
        {6, 19, "Triângulo ret. "},
        {11, 19, "Ορθογ. τρίγ. "},
        {18, 23, "Przeciwpr.(H) "},
        {2, 12, "О приложении "},
        {2, 13, "Единицы измерения углов "},
        {10, 13, "Kulmayksikkö "},
    };
    for (const mended& m : expected)
        EXPECT_EQ(row(m.language)[m.n], m.text) << "language " << m.language << " message " << m.n;
}

// Result texts carry the titles into the data file, where ";" ends an item and
// "_" ends a key; malformed UTF-8 would be counted and drawn wrongly. The one
// ";" allowed is that of the character reference of the rights notice, which
// is only ever shown, never stored.
TEST(Catalogue, EveryEntryIsSetWellFormedAndSafeForTheDataFile)
{
    for (int language = 0; language < language_count; ++language)
        for (int n = 0; n < message_count; ++n) {
            // A copy, because the character reference is cut out of it below and the table must
            // stay as it is.
            std::string text = row(language)[n];
            SCOPED_TRACE("language " + std::to_string(language) + " message " + std::to_string(n));
            EXPECT_FALSE(text.empty());
            if (n == 6) {
                const auto reference = text.find("&#169;");
                // Message 6 must hold the reference, and erase() would throw if given npos, so the
                // assertion ends the test first. One reference of six characters is removed;
                // another ";" in the notice still fails below.
                ASSERT_NE(reference, std::string::npos);
                text.erase(reference, 6);
            }
            EXPECT_EQ(text.find(';'), std::string::npos) << text;
            EXPECT_EQ(text.find('_'), std::string::npos) << text;
            EXPECT_TRUE(test::decode_utf8(text).has_value()) << text;
        }
}

// Titles are followed by ": " in result lines, and labels sit next to controls:
// every translation ends in exactly as many blanks as its English entry.
TEST(Catalogue, TrailingBlanksFollowEnglish)
{
    for (int language = 0; language < language_count; ++language)
        for (int n = 0; n < message_count; ++n)
            EXPECT_EQ(trailing_blanks(row(language)[n]), trailing_blanks(row(english)[n]))
                << "language " << language << " message " << n << ": '" << row(language)[n] << "'";
}

TEST(Catalogue, DegreesBeginWithTheRingSignAndABlank)
{
    const std::string ring_and_blank = "\xCB\x9A ";  // U+02DA, not the degree sign U+00B0
    // The ring takes two bytes in UTF-8 and the blank one, hence the three bytes compared. On a
    // shorter text substr(0, 3) returns what there is, and the comparison fails.
    for (int language = 0; language < language_count; ++language)
        EXPECT_EQ(row(language)[17].substr(0, 3), ring_and_blank) << "language " << language;
}

// Looks for the bytes of the letter anywhere in the title, so a translation may put it before or
// after its word for angle. A Latin look-alike such as "a" or "ß" does not pass.
TEST(Catalogue, AngleTitlesKeepTheirGreekLetters)
{
    const std::pair<int, const char*> letters[] = {
        {24, "\xCE\xB1"},  // U+03B1
        {25, "\xCE\xB2"},  // U+03B2
        {26, "\xCE\xB3"},  // U+03B3
    };
    for (int language = 0; language < language_count; ++language)
        for (const auto& [n, letter] : letters)
            EXPECT_NE(row(language)[n].find(letter), std::string::npos)
                << "language " << language << " message " << n << ": " << row(language)[n];
}

TEST(Catalogue, InputModesAreTheWordForModeAndTheDigit)
{
    for (int language = 0; language < language_count; ++language) {
        const std::string& first = row(language)[33];
        const std::string& second = row(language)[34];
        // Guards the subtractions below: size() is unsigned, so size() - 2 would wrap around for a
        // text of fewer than two bytes. More than two bytes also means that something stands
        // before the digit.
        ASSERT_GT(first.size(), 2u);
        ASSERT_GT(second.size(), 2u);
        EXPECT_EQ(first.substr(first.size() - 2), "1 ") << language;
        EXPECT_EQ(second.substr(second.size() - 2), "2 ") << language;
        // "Mode 1 " and "Mode 2 " both leave "Mode " once the last two bytes are cut, so the
        // labels may differ in the digit only.
        EXPECT_EQ(first.substr(0, first.size() - 2), second.substr(0, second.size() - 2)) << language;
    }
}

// Tells by ranges of code points whether a character belongs to the script of a language. The
// cases match the list of languages in the script test; a language added there needs a range here,
// or its messages all fail.
bool in_script(char32_t cp, int language)
{
    switch (language) {
    case 2: return cp >= 0x0400 && cp <= 0x04FF;  // Cyrillic
    case 11: return cp >= 0x0370 && cp <= 0x03FF;  // Greek
    // Either kind of character is enough, since a Japanese label may be written in kana or kanji
    // alone.
    case 13: return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF);  // kana, kanji
    case 14: return cp >= 0xAC00 && cp <= 0xD7A3;  // Hangul
    case 17: return cp >= 0x4E00 && cp <= 0x9FFF;  // hanzi
    default: return false;
    }
}

// A row left in English would pass every other rule; the languages with a
// script of their own show it in every translated text.
TEST(Catalogue, TranslationsAreWrittenInTheLanguagesScript)
{
    // Message 0 is an address and message 1 is compared word for word in each language, so the
    // loop starts at 2.
    for (int language : {2, 11, 13, 14, 17})
        for (int n = 2; n < message_count; ++n) {
            if (n >= 6 && n <= 8)
                continue;  // addresses and the rights notice come from the build
            const auto code_points = test::decode_utf8(row(language)[n]);
            // Must come before the loop below, which dereferences the optional.
            ASSERT_TRUE(code_points.has_value());
            // One character of the script is enough, because a label may also hold Latin letters,
            // brackets and blanks, as "Height(h) " does in English.
            bool found = false;
            for (char32_t cp : *code_points)
                found = found || in_script(cp, language);
            EXPECT_TRUE(found) << "language " << language << " message " << n << ": " << row(language)[n];
        }
}

// --- Field titles ------------------------------------------------------------

TEST(FieldTitles, FollowTheModeOfTheTable)
{
    // Message numbers by mode and field. The modes differ in fields 0 to 2, the sides, and share
    // messages 24 to 28 for the angles, the perimeter and the area.
    const int expected[2][8] = {
        {21, 22, 23, 24, 25, 26, 27, 28},
        {29, 30, 31, 24, 25, 26, 27, 28},
    };
    for (int mode = 0; mode < 2; ++mode)
        for (int field = 0; field < 8; ++field) {
            EXPECT_EQ(field_title_message(mode, field), expected[mode][field]) << mode << "," << field;
            for (int language = 0; language < language_count; ++language) {
                // The single title and the list of titles must both give the entry that the number
                // points to, so the three lookups cannot drift apart.
                EXPECT_EQ(field_title(language, mode, field), row(language)[expected[mode][field]]);
                EXPECT_EQ(field_titles(language, mode)[field], row(language)[expected[mode][field]]);
            }
        }
    // Two literal texts tie the numbers to words: mode 1, field 0 is message 29, and mode 0, field
    // 6 is message 27.
    EXPECT_EQ(field_title(english, 1, 0), "Side a ");
    EXPECT_EQ(field_title(english, 0, 6), "Perimeter ");
}

TEST(FieldTitles, OutOfRangeGivesNothing)
{
    // Each pair has one index just outside its range; modes run from 0 to 1 and fields from 0 to
    // 7.
    const std::pair<int, int> bad[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 8}, {1, 8}, {1, -1}};
    for (const auto& [mode, field] : bad) {
        EXPECT_EQ(field_title_message(mode, field), -1) << mode << "," << field;
        EXPECT_EQ(field_title(english, mode, field), "");
    }
    // Here mode and field are valid and the language alone is out of range.
    EXPECT_EQ(field_title(-1, 0, 0), "");
    EXPECT_EQ(field_title(language_count, 0, 0), "");
    for (const auto& title : field_titles(english, 2))
        EXPECT_EQ(title, "");
}

// --- Addresses and the rights notice -------------------------------------------

// A secure address of scheme and host only: no path, no trailing slash.
bool is_site(const std::string& address)
{
    const std::string scheme = "https://";
    // The size test rejects a scheme with no host behind it. The search for "/" starts at offset
    // 8, past the two slashes of the scheme, so a slash it finds can only come after the start of
    // the host.
    return address.size() > scheme.size() && address.compare(0, scheme.size(), scheme) == 0 &&
           address.find('/', scheme.size()) == std::string::npos;
}

TEST(Addresses, SiteIsTheSameSecureHostInEveryLanguage)
{
    EXPECT_TRUE(is_site(QUILVANE_SITE)) << QUILVANE_SITE;
    for (int language = 0; language < language_count; ++language)
        EXPECT_EQ(row(language)[0], QUILVANE_SITE) << language;
}

TEST(Addresses, TermsPageIsCzechOnlyInCzech)
{
    // A std::string, so that + can append the path.
    const std::string site = QUILVANE_SITE;
    EXPECT_EQ(row(czech)[7], site + "/cz/eula.html");
    for (int language = 1; language < language_count; ++language)
        EXPECT_EQ(row(language)[7], site + "/en/eula.html") << language;
}

TEST(Addresses, EachLanguageHasASiteOfItsOwn)
{
    EXPECT_EQ(row(english)[8], row(english)[0]);
    EXPECT_EQ(row(czech)[8], QUILVANE_SITE_CS);
    // The set drops duplicates, so its size reaches language_count only if no two languages share
    // a site. English takes part with the common address of message 0.
    std::set<std::string> sites;
    for (int language = 0; language < language_count; ++language) {
        EXPECT_TRUE(is_site(row(language)[8])) << language << ": " << row(language)[8];
        sites.insert(row(language)[8]);
    }
    EXPECT_EQ(sites.size(), static_cast<std::size_t>(language_count));
}

TEST(Addresses, RightsNoticeNamesHolderAndYearThenReservesInTheLanguage)
{
    // The English notice supplies the first line that the other rows must repeat byte for byte, so
    // holder and year need checking against the build only once.
    const std::string& english_notice = row(english)[6];
    const auto english_break = english_notice.find('\n');
    ASSERT_NE(english_break, std::string::npos);
    const std::string first_line = english_notice.substr(0, english_break);
    EXPECT_NE(first_line.find("&#169;"), std::string::npos) << first_line;
    EXPECT_NE(first_line.find(QUILVANE_HOLDER), std::string::npos) << first_line;
    EXPECT_NE(first_line.find(QUILVANE_YEAR), std::string::npos) << first_line;
    EXPECT_EQ(english_notice.substr(english_break + 1), "All rights reserved");

    for (int language = 0; language < language_count; ++language) {
        const std::string& notice = row(language)[6];
        const auto line_break = notice.find('\n');
        ASSERT_NE(line_break, std::string::npos) << language;
        // A second line break would add a third line to the notice.
        EXPECT_EQ(notice.find('\n', line_break + 1), std::string::npos) << language;
        EXPECT_EQ(notice.substr(0, line_break), first_line) << language;
        const std::string second_line = notice.substr(line_break + 1);
        EXPECT_FALSE(second_line.empty()) << language;
        // English is the one row where this sentence is right; in another row it means the line
        // was left untranslated.
        if (language != english) {
            EXPECT_NE(second_line, "All rights reserved") << language;
        }
    }
}

}  // namespace
}  // namespace quilvane
