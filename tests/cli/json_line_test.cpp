// What the tool prints as JSON: one line, and a broken UTF-8 sequence in a
// text from outside becomes U+FFFD instead of an exception.

#include "cli/json_line.h"

#include <string>

#include <gtest/gtest.h>

namespace quilvane {
namespace {

TEST(JsonLine, ReplacesBrokenUtf8AndStaysOneLine)
{
    const nlohmann::ordered_json value = {
        {"text", "a\xFF" "b\xC3"},
        {"lines", "x\ny"},
        {"ring", "30\xCB\x9A"},
    };
    EXPECT_EQ(json_line(value), "{\"text\":\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\",\"lines\":\"x\\ny\",\"ring\":\"30\xCB\x9A\"}");
}

}  // namespace
}  // namespace quilvane
