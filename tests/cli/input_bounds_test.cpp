// The tool's standard input from a hostile source: a session line over 1 MiB
// is dropped with one short message, `type` stops at the first refused
// character, a batch request of half a million elements is refused in little
// memory, and standard input that cannot be read is an error, not an end.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_tool.h"
#include "session_dumps.h"
#include "support/temp_folder.h"

namespace quilvane {
namespace {

using json = nlohmann::ordered_json;
using test::run_tool;
using test::tool_setup;
using testing::dumps;

// The limit counts bytes: 1 << 20 is 1,048,576.
constexpr std::size_t mebibyte = 1 << 20;

// Counts newline characters, so a last line without one is not included.
std::size_t lines_in(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Returns "(none)" when the dump has no element for the field, which keeps a missing field apart
// from an empty one.
std::string field_text(const json& dump, const std::string& field)
{
    const json* e = testing::element_of_field(dump, field);
    return e ? (*e)["text"].get<std::string>() : std::string("(none)");
}

// The label also becomes the test's name, so it may hold only letters, digits and underscores.
// PrintTo gives the size in place of the text, which can be megabytes long.
struct long_line_case {
    const char* label;
    std::string line;
    bool dropped;
    friend void PrintTo(const long_line_case& c, std::ostream* os) { *os << c.label << " (" << c.line.size() << " bytes)"; }
};

class SessionLongLine : public ::testing::TestWithParam<long_line_case> {};

TEST_P(SessionLongLine, IsDroppedWithOneShortMessageAndTheSessionGoesOn)
{
    const testing::temp_folder storage;
    const auto run = run_tool({"session", "--data-dir", storage.str()}, GetParam().line + "\ndump\n");
    // The dump follows the long line, so exactly one dump shows both that the session survived and
    // that the rest of the line was not run as commands.
    ASSERT_EQ(dumps(run.out).size(), 1u) << "the next line still runs";
    if (GetParam().dropped) {
        EXPECT_EQ(run.status, 1);
        // Comparing the whole error text also proves that nothing of the dropped line is echoed.
        EXPECT_EQ(run.err, "quilvane-cli session: a command line is at most 1 MiB long; this one was dropped\n");
    } else {
        // The message is cut to 200 bytes so that a failure cannot flood the log with the long
        // line.
        EXPECT_EQ(run.status, 0) << run.err.substr(0, 200);
    }
}

// "#" plus 1,048,575 letters is exactly the limit and passes; one more letter is dropped. The
// carriage return at the end does not count, so that line passes with 1,048,577 bytes. The last
// two cases would fail as commands too, yet only the length message may appear.
INSTANTIATE_TEST_SUITE_P(
    Lines, SessionLongLine,
    ::testing::Values(long_line_case{"CommentOfOneMebibyte", "#" + std::string(mebibyte - 1, 'x'), false},
                      long_line_case{"CommentOneByteOver", "#" + std::string(mebibyte, 'x'), true},
                      long_line_case{"CommentWithItsCrAtTheLimit", "#" + std::string(mebibyte - 1, 'x') + "\r",
                                     false},
                      long_line_case{"TapOfThreeMebibytes", "tap " + std::string(3 * mebibyte, 'a'), true},
                      long_line_case{"UnknownCommandOfThreeMebibytes", std::string(3 * mebibyte, 'z'), true}),
    [](const auto& info) { return std::string(info.param.label); });

struct typing_case {
    const char* label;
    std::string text;
    std::string field;  // what the field shows afterwards
    int status;
    std::string message;  // the one line on standard error, "" for none
    friend void PrintTo(const typing_case& c, std::ostream* os) { *os << c.label; }
};

class SessionType : public ::testing::TestWithParam<typing_case> {};

TEST_P(SessionType, StopsAtTheLengthLimitAndSaysWhatWasRefused)
{
    const testing::temp_folder storage;
    // The tap comes first because typing goes to the field chosen by it.
    const auto run =
        run_tool({"session", "--data-dir", storage.str()}, "tap field_0_0\ntype " + GetParam().text + "\ndump\n");
    // A refusal for length leaves the status at 0, whereas a character that is no key makes it 1,
    // even when later characters are accepted.
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err, GetParam().message.empty() ? "" : "quilvane-cli session: " + GetParam().message + "\n");
    const std::vector<json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(field_text(d[0], "ma_textFields[0]"), GetParam().field);
}

// The field takes seven digits, so "12345678" loses only the 8. The long text has 1,048,560
// digits, which with "type " in front still fits in one line; 1,048,553 of them are refused, and a
// single message reports them all.
INSTANTIATE_TEST_SUITE_P(
    Texts, SessionType,
    ::testing::Values(
        typing_case{"WithinTheLimit", "1.5", "1.5", 0, ""},
        typing_case{"OneDigitOver", "12345678", "1234567", 0,
                    "the value is at its length limit, the key '8' adds nothing; type refused 1 character"},
        typing_case{"AMebibyteOfDigits", std::string(mebibyte - 16, '1'), "1111111", 0,
                    "the value is at its length limit, the key '1' adds nothing; type stopped there: " +
                        std::to_string(mebibyte - 16 - 7) + " characters refused"},
        typing_case{"NoSuchKeyLast", "3x", "3", 1, "cannot press the key 'x': it is not on the screen"},
        // A character that is no key is skipped, as it always was.
        typing_case{"NoSuchKeyThenMore", "3x4", "34", 1, "cannot press the key 'x': it is not on the screen"}),
    [](const auto& info) { return std::string(info.param.label); });

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. The second test is
// nested because a compiler without __has_feature could not parse it within the same condition.
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

// A legal line of half a million elements, under a limit of 16 MiB of heap:
// the request is refused before it is parsed, and the next one is answered.
TEST(SolveBatchBounds, HalfAMillionElementsAreRefusedInLittleMemory)
{
    if (address_sanitizer)
        GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under a data limit";
    std::string zeros;
    for (int i = 0; i < 500000; ++i)
        zeros += "0,";
    // Drops the last comma, which JSON does not allow, and leaves 999,999 characters. With the 27
    // around them the line has 1,000,026 bytes, below the limit, so it is the element count that
    // gets it refused and not its length.
    zeros.pop_back();
    const std::string huge = R"({"fields":["3","4"],"x":[)" + zeros + "]}";
    ASSERT_LE(huge.size(), mebibyte) << "a legal line";
    const auto run = run_tool({"solve", "--batch"}, huge + "\n" + R"({"fields":["3","4"]})" + "\n",
                              tool_setup{.stdin_path = {}, .data_limit_kib = 16 * 1024, .environment = {}, .program = {}});
    // The exit status stays 0 although one request was refused; the refusal is reported in that
    // request's own answer.
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(lines_in(run.out), 2u) << run.out;
    const json first = json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_EQ(first["status"], -2);
    EXPECT_EQ(first["error"], "a request holds at most 1024 values in its arrays and objects");
    // The second request must still be solved, so the refusal ends neither the batch nor the
    // process.
    EXPECT_NE(run.out.find(R"({"status":1,)"), std::string::npos);
}

struct unreadable_case {
    const char* label;
    std::vector<std::string> args;
    std::string message;
    friend void PrintTo(const unreadable_case& c, std::ostream* os) { *os << c.label; }
};

class UnreadableStandardInput : public ::testing::TestWithParam<unreadable_case> {};

TEST_P(UnreadableStandardInput, IsAnErrorNotTheEndOfTheInput)
{
    const testing::temp_folder folder;
    std::vector<std::string> args = GetParam().args;
    // "DIR" stands in for the storage folder, because the parameter table is built before this
    // test has created one.
    for (std::string& a : args)
        if (a == "DIR")
            a = folder.str();
    // The folder itself becomes standard input. A directory can be opened for reading, but reading
    // from it fails, which gives a real read error instead of an end of input.
    const auto run = run_tool(args, "", tool_setup{.stdin_path = folder.str(), .data_limit_kib = 0, .environment = {}, .program = {}});
    // Status 2 sets this failure apart from the 1 that a session returns after a refused command.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnreadableStandardInput,
    ::testing::Values(unreadable_case{"SolveBatch", {"solve", "--batch"}, "quilvane-cli solve: could not read the requests from standard input"},
                      unreadable_case{"Session", {"session", "--data-dir", "DIR"}, "quilvane-cli session: could not read the commands from standard input"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quilvane
