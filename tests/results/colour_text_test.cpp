/*
 * Checks the two ways a colour text is read: colour_number turns it into a number for drawing or
 * gives nothing, and colour_for_document rewrites its prefix for a document without judging the
 * rest.
 */
#include "results/colour_text.h"

#include <gtest/gtest.h>

namespace quilvane {
namespace {

TEST(ColourText, NumberForDrawing)
{
    struct number_case {
        const char* text;
        std::optional<std::uint32_t> number;
    };
    // One to six hex digits are accepted, so 0xf is 15. Black gives 0 while a bad text gives
    // nullopt, which keeps the two apart.
    for (const number_case c : {number_case{"0xb92129", 0xb92129u}, number_case{"0xFFFFFF", 0xffffffu},
                                number_case{"0x000000", 0u}, number_case{"0xf", 0xfu},
                                number_case{"0Xff6fcd", 0xff6fcdu}, number_case{"", std::nullopt},
                                number_case{"0x", std::nullopt}, number_case{"b92129", std::nullopt},
                                number_case{"#b92129", std::nullopt}, number_case{"0xb9212g", std::nullopt},
                                number_case{"0x1234567", std::nullopt}, number_case{"0x-12345", std::nullopt}}) {
        EXPECT_EQ(colour_number(c.text), c.number) << c.text;
    }
}

TEST(ColourText, DocumentFormReplacesEveryPrefix)
{
    EXPECT_EQ(colour_for_document("0xb92129"), "#b92129");
    EXPECT_EQ(colour_for_document("0x1921d1"), "#1921d1");
    // Both prefixes are replaced, though the result is no colour.
    EXPECT_EQ(colour_for_document("0x0x12"), "##12");
    EXPECT_EQ(colour_for_document("#777777"), "#777777");
    EXPECT_EQ(colour_for_document(""), "");
}

}  // namespace
}  // namespace quilvane
