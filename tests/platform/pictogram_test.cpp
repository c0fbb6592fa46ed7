// The pictogram faces: which glyph each command character draws.

#include <gtest/gtest.h>

#include <string>

#include "platform/pictogram.h"
#include "support/case_names.h"

namespace {

// A row holds the font name, the UTF-8 text given to it and the UTF-8 text expected back. All
// three point at string literals, so rows can be copied freely and own nothing.
struct glyph_case {
    const char* face;
    const char* text;
    const char* drawn;
};

// gtest finds this overload through the argument's namespace and uses it to describe a row in its
// messages; without it a row would print as raw bytes.
void PrintTo(const glyph_case& c, std::ostream* os) { *os << c.face << " '" << c.text << "'"; }

class Pictogram : public ::testing::TestWithParam<glyph_case> {};

TEST_P(Pictogram, DrawsTheGlyphOfTheCharacterInThatFace)
{
    EXPECT_EQ(platform::pictogram_text(GetParam().face, GetParam().text), GetParam().drawn);
}

// The mapping works character by character: in "34x" the 3 and the 4 become arrows while x, which
// has no glyph, passes through. The U+02DA row puts a two-byte character before the star, so it
// must come through whole. The lower-case "webdings" row pins down that face names match by case.
INSTANTIATE_TEST_SUITE_P(Glyphs, Pictogram,
                         ::testing::Values(glyph_case{"Webdings", "3", "\u25C0"},  // back
                                           glyph_case{"Webdings", "4", "\u25B6"},  // forward
                                           glyph_case{"Webdings", "5", "\u25B2"},  // show/hide
                                           glyph_case{"Webdings", "6", "\u25BC"},
                                           glyph_case{"Wingdings", "*", "\u2709"},  // e-mail
                                           glyph_case{"Wingdings 2", "3", "\u2716"},  // clear history
                                           glyph_case{"Wingdings 3", "O", "\u21B6"},  // undo
                                           glyph_case{"MS Reference Specialty", ":", "\u2630"},  // history
                                           // The same character means something else in another face.
                                           glyph_case{"Wingdings 3", "3", "3"},
                                           glyph_case{"Wingdings 2", "O", "O"},
                                           // Ordinary faces and characters without a glyph stay as they are.
                                           glyph_case{"Helvetica", "3", "3"},
                                           glyph_case{"webdings", "3", "3"},
                                           glyph_case{"Webdings", "", ""},
                                           glyph_case{"Webdings", "34x", "\u25C0\u25B6x"},
                                           glyph_case{"Wingdings", "\u02DA*", "\u02DA\u2709"}),
                         quilvane::test_support::case_names([](const glyph_case& c) {
                             // Face and text are joined because "3" occurs under several faces; no
                             // two rows share both parts.
                             return std::string(c.face) + " " + c.text;
                         }));

TEST(PictogramFaces, AreExactlyTheFiveTheAppNames)
{
    for (const char* face : {"Webdings", "Wingdings", "Wingdings 2", "Wingdings 3", "MS Reference Specialty"})
        EXPECT_TRUE(platform::is_pictogram_face(face)) << face;
    // "Wingdings 4" and "Webdings " with its trailing space are near misses: a prefix match or a
    // trimmed comparison would wrongly accept them.
    for (const char* face : {"Helvetica", "", "Wingdings 4", "Webdings "})
        EXPECT_FALSE(platform::is_pictogram_face(face)) << face;
}

}  // namespace
