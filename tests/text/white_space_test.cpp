// The white space rule that number reading, the unit marks and the results
// tidying share.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "text/white_space.h"

namespace quilvane {
namespace {

// The shared rule of the texts around numbers: how many bytes of white space
// start at a position, never a part of a character, never past the end.
TEST(WhiteSpaceAt, MeasuresOneWholeCharacterAtThePosition)
{
    struct space_case {
        std::string text;
        std::size_t pos;
        std::size_t length;
    };
    const space_case cases[] = {
        {" 1", 0, 1}, {"\t", 0, 1}, {"\r\n", 1, 1}, {"1\xc2\xa0", 1, 2}, {"\xe3\x80\x80", 0, 3}, {"\xe2\x80\x8a", 0, 3}, {"\xef\xbb\xbf", 0, 3}, {"1", 0, 0}, {"", 0, 0}, {" ", 1, 0}, {"\xe3\x80\x80", 1, 0},  // inside a character
        {"\xe3\x80", 0, 0},  // cut short by the end
        {"\xe1\xa0\x8e", 0, 0},
        {"\xe2\x80\x8b", 0, 0},  // U+180E, U+200B
        {"\xc0\xa0", 0, 0},  // an overlong encoding of a space
    };
    for (const space_case& c : cases)
        EXPECT_EQ(white_space_at(c.text, c.pos), c.length) << "at " << c.pos << " of " << testing::PrintToString(c.text);
}

TEST(TrimWhiteSpace, KeepsTheCoreAndMalformedBytes)
{
    struct trim_case {
        std::string text;
        std::string core;
    };
    const trim_case cases[] = {
        {"", ""},
        {" \t\n", ""},
        {"\xE3\x80\x80"
         "12"
         "\xC2\xA0",
         "12"},  // ideographic space, NBSP
        {"\xE1\xA0\x8E"
         "1",
         "\xE1\xA0\x8E"
         "1"},  // U+180E is not white space
        {" \xFF ", "\xFF"},  // a malformed byte stays
        {" a b ", "a b"},
    };
    for (const trim_case& c : cases)
        EXPECT_EQ(trim_white_space(c.text), c.core) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace quilvane
