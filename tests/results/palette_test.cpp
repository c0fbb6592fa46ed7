/*
 * Checks the colour table mga_color and the lookup theme_at that reads it. The tests go from the
 * form of each colour string, through the values the themes share, to the default entry and what
 * an index outside the table yields. They only read the table, so they can run in any order.
 */
#include "results/palette.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "results/colour_text.h"

namespace quilvane {
namespace {

std::array<std::string_view, 8> roles(const theme_colors& t)
{
    return {t.screencolor, t.bgcolor, t.textcolor, t.textcolor3, t.disabledtextcolor,
            t.textcolor2, t.btncolor, t.btnovercolor};
}

TEST(Palette, SevenThemesOfWellFormedColours)
{
    ASSERT_EQ(mga_color.size(), 7u);
    for (const theme_colors& theme : mga_color) {
        for (std::string_view colour : roles(theme)) {
            SCOPED_TRACE(std::string(colour));
            // A bare "0x" would pass both text checks below, so the length is settled first: two
            // prefix characters plus six digits.
            ASSERT_EQ(colour.size(), 8u);
            EXPECT_EQ(colour.substr(0, 2), "0x");
            EXPECT_EQ(colour.find_first_not_of("0123456789abcdef", 2), std::string_view::npos);
            EXPECT_TRUE(colour_number(colour).has_value());
        }
    }
}

TEST(Palette, SharedRolesAgreeAcrossThemes)
{
    std::set<std::string_view> backgrounds;
    for (const theme_colors& theme : mga_color) {
        EXPECT_EQ(theme.screencolor, "0xffffff");
        EXPECT_EQ(theme.btncolor, "0xffffff");
        EXPECT_EQ(theme.disabledtextcolor, "0x969696");
        EXPECT_EQ(theme.textcolor2, "0x313131");
        EXPECT_EQ(theme.textcolor3, theme.textcolor);
        backgrounds.insert(theme.bgcolor);
    }
    EXPECT_EQ(backgrounds.size(), 7u);  // each theme is its own hue
}

TEST(Palette, DefaultThemeIsRedAndGreyIsUniform)
{
    EXPECT_EQ(default_theme, 4);
    EXPECT_EQ(mga_color[4].bgcolor, "0xd51320");
    EXPECT_EQ(colour_for_document(mga_color[4].btnovercolor), "#b92129");
    // Theme 6: field text, toolbar glyphs and computed values all one grey.
    EXPECT_EQ(mga_color[6].textcolor3, "0x313131");
    EXPECT_EQ(mga_color[6].textcolor, "0x313131");
}

TEST(Palette, IndexOutsideTheTableGivesTheDefault)
{
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // braced list needs one type throughout.
    for (int index : {-1, 7, 1000, -2147483647 - 1})
        EXPECT_EQ(&theme_at(index), &mga_color[4]) << index;
    // Comparing addresses shows that theme_at refers to the table's own element, not to a copy.
    for (int index = 0; index < theme_count; ++index)
        EXPECT_EQ(&theme_at(index), &mga_color[static_cast<std::size_t>(index)]);
}

}  // namespace
}  // namespace quilvane
