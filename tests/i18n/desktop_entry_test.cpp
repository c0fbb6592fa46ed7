// The desktop entry and the AppStream metainfo speak every language of the
// catalogue: a menu or a software centre in that language shows our words.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "i18n/catalogue.h"
#include "i18n/languages.h"

namespace quilvane {
namespace {

std::string read_file(const std::string& relative)
{
    std::ifstream in(std::string(QUILVANE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The locale the desktop files name a language by: Norwegian is Bokmål, and
// the Chinese of the catalogue is the simplified one.
std::string locale_of(int language)
{
    const std::string code(language_code(language));
    if (code == "no")
        return "nb";
    if (code == "zh")
        return "zh_CN";
    return code;
}

std::map<std::string, std::string> desktop_keys()
{
    std::map<std::string, std::string> keys;
    std::istringstream in(read_file("data/quilvane.desktop"));
    for (std::string line; std::getline(in, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            keys[line.substr(0, eq)] = line.substr(eq + 1);
    return keys;
}

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(DesktopEntry, NamesDescribesAndCommentsInEveryLanguage)
{
    const auto keys = desktop_keys();
    for (int language = 0; language < language_count; ++language) {
        if (language == english)
            continue;
        const std::string locale = locale_of(language);
        SCOPED_TRACE(locale);
        for (const char* key : {"Name", "GenericName", "Comment"}) {
            const auto it = keys.find(std::string(key) + "[" + locale + "]");
            ASSERT_NE(it, keys.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
        }
        // The product's name stays; what it is and does is translated.
        EXPECT_EQ(keys.at("Name[" + locale + "]"), keys.at("Name"));
        EXPECT_NE(keys.at("GenericName[" + locale + "]"), keys.at("GenericName"));
        EXPECT_NE(keys.at("Comment[" + locale + "]"), keys.at("Comment"));
    }
}

TEST(Metainfo, SummaryAndEveryPartOfTheDescriptionInEveryLanguage)
{
    const std::string metainfo = read_file("data/quilvane.metainfo.xml.in");
    const std::size_t paragraphs = count_of(metainfo, "<p>");
    const std::size_t items = count_of(metainfo, "<li>");
    ASSERT_GT(paragraphs, 0u);
    for (int language = 0; language < language_count; ++language) {
        if (language == english)
            continue;
        const std::string lang = "xml:lang=\"" + locale_of(language) + "\"";
        SCOPED_TRACE(lang);
        EXPECT_EQ(count_of(metainfo, "<summary " + lang + ">"), 1u);
        EXPECT_EQ(count_of(metainfo, "<p " + lang + ">"), paragraphs);
        EXPECT_EQ(count_of(metainfo, "<li " + lang + ">"), items);
    }
}

}  // namespace
}  // namespace quilvane
