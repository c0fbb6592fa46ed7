/*
 * Checks the captions written in full: shortened words are spelled out, and other captions keep
 * their words but lose the blank that the catalogue has at the end. Field titles reach the same
 * texts through mode and field.
 */
#include "i18n/full_captions.h"

#include <gtest/gtest.h>

#include "i18n/catalogue.h"

namespace quilvane {
namespace {

constexpr int russian = 2, german = 3, finnish = 10, greek = 11, polish = 18;

TEST(FullCaptions, ShortenedCaptionsAreSpelledOut)
{
    struct spelled {
        int language;
        int message;
        const char* text;
    };
    // "Right Triangle " in the catalogue becomes "Right Triangle" here, so even a caption with
    // nothing to spell out differs by its blank.
    const spelled cases[] = {
        {russian, 19, "Прямоугольный треугольник"},
        {finnish, 19, "Suorakulmainen kolmio"},
        {greek, 19, "Ορθογώνιο τρίγωνο"},
        {polish, 23, "Przeciwprostokątna(H)"},  // the letter stays
        {russian, 23, "Гипотенуза"},  // a title without a letter gains none
        {english, 19, "Right Triangle"},
        {english, 23, "Hypotenuse(H)"},
        {german, 20, "Dreieck"},  // other captions as they stand
        {german, 21, "Höhe(h)"},
    };
    for (const spelled& c : cases)
        EXPECT_EQ(caption_in_full(c.language, c.message), c.text) << c.language << " " << c.message;
}

TEST(FullCaptions, FieldTitlesFollowTheMode)
{
    // Field 2 is message 23, the hypotenuse, in mode 0 and message 31 in mode 1.
    EXPECT_EQ(field_title_in_full(polish, 0, 2), "Przeciwprostokątna(H)");
    EXPECT_EQ(field_title_in_full(polish, 1, 2), caption_in_full(polish, 31));  // side c
    EXPECT_EQ(field_title_in_full(english, 1, 6), "Perimeter");
}

TEST(FullCaptions, OutOfRangeGivesNothing)
{
    // Each call has one index out of range.
    EXPECT_EQ(caption_in_full(-1, 19), "");
    EXPECT_EQ(caption_in_full(language_count, 19), "");
    EXPECT_EQ(caption_in_full(english, -1), "");
    EXPECT_EQ(caption_in_full(english, message_count), "");
    EXPECT_EQ(field_title_in_full(english, 2, 0), "");
    EXPECT_EQ(field_title_in_full(english, 0, 8), "");
}

}  // namespace
}  // namespace quilvane
