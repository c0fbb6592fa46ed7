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
        {"text", "a\xFF"
                 "b\xC3"},
        {"lines", "x\ny"},
        {"ring", "30\xCB\x9A"},
    };
    EXPECT_EQ(json_line(value), "{\"text\":\"a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD\",\"lines\":\"x\\ny\",\"ring\":\"30\xCB\x9A\"}");
}

// The direct writer of the batch answers must write every text as the
// library does: escapes, control characters, every length of UTF-8 and each
// kind of broken sequence (overlong, surrogate, past U+10FFFF, cut short).
TEST(AppendJsonString, WritesEveryTextAsTheLibraryDoes)
{
    const std::string texts[] = {
        "",
        "Angle \xCE\xB1 : 36.87<br>",
        "quote \" back \\ slash /",
        std::string("\b\f\n\r\t\x01\x1F\x7F") + '\0' + "end",
        "\xE3\x81\x82 \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF",
        "overlong \xC0\xAF \xE0\x80\xAF",
        "surrogate \xED\xA0\x80",
        "past the end \xF4\x90\x80\x80 \xF5\x80",
        "cut \xE3\x81",
        "lone \x80 continuation",
    };
    for (const std::string& text : texts) {
        std::string written;
        append_json_string(written, text);
        EXPECT_EQ(written, json_line(nlohmann::ordered_json(text))) << "text of " << text.size() << " bytes";
    }
}

}  // namespace
}  // namespace quilvane
