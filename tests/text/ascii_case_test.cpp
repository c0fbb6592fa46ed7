#include <gtest/gtest.h>

#include <string>

#include "text/ascii_case.h"

namespace quilvane {
namespace {

TEST(FindIgnoringCase, MatchesAsciiLettersInAnyCaseFromThePosition)
{
    constexpr std::size_t none = std::string_view::npos;
    struct find_case {
        std::string_view text;
        std::string_view part;
        std::size_t from;
        std::size_t at;
    };
    const find_case cases[] = {
        {"iPhone OS 16 IPHONE10,3", "iphone", 0, 0},
        {"iPhone OS 16 IPHONE10,3", "iphone", 1, 13},  // the next one from the position
        {"a<BR>b<br>", "<br>", 2, 6},
        {"x RaD", "rad", 0, 2},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9", 0, 3},  // UTF-8 letters are bytes, not folded: only the exact é matches
        {"abc", "", 0, none},  // an empty part is never found
        {"ab", "abc", 0, none},
        {"abc", "c", 3, none},
        {"abc", "c", 9, none},  // past the end
    };
    for (const find_case& c : cases)
        EXPECT_EQ(find_ignoring_case(c.text, c.part, c.from), c.at)
            << testing::PrintToString(std::string(c.text)) << " / " << testing::PrintToString(std::string(c.part))
            << " from " << c.from;
}

}  // namespace
}  // namespace quilvane
