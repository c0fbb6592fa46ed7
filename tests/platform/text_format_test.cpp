// Text formats as the app composes them, and its colour texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text_format.h"
#include "support/case_names.h"

namespace {

using platform::text_align;
using platform::text_format;

// The overlay names only size, so merged has to tell a field left out from one set to a value:
// face, colour, align and bold come through from base. The result is a new format, and base stays
// as it was.
TEST(TextFormat, MergedTakesOnlyWhatTheOverlayNames)
{
    const text_format base{.face = "Helvetica", .size = 16, .colour = 0x5a5b5b, .align = text_align::centre, .bold = false};
    const text_format refit = base.merged({.size = 12});
    EXPECT_EQ(refit.size, 12.0);
    EXPECT_EQ(refit.face, "Helvetica");
    EXPECT_EQ(refit.colour, 0x5a5b5bu);
    EXPECT_EQ(refit.align, text_align::centre);
    EXPECT_EQ(refit.bold, false);
    // Merging again builds on the first result: size is still 12, not the 16 of base, and bold
    // goes from an explicit false to true.
    const text_format recolour = refit.merged({.colour = 0x000000, .bold = true});
    EXPECT_EQ(recolour.colour, 0x000000u);  // black is a colour, not "unset"
    EXPECT_EQ(recolour.bold, true);
    EXPECT_EQ(recolour.size, 12.0);
}

struct colour_case {
    const char* text;
    std::uint32_t rgb;
};

void PrintTo(const colour_case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ColourOf : public ::testing::TestWithParam<colour_case> {};

TEST_P(ColourOf, ReadsTheAppsColourTexts)
{
    EXPECT_EQ(platform::colour_of(GetParam().text), GetParam().rgb);
}

// A valid text is a prefix and exactly six hex digits. 0x-12345 has the right length of eight
// characters, so a length check alone would let it through; the sign has to fail as a digit.
INSTANTIATE_TEST_SUITE_P(ColourTexts, ColourOf,
                         ::testing::Values(colour_case{"0x5a5b5b", 0x5a5b5b}, colour_case{"0xFF6FCD", 0xff6fcd},
                                           colour_case{"0X000000", 0x000000}, colour_case{"#E51B16", 0xe51b16},
                                           colour_case{"0xffffff", 0xffffff},
                                           // Malformed texts draw black rather than some stray colour.
                                           colour_case{"0x5a5b5", 0}, colour_case{"0x5a5b5b5", 0},
                                           colour_case{"0x5a5g5b", 0}, colour_case{"5a5b5b", 0},
                                           colour_case{"", 0}, colour_case{"0x-12345", 0}),
                         quilvane::test_support::text_case_names(&colour_case::text));

}  // namespace
