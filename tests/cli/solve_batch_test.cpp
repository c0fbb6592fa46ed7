// Batch lines from a hostile source: each gets one answer, in bounded memory,
// and no line ends the run.

#include "cli/solve_batch.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace quilvane {
namespace {

using nlohmann::json;
using namespace std::string_literals;

// The smallest request these tests expect to be solved, with status 1. The longer lines are built
// around it, so a refusal comes from what was added.
const std::string good = R"({"fields":["3","4"]})";

// The label ends up in the test's name, so it must be unique and made of letters, digits and
// underscores. The line is a std::string because some lines hold NUL bytes, which a C string would
// end at.
struct hostile_line {
    const char* label;
    std::string line;
    int status;
    // GoogleTest finds this function when it prints a parameter. It gives the label and the size
    // only, since one of the lines is a mebibyte of brackets.
    friend void PrintTo(const hostile_line& c, std::ostream* os) { *os << c.label << " (" << c.line.size() << " bytes)"; }
};

class BatchLine : public ::testing::TestWithParam<hostile_line> {};

TEST_P(BatchLine, GetsOneAnswerWithItsStatus)
{
    const std::string answer = answer_request_line(GetParam().line, {});
    // Parsing is a check of its own: an answer that is not JSON throws, and GoogleTest reports the
    // exception as a failure.
    const json parsed = json::parse(answer);
    EXPECT_EQ(parsed["status"], GetParam().status) << answer;
    if (GetParam().status == -2) {
        EXPECT_TRUE(parsed["error"].is_string());
    }
}

std::string nested(int depth, const std::string& inside)
{
    return std::string(static_cast<std::size_t>(depth), '[') + inside + std::string(static_cast<std::size_t>(depth), ']');
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A good request with an unknown key "x" holding `n` zeros: 4 + n values in all.
std::string with_elements(int n)
{
    std::string zeros = repeated("0,", n);
    // Takes off the comma after the last zero, which JSON does not allow. This needs n to be at
    // least 1, since pop_back on an empty string is undefined.
    zeros.pop_back();
    return R"({"fields":["3","4"],"x":[)" + zeros + "]}";
}

// The pairs at a limit differ by one step. 63 arrays inside the object make a depth of 64 and
// pass, 64 make 65 and are refused. By the count above, 1020 zeros make 1024 values and pass, 1021
// do not. Brackets and commas inside a text count for neither limit, even after an escaped quote.
// The s suffix keeps the bytes after a NUL: without it "\0junk" would add nothing and the line
// would be the good one.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchLine,
    ::testing::Values(
        hostile_line{"good", good, 1},
        hostile_line{"nul_then_junk", good + "\0junk"s, -2},
        hostile_line{"nul_inside_a_text", R"({"fields":["3)"s + "\0"s + R"(","4"]})", -2},
        hostile_line{"nul_alone", "\0"s, -2},
        hostile_line{"deep_unclosed", std::string(1 << 20, '['), -2},
        hostile_line{"deep_closed", nested(100000, ""), -2},
        hostile_line{"just_too_deep", R"({"fields":["3","4"],"x":)" + nested(64, "") + "}", -2},
        hostile_line{"deep_enough", R"({"fields":["3","4"],"x":)" + nested(63, "") + "}", 1},
        hostile_line{"brackets_inside_a_text", R"({"fields":["3","4"],"x":")" + std::string(1000, '[') + "\"}", 1},
        hostile_line{"escaped_quote_then_brackets",
                     R"({"fields":["3","4"],"x":"\"[[["})", 1},
        hostile_line{"values_at_the_bound", with_elements(1020), 1},
        hostile_line{"one_value_too_many", with_elements(1021), -2},
        hostile_line{"half_a_million_elements", with_elements(500000), -2},
        hostile_line{"many_empty_arrays", "[" + repeated("[],", 100000) + "[]]", -2},
        hostile_line{"many_members", "{" + repeated(R"("k":0,)", 2000) + R"("fields":["3","4"]})", -2},
        hostile_line{"commas_inside_a_text", R"({"fields":["3","4"],"x":")" + std::string(5000, ',') + "\"}", 1},
        hostile_line{"broken_utf8", "{\"fields\":[\"3\xFF\",\"4\"]}", -2},
        hostile_line{"empty", "", -2}),
    [](const auto& info) { return std::string(info.param.label); });

// Requests whose keys come twice, nest, or hold values of the wrong kind:
// the last of a repeated key counts, keys of inner objects do not, and each
// refusal names the key it refuses.
struct request_case {
    const char* label;
    std::string line;
    std::string error;  // empty: the request is solved
};

class RequestKeys : public ::testing::TestWithParam<request_case> {};

// An empty expected error stands for a solved request. Otherwise the message is compared whole, so
// a change of its wording has to be made here too.
TEST_P(RequestKeys, AreReadAsTheLastValueOfEachTopLevelKey)
{
    const json answer = json::parse(answer_request_line(GetParam().line, {}));
    if (GetParam().error.empty()) {
        EXPECT_EQ(answer["status"], 1) << answer;
    } else {
        EXPECT_EQ(answer["status"], -2) << answer;
        EXPECT_EQ(answer["error"], GetParam().error);
    }
}

const std::string fields_error = "\"fields\" must be an array of at most 6 texts";
const std::string mode_error = "\"mode\" must be 0 or 1";

// Repeated keys are tried in both orders, since a bad value must be forgotten when a good one
// follows and must count when it comes last. Seven fields followed by two must leave nothing of
// the seven. 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit number, and must not
// wrap round to an accepted mode. 1.0 is refused although it equals 1. A null is refused for
// "mode" but accepted for "from_unit".
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestKeys,
    ::testing::Values(
        request_case{"last_mode_counts", R"({"mode":5,"mode":0,"fields":["3","4"]})", ""},
        request_case{"last_mode_refused", R"({"mode":0,"mode":5,"fields":["3","4"]})", mode_error},
        request_case{"fields_then_a_text", R"({"fields":["3","4"],"fields":"3"})", fields_error},
        request_case{"a_text_then_fields", R"({"fields":"3","fields":["3","4"]})", ""},
        request_case{"longer_fields_then_shorter", R"({"fields":["1","1","1","1","1","1","1"],"fields":["3","4"]})",
                     ""},
        request_case{"seven_fields", R"({"fields":["3","4","","","","",""]})", fields_error},
        request_case{"an_array_among_fields", R"({"fields":[["3"],"4"]})", fields_error},
        request_case{"a_number_among_fields", R"({"fields":["3",4]})", fields_error},
        request_case{"an_object_as_fields", R"({"fields":{"0":"3"}})", fields_error},
        request_case{"inner_keys_ignored", R"({"x":{"mode":5,"fields":3},"y":[{"dp":9}],"fields":["3","4"]})", ""},
        request_case{"mode_past_long_long", R"({"mode":18446744073709551615,"fields":["3","4"]})", mode_error},
        request_case{"mode_a_fraction", R"({"mode":1.0,"fields":["3","4"]})", mode_error},
        request_case{"mode_a_boolean", R"({"mode":true,"fields":["3","4"]})", mode_error},
        request_case{"mode_null", R"({"mode":null,"fields":["3","4"]})", mode_error},
        request_case{"from_unit_null", R"({"from_unit":null,"fields":["3","4"]})", ""},
        request_case{"lang_a_code", R"({"lang":"de","fields":["3","4"]})", ""},
        request_case{"lang_an_array", R"({"lang":["de"],"fields":["3","4"]})",
                     "\"lang\" must be a language code or an index 0 to 18"},
        request_case{"facts_a_number", R"({"facts":1,"fields":["3","4"]})", "\"facts\" must be true or false"},
        request_case{"an_array", R"([{"fields":["3","4"]}])", "a request is a JSON object"},
        request_case{"a_text", R"("fields")", "a request is a JSON object"},
        request_case{"junk_after_the_object", R"({"fields":["3","4"]} x)", "not a JSON text"},
        request_case{"two_objects", R"({"fields":["3","4"]}{})", "not a JSON text"}),
    [](const auto& info) { return std::string(info.param.label); });

// Runs the whole input through run_batch and parses each line of output as one answer, in order.
// What run_batch returned goes to the caller through `written`, which is set even when there are
// no answers.
std::vector<json> answers_of(const std::string& input, bool& written)
{
    std::istringstream in(input);
    std::ostringstream out;
    written = run_batch(in, out, {});
    std::vector<json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
}

TEST(RunBatch, ALineOverOneMebibyteIsRefusedAndTheNextIsAnswered)
{
    // Blanks after the object are legal JSON, so the padding brings the request to exactly
    // request_max_line bytes and leaves its meaning alone. One more blank puts it over.
    const std::string at_limit = good + std::string(request_max_line - good.size(), ' ');
    const std::string over = at_limit + " ";
    bool written = false;
    const auto answers =
        answers_of(over + "\n" + at_limit + "\r\n" + std::string(3 * request_max_line, '[') + "\n" + good, written);
    EXPECT_TRUE(written);
    // One answer per line, also for the line three times as long as the limit: its remainder must
    // be thrown away up to the line break and not taken for further requests.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["status"], -2);
    EXPECT_EQ(answers[1]["status"], 1);  // exactly 1 MiB, its CR not counted
    EXPECT_EQ(answers[2]["status"], -2);
    EXPECT_EQ(answers[3]["status"], 1);  // the last line needs no line break
}

TEST(RunBatch, StopsWhenTheAnswersCannotBeWritten)
{
    std::istringstream in(good + "\n" + good + "\n");
    std::ostringstream out;
    // The stream is broken before the first answer, so run_batch must give up after one request.
    // Had it read on, nothing would be left for the getline below.
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(run_batch(in, out, {}));
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, good);  // the second line was not read
}

// Counts the flushes that reach it.
class flush_counter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    // std::ostream::flush ends up here through pubsync, so each flush of the stream adds one. The
    // base result is passed on because a -1 would set badbit on the stream.
    int sync() override
    {
        ++flushes;
        return std::stringbuf::sync();
    }
};

TEST(RunBatch, FlushesOnlyWhenNoMoreInputIsWaiting)
{
    std::istringstream in(good + "\n" + good + "\n" + good + "\n");
    flush_counter counter;
    std::ostream out(&counter);
    EXPECT_TRUE(run_batch(in, out, {}));
    // All three requests are there from the start, so the answers can go out together. The count
    // of line breaks below makes sure that the single flush was not bought with a lost answer.
    EXPECT_EQ(counter.flushes, 1);  // once, when the input ran dry, not after every answer
    const std::string answers = counter.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 3);
}

}  // namespace
}  // namespace quilvane
