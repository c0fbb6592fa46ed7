#include <gtest/gtest.h>

#include <string>

#include "text/utf16.h"

namespace quilvane {
namespace {

TEST(Utf16Length, CountsCodeUnitsNotBytes)
{
    const struct {
        std::string text;
        std::size_t units;
    } cases[] = {
        {"", 0},
        {"123.45", 6},
        {"30\xcb\x9a", 3} /* 30 and the ring mark U+02DA */,
        {"1.5 rad", 7},
        {"\xe2\x82\xac", 1} /* euro sign */,
        {"\xf0\x9f\x98\x80", 2} /* emoji: a pair */,
        {std::string("a\0b", 3), 3},
        // Malformed: one unit for each byte outside a well-formed sequence.
        {"\x80", 1},
        {"\xc3", 1},
        {"\xe2\x82", 2},
        {"\xc0\xaf", 2} /* overlong */,
        {"\xed\xa0\x80", 3} /* encoded surrogate */,
        {"\xf4\x90\x80\x80", 4} /* above U+10FFFF */,
        {"\xff"
         "5",
         2},
        {"\xc3"
         "5",
         2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf16_length(c.text), c.units) << c.text;
    }
}

TEST(Utf8Sequence, DecodesOneCodePoint)
{
    char32_t cp = 0;
    EXPECT_EQ(utf8_sequence("\xcb\x9a", 0, cp), 2u);
    EXPECT_EQ(cp, U'\u02DA');
    EXPECT_EQ(utf8_sequence("a\xf0\x9f\x98\x80", 1, cp), 4u);
    EXPECT_EQ(cp, U'\U0001F600');
    EXPECT_EQ(utf8_sequence("\xe2\x82", 0, cp), 0u);  // truncated: never reads past the end
}

}  // namespace
}  // namespace quilvane
