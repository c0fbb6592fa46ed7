// An answer that could not be written is a failure: exit status 3 and one
// line on standard error, for every command and every way the output breaks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_tool.h"

namespace quilvane::test {
namespace {

struct output_case {
    const char* label;
    std::vector<std::string> args;
    std::string input;
    const char* message;
    friend void PrintTo(const output_case& c, std::ostream* os) { *os << c.label; }
};

struct broken_case {
    output_case command;
    broken_output output;
};

const char* output_name(broken_output output)
{
    switch (output) {
    case broken_output::full_disk: return "full_disk";
    case broken_output::closed: return "closed";
    case broken_output::gone_reader: return "gone_reader";
    }
    // With no default label, compilers that check switches can warn about a new enumerator that
    // was given no name here.
    return "?";
}

void PrintTo(const broken_case& c, std::ostream* os) { *os << c.command.label << " to " << output_name(c.output); }

class UnwrittenAnswer : public ::testing::TestWithParam<broken_case> {};

TEST_P(UnwrittenAnswer, ExitsWithThreeAndSaysSoInOneLine)
{
    const broken_case& c = GetParam();
    const tool_run run = run_tool(c.command.args, c.command.input, c.output);
    EXPECT_EQ(run.status, 3) << run.err;
    // Standard error is compared whole, so a second line, or a usage text after the message, fails
    // the test just as a missing message does.
    EXPECT_EQ(run.err, std::string(c.command.message) + ": could not write to standard output\n");
}

// A label becomes part of a GoogleTest test name, so it must be unique here and hold only letters,
// digits and underscores. The batch row sends one well-formed line and then a lone bracket, which
// is not valid JSON, and status 3 is still expected.
const output_case commands[] = {
    {"solve", {"solve", "0=3", "1=4"}, "", "quilvane-cli solve"},
    {"solve_failed", {"solve", "0=3"}, "", "quilvane-cli solve"},  // 3, not 1
    {"solve_json", {"solve", "--json", "0=3", "1=4"}, "", "quilvane-cli solve"},
    {"solve_help", {"solve", "--help"}, "", "quilvane-cli solve"},
    {"batch", {"solve", "--batch"}, "{\"fields\":[\"3\",\"4\"]}\n[\n", "quilvane-cli solve"},
    {"session_dump", {"session"}, "dump\nresize 640 410\ndump\n", "quilvane-cli session"},
    {"help", {"--help"}, "", "quilvane-cli --help"},
};

// Pairs seven commands with three broken outputs, which makes 21 cases; a new row in commands adds
// three more.
std::vector<broken_case> all_cases()
{
    std::vector<broken_case> cases;
    for (const output_case& c : commands)
        for (const broken_output o : {broken_output::full_disk, broken_output::closed, broken_output::gone_reader})
            cases.push_back({c, o});
    return cases;
}

// Joins the two names, as in solve_json_closed, where GoogleTest would otherwise number the cases.
INSTANTIATE_TEST_SUITE_P(All, UnwrittenAnswer, ::testing::ValuesIn(all_cases()), [](const auto& info) {
    return std::string(info.param.command.label) + "_" + output_name(info.param.output);
});

// A session that writes no dump has nothing to lose on a full disk.
TEST(UnwrittenAnswer, ASessionWithoutDumpsStillSucceeds)
{
    const tool_run run = run_tool({"session"}, "resize 640 410\n", broken_output::full_disk);
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace quilvane::test
