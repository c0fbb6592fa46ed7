/*
 * Checks the words the app adds beside the catalogue, looked up by language and word id. The main
 * source of truth is a Markdown file of reviewed tables: cells_of() splits its lines,
 * reviewed_terms() pairs each filled cell with the language of its row and the word of its column,
 * and the first test compares the result with own_word(). The other tests need no file and check
 * rules over all languages and ids, such as no empty words, no stray blanks and no English left in
 * a translation.
 */
#include "i18n/own_words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "i18n/utf8_text.h"

namespace quilvane {
namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    // A text of blanks only, or an empty one, gives an empty string; this return also keeps npos
    // out of the substr() below.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Splits a table line into trimmed cells. The line must start with "|", which substr(1) drops so
// that no empty cell comes before the first column; the caller checks this. A "|" inside a cell
// would split it.
std::vector<std::string> cells_of(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');)
        cells.push_back(trimmed(cell));
    // getline yields nothing after the closing "|", so what is dropped here is an empty last
    // column: "| cs | a | |" gives "cs" and "a". The caller stops at cells.size(), so the shorter
    // row does no harm.
    if (!cells.empty() && cells.back().empty() && line.back() == '|')
        cells.pop_back();
    return cells;
}

// Which word a column of the reviewed tables holds, by its header.
const std::map<std::string, own_word_id>& word_of_header()
{
    using enum own_word_id;
    // Keys must match the header cells exactly, case included: "Right triangle" and "right" are
    // different words. A new column in the tables needs an entry here.
    static const std::map<std::string, own_word_id> headers = {
        {"Back", back},
        {"Forward", forward},
        {"Undo", undo},
        {"History", history},
        {"E-mail", email},
        {"Clear history", clear_history},
        {"Hide results", hide_results},
        {"Results", results},
        {"Dark blue", dark_blue},
        {"Light blue", light_blue},
        {"Green", green},
        {"Orange", orange},
        {"Red", red},
        {"Purple", purple},
        {"Grey", grey},
        {"←", delete_character},
        {"C", clear_all},
        {"CE", clear_entry},
        {".", decimal_point},
        {"Right triangle", right_triangle},
        {"Hypotenuse", hypotenuse},
        {"Height", height},
        {"Median", median},
        {"Angle bisector", angle_bisector},
        {"Inradius", inradius},
        {"Circumradius", circumradius},
        {"Kind", type},
        {"First triangle", first_triangle},
        {"Second triangle", second_triangle},
        {"scalene", scalene},
        {"isosceles", isosceles},
        {"equilateral", equilateral},
        {"acute", acute},
        {"right", right},
        {"obtuse", obtuse},
    };
    return headers;
}

struct reviewed_term {
    int language;
    own_word_id id;
    std::string text;
};

// Every filled cell of the reviewed tables; an empty cell gives no term.
std::vector<reviewed_term> reviewed_terms()
{
    std::ifstream in(std::string(QUILVANE_SOURCE_DIR) + "/tests/i18n/reviewed_words.md");
    // An EXPECT, because the ASSERT macros need a function that returns void. If the file cannot
    // be opened the list stays empty, and the counts in the calling test fail too.
    EXPECT_TRUE(in) << "reviewed_words.md";
    std::vector<reviewed_term> terms;
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '|') {
            // A line outside a table ends the current one. Without a header the loop over the
            // cells adds nothing, so a table cannot be read with the columns of the one before it.
            header.clear();
            continue;
        }
        const std::vector<std::string> cells = cells_of(line);
        // Skips a line with no cells and the rule of dashes below a header.
        if (cells.empty() || cells[0].starts_with("---"))
            continue;
        // An empty first cell marks the header, since the other rows start with a language code
        // there. The empty cell is kept, so that header[i] and cells[i] mean the same column.
        if (cells[0].empty()) {
            header = cells;
            for (std::size_t i = 1; i < header.size(); ++i)
                EXPECT_TRUE(word_of_header().contains(header[i])) << "no word for the column " << header[i];
            continue;
        }
        const int language = language_index_of_code(cells[0]);
        // An unknown code gives -1 and the row is still read; own_word() returns an empty text for
        // that index, so its terms fail the comparison as well.
        EXPECT_GE(language, 0) << line;
        for (std::size_t i = 1; i < cells.size() && i < header.size(); ++i)
            if (!cells[i].empty() && word_of_header().contains(header[i]))
                terms.push_back({language, word_of_header().at(header[i]), cells[i]});
    }
    return terms;
}

TEST(OwnWords, FollowTheReviewedTerms)
{
    const std::vector<reviewed_term> terms = reviewed_terms();
    std::set<own_word_id> checked;
    for (const reviewed_term& t : terms) {
        EXPECT_EQ(own_word(t.language, t.id), t.text)
            << language_code(t.language) << " word " << static_cast<int>(t.id);
        // The set holds ids rather than terms, so the size check below relies on each header
        // standing for a word of its own.
        checked.insert(t.id);
    }
    // Every column was read: a table that no longer parses would check nothing.
    EXPECT_EQ(checked.size(), word_of_header().size());
    // A lower bound that notices rows lost in reading even while each column still has some term.
    EXPECT_GT(terms.size(), std::size_t{500});
}

TEST(OwnWords, EveryWordIsSetAndWellFormedInEveryLanguage)
{
    for (int language = 0; language < language_count; ++language)
        for (int n = 0; n < own_word_count; ++n) {
            const std::string& word = own_word(language, static_cast<own_word_id>(n));
            SCOPED_TRACE(std::string(language_code(language)) + " word " + std::to_string(n));
            EXPECT_FALSE(word.empty());
            EXPECT_TRUE(test::decode_utf8(word).has_value()) << word;
        }
}

// Words are names and labels: a blank at either end would be read or laid out.
TEST(OwnWords, NoWordStartsOrEndsInABlankButTheSeparator)
{
    for (int language = 0; language < language_count; ++language)
        for (int n = 0; n < own_word_count; ++n) {
            const auto id = static_cast<own_word_id>(n);
            // The separator ends in a blank in most languages, as ", ".
            if (id == own_word_id::kind_separator)
                continue;
            const std::string& word = own_word(language, id);
            EXPECT_EQ(trimmed(word), word) << language_code(language) << " word " << n;
        }
}

TEST(OwnWords, KindsAreJoinedAsEachLanguageJoinsThem)
{
    for (int language = 0; language < language_count; ++language) {
        const std::string code(language_code(language));
        // The Japanese and Chinese mark "、" stands without a blank, unlike the comma.
        EXPECT_EQ(own_word(language, own_word_id::kind_separator), code == "ja" || code == "zh" ? "、" : ", ")
            << code;
    }
}

TEST(OwnWords, EnglishLabelsAreSpelledOut)
{
    EXPECT_EQ(own_word(english, own_word_id::type), "Type");
    EXPECT_EQ(own_word(english, own_word_id::angle_bisector), "Angle bisector");
    EXPECT_EQ(own_word(english, own_word_id::settings_not_saved), "The settings could not be saved.");
    EXPECT_EQ(own_word(english, own_word_id::details_two_triangles), "Details: two triangles");
}

TEST(OwnWords, OutOfRangeGivesNothing)
{
    EXPECT_EQ(own_word(-1, own_word_id::back), "");
    EXPECT_EQ(own_word(language_count, own_word_id::back), "");
    // Ids are tried on both sides of the valid ones: the end marker and -1.
    EXPECT_EQ(own_word(english, own_word_id::end), "");
    EXPECT_EQ(own_word(english, static_cast<own_word_id>(-1)), "");
}

// A row left in English would pass every other rule; outside English a word
// is the English one only where the language writes it so too.
TEST(OwnWords, TranslationsAreNotEnglishButForSharedWords)
{
    // Pairs of language code and word, compared by text and not by id. Danish may keep "Median",
    // for example, but the same word in the German row would fail.
    const std::set<std::pair<std::string, std::string>> shared = {
        {"cs", "E-mail"},
        {"fr", "E-mail"},
        {"pt", "E-mail"},
        {"da", "E-mail"},
        {"nl", "E-mail"},
        {"it", "E-mail"},
        {"pl", "E-mail"},
        {"de", "Orange"},
        {"fr", "Orange"},
        {"da", "Orange"},
        {"sv", "Orange"},
        {"de", "Hypotenuse"},
        {"da", "Hypotenuse"},
        {"fr", "Type"},
        {"da", "Type"},
        {"no", "Type"},
        {"da", "Median"},
        {"no", "Median"},
        {"sv", "Median"},
        {"de", "Details"},
        {"nl", "Details"},
        {"it", "Area"},
        {"sv", "Area"},
        {"fr", "Second triangle"},
    };
    for (int language = 0; language < language_count; ++language) {
        if (language == english)
            continue;
        const std::string code(language_code(language));
        for (int n = 0; n < own_word_count; ++n) {
            const auto id = static_cast<own_word_id>(n);
            // ", " is the right separator in most languages, so being equal to English says
            // nothing here.
            if (id == own_word_id::kind_separator)
                continue;
            const std::string& word = own_word(language, id);
            if (word == own_word(english, id)) {
                EXPECT_TRUE(shared.contains({code, word})) << code << " word " << n << " is English: " << word;
            }
        }
    }
}

}  // namespace
}  // namespace quilvane
