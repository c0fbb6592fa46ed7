// The names a screen reader hears, in every language, through the session
// dump: a control's name outside English is the English one only where the
// language writes the word so too ("E-mail" in Czech, "Orange" in German) or
// where the app keeps English everywhere ("OK" and the version line).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "i18n/catalogue.h"
#include "i18n/languages.h"
#include "i18n/own_words.h"
#include "run_tool.h"
#include "session_dumps.h"

namespace quilvane {
namespace {

using json = nlohmann::ordered_json;

// Start, keypad up, a failed solve with the panel up, the settings view, the about view.
const std::string script =
    "dump\ntap field_0_0\ndump\ntype 5\ntap field_2_0\ntype 4\nkey =\ndump\n"
    "tap btn_info\ndump\ntap btn_about\ndump\n";
constexpr std::size_t dump_count = 5;

// Per dump, each named element by its field and name (and place among
// elements so called): what the screen reader hears.
using heard = std::vector<std::map<std::string, std::string>>;

heard names_heard(int language)
{
    const auto run = test::run_tool({"session", "--lang", std::string(language_code(language)), "--data-dir",
                                     testing::session_dir("names_" + std::string(language_code(language)))},
                                    script);
    EXPECT_EQ(run.status, 0) << run.err;
    heard out;
    for (const json& dump : testing::dumps(run.out)) {
        std::map<std::string, std::string> names;
        std::map<std::string, int> seen;
        for (const json& e : dump["elements"]) {
            const std::string name = e["accessible"]["name"];
            if (e["visible"] != true || e["accessible"]["role"] == "none" || name.empty())
                continue;
            std::string key = std::string(e["field"]) + "/" + std::string(e["name"]);
            // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) on "#" + a temporary.
            key += '#';
            key += std::to_string(seen[key]++);
            names[key] = name;
        }
        out.push_back(names);
    }
    return out;
}

bool has_latin_letter(const std::string& text)
{
    for (char ch : text)
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
            return true;
    return false;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// What the language itself writes: its messages, its own words, the names
// of the languages in the list.
std::set<std::string> written_in(int language)
{
    std::set<std::string> words;
    for (const std::string& m : ma_mg_message()[static_cast<std::size_t>(language)])
        words.insert(trimmed(m));
    for (int n = 0; n < own_word_count; ++n)
        words.insert(own_word(language, static_cast<own_word_id>(n)));
    for (std::string_view label : language_labels())
        words.insert(trimmed(std::string(label)));
    return words;
}

// English everywhere by design: the OK button and the version line.
bool english_everywhere(const std::string& key)
{
    return key.starts_with("btn_ok/") || key.starts_with("mb_app_version/");
}

const heard& english_names()
{
    static const heard names = names_heard(english);
    return names;
}

class SessionLanguageNames : public ::testing::TestWithParam<int> {};

TEST_P(SessionLanguageNames, NoNameStaysEnglishButWordsTheLanguageWritesSo)
{
    const int language = GetParam();
    const heard& in_english = english_names();
    const heard in_language = names_heard(language);
    ASSERT_EQ(in_english.size(), dump_count);
    ASSERT_EQ(in_language.size(), dump_count);
    const std::set<std::string> own = written_in(language);
    for (std::size_t d = 0; d < dump_count; ++d)
        for (const auto& [key, name] : in_language[d]) {
            const auto english_name = in_english[d].find(key);
            if (english_name == in_english[d].end())
                continue;
            if (name != english_name->second || !has_latin_letter(name) || english_everywhere(key))
                continue;
            EXPECT_TRUE(own.contains(name)) << "dump " << d << ", " << key << " is read in English: " << name;
        }
    // The screens were all there: the keypad, the panel, the settings and the about view.
    const std::pair<std::size_t, const char*> on_screen[] = {
        {0, "btn_back"}, {1, "ma_btns[3]/3#0"}, {2, "result_webview"}, {3, "ma_btn_colors[0]"}, {4, "m_HelpBtn"}};
    for (const auto& [d, element] : on_screen) {
        bool found = false;
        std::string tail = "/";
        tail += element;
        for (const auto& [key, name] : in_language[d])
            found = found || key.starts_with(element) || key.find(tail) != std::string::npos;
        EXPECT_TRUE(found) << "dump " << d << " has no " << element;
    }
}

std::vector<int> languages_but_english()
{
    std::vector<int> out;
    for (int language = 0; language < language_count; ++language)
        if (language != english)
            out.push_back(language);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, SessionLanguageNames, ::testing::ValuesIn(languages_but_english()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(language_code(info.param));
                         });

// The names change with the screen: German chosen in the settings reads
// German on the calculator screen rebuilt by OK, the keys and the pictograms too.
TEST(SessionLanguageNames, FollowTheLanguageChosenOnceTheScreenIsRebuilt)
{
    const auto run = test::run_tool({"session", "--lang", "en", "--data-dir", testing::session_dir("names_switch")},
                                    "tap field_0_0\ndump\ntap btn_info\nchoose btn_language 3\ntap btn_ok\n"
                                    "tap field_0_0\ndump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> d = testing::dumps(run.out);
    ASSERT_EQ(d.size(), 2u);
    const std::pair<const char*, const char*> names[] = {
        {"btn_back", "Zurück"},
        {"3", "Zeichen löschen"},
        {"7", "Alles löschen"},
        {"11", "Feld löschen"},
        {"15", "Dezimalpunkt"},
        {"btn_format_0", "Rechtwinkliges Dreieck"},
        {"field_0_0", "Höhe(h)"},
    };
    for (const auto& [element, german] : names) {
        SCOPED_TRACE(element);
        const json* before = testing::element_named(d[0], element);
        const json* after = testing::element_named(d[1], element);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ((*after)["accessible"]["name"], german);
        EXPECT_NE((*before)["accessible"]["name"], german);
    }
    EXPECT_EQ((*testing::element_named(d[0], "3"))["accessible"]["name"], "Delete character");
}

}  // namespace
}  // namespace quilvane
