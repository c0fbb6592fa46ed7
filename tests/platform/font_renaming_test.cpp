// A font's bytes renamed and told to use its typographic metrics, as the
// build does to the fonts it embeds and the app to the system's CJK face:
// in every face of a collection, never moving a table, never reading past
// the font's end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "platform/font_renaming.h"
#include "support/case_names.h"

namespace {

void put16(std::string& s, std::size_t at, std::uint16_t v)
{
    s[at] = static_cast<char>(v >> 8);
    s[at + 1] = static_cast<char>(v & 0xff);
}

void put32(std::string& s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
}

std::string utf16(const std::string& ascii)
{
    std::string out;
    for (const char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

// One face at `at` in `font`: its directory with an OS/2 table (fsSelection
// 0x0040, REGULAR) and a name table that names the family in both encodings.
void add_face(std::string& font, std::size_t at, const std::string& family)
{
    const std::string names = "name:" + family + "|" + utf16(family);
    const std::size_t os2 = font.size();
    font += std::string(96, '\0');
    put16(font, os2 + 62, 0x0040);
    const std::size_t name = font.size();
    font += names;
    put16(font, at + 4, 2);
    std::memcpy(font.data() + at + 12, "OS/2", 4);
    put32(font, at + 12 + 8, static_cast<std::uint32_t>(os2));
    put32(font, at + 12 + 12, 96);
    std::memcpy(font.data() + at + 28, "name", 4);
    put32(font, at + 28 + 8, static_cast<std::uint32_t>(name));
    put32(font, at + 28 + 12, static_cast<std::uint32_t>(names.size()));
}

std::string one_face(const std::string& family)
{
    std::string font(44, '\0');
    put32(font, 0, 0x00010000);
    add_face(font, 0, family);
    return font;
}

std::string collection(const std::string& family)
{
    std::string font(12 + 8 + 2 * 44, '\0');
    std::memcpy(font.data(), "ttcf", 4);
    put32(font, 8, 2);
    put32(font, 12, 20);
    put32(font, 16, 64);
    add_face(font, 20, family);
    add_face(font, 64, family);
    return font;
}

std::size_t count(const std::string& haystack, const std::string& needle)
{
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

struct renaming_case {
    const char* name;
    std::string font;
    const char* renamed;
    std::size_t renamed_faces;  // each named once in ASCII and once in UTF-16
    std::size_t typographic_faces;  // with the USE_TYPO_METRICS bit
};

const renaming_case renaming_cases[] = {
    {"one face", one_face("DejaVu Sans"), "Quilvane DV", 1, 1},
    {"each face of a collection", collection("DejaVu Sans"), "Quilvane DV", 2, 2},
    {"a longer name is refused", one_face("DejaVu Sans"), "Quilvane DejaVu", 0, 0},
    {"a shorter name is refused", one_face("DejaVu Sans"), "Quilvane", 0, 0},
    {"a font cut inside its directory", one_face("DejaVu Sans").substr(0, 30), "Quilvane DV", 0, 0},
    {"a font cut inside its name table", one_face("DejaVu Sans").substr(0, 140), "Quilvane DV", 0, 1},
    {"a collection cut inside its header", collection("DejaVu Sans").substr(0, 10), "Quilvane DV", 0, 0},
};

std::size_t typographic(const std::string& font)
{
    std::size_t n = 0;
    for (std::size_t at = 0; at + 2 <= font.size(); ++at)
        if (font[at] == '\0' && static_cast<unsigned char>(font[at + 1]) == 0xC0u)  // REGULAR | USE_TYPO_METRICS
            ++n;
    return n;
}

class FontRenaming : public ::testing::TestWithParam<renaming_case> {};

TEST_P(FontRenaming, RenamesEveryFaceInPlaceOrLeavesItAsItIs)
{
    const renaming_case& c = GetParam();
    std::string font = c.font;
    platform::use_typographic_metrics(std::span<char>(font.data(), font.size()), "DejaVu Sans", c.renamed);
    ASSERT_EQ(font.size(), c.font.size()) << "no table moves";
    EXPECT_EQ(count(font, c.renamed), c.renamed_faces);
    EXPECT_EQ(count(font, utf16(c.renamed)), c.renamed_faces);
    EXPECT_EQ(count(font, "DejaVu Sans"), count(c.font, "DejaVu Sans") - c.renamed_faces);
    EXPECT_EQ(typographic(font), c.typographic_faces);
    if (c.renamed_faces == 0 && c.typographic_faces == 0) {
        EXPECT_EQ(font, c.font);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontRenaming, ::testing::ValuesIn(renaming_cases),
                         quilvane::test_support::case_names(&renaming_case::name));

}  // namespace
