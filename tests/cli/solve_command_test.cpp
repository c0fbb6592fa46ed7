/*
 * Checks the solve command from outside: a test hands an argument list, and for batches also
 * standard input, to run_tool and compares the exit status, standard output and standard error.
 * Status 0 goes with a solved triangle, a finished batch or help, 1 with a failed solve, 2 with a
 * command line that cannot be run. Fields are given as index=text and come back in the same order,
 * with perimeter and area behind the six inputs. Tables of failures feed the parameterized suites,
 * while JSON and batch answers are parsed before their members are compared.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_tool.h"
#include "support/case_names.h"

namespace quilvane::test {
namespace {

using nlohmann::json;

// A final newline adds no entry, but an empty line does: eight result lines followed by a blank
// one come back as nine entries.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SolveCommand, PrintsTheResultLinesOfARightTriangle)
{
    const tool_run run = run_tool({"solve", "0=3", "1=4"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Height(h) : 3\nBase(b) : 4\nHypotenuse(H) : 5\nAngle \xCE\xB1 : 36.87\nAngle \xCE\xB2 : 53.13\n"
              "Angle \xCE\xB3 : 90\nPerimeter : 12\nArea : 6\n\n");
    EXPECT_EQ(run.err, "");
}

TEST(SolveCommand, OptionsReachTheSolver)
{
    // Each option shows in the numbers: alpha is pi/3 = 1.0472, printed as 1.047 in radians with
    // three decimals, where degrees would give 60; the area is sqrt(3)/4 = 0.433.
    const tool_run run = run_tool({"solve", "--mode", "1", "--unit", "1", "--dp", "3", "0=1", "1=1", "2=1"});
    EXPECT_EQ(run.status, 0);
    const auto lines = lines_of(run.out);
    // Eight results and the closing blank line; the assertion stops the test before the indexing
    // below could run past the end.
    ASSERT_EQ(lines.size(), 9u) << run.out;
    EXPECT_EQ(lines[0], "Side a : 1");
    EXPECT_EQ(lines[3], "Angle \xCE\xB1 : 1.047");
    EXPECT_EQ(lines[7], "Area : 0.433");
}

// "°" (U+00B0), which keyboards type, is read as the unit mark "˚" (U+02DA),
// alone, after a blank, in a batch line and in any field.
TEST(SolveCommand, TheOrdinaryDegreeSignIsTheUnitMark)
{
    // Two sides of 1 around gamma = 60 degrees make an equilateral triangle, so side c is 1 and
    // alpha 60. The last row uses U+02DA itself and must agree with the others.
    const std::vector<std::vector<std::string>> asked = {
        {"solve", "--mode", "1", "0=1", "1=1", "5=60\xC2\xB0"},
        {"solve", "--mode", "1", "0=1", "1=1", "5=60 \xC2\xB0"},
        {"solve", "--mode", "1", "0=1", "1=1", "5=60\xCB\x9A"},
    };
    for (const auto& args : asked) {
        const tool_run run = run_tool(args);
        EXPECT_EQ(run.status, 0) << args.back();
        const auto lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 9u) << run.out;
        EXPECT_EQ(lines[2], "Side c : 1");
        EXPECT_EQ(lines[3], "Angle \xCE\xB1 : 60");
    }
    const tool_run right = run_tool({"solve", "0=3", "3=30\xC2\xB0"});
    EXPECT_EQ(right.status, 0) << right.out;
    // Alpha is opposite the height, so the hypotenuse is 3 / sin 30 = 6. With no size assertion
    // before it, at() throws on short output instead of reading past the end.
    EXPECT_EQ(lines_of(right.out).at(2), "Hypotenuse(H) : 6");
    const tool_run batch = run_tool({"solve", "--batch"}, "{\"mode\":1,\"fields\":[\"1\",\"1\",\"\",\"\",\"\",\"60\xC2\xB0\"]}\n");
    EXPECT_EQ(json::parse(batch.out)["status"], 1) << batch.out;
    // Only the sign itself: a text that merely contains other bytes stays incorrect.
    const tool_run wrong = run_tool({"solve", "0=3", "3=30\xC2\xB1"});
    // U+00B1 shares its first byte, C2, with the degree sign, so matching that byte alone would
    // let this text through.
    EXPECT_EQ(wrong.status, 1) << wrong.out;
}

struct failure_case {
    const char* name;
    std::vector<std::string> args;
    std::string out;
};

// GoogleTest finds this by argument-dependent lookup and shows the command line in place of a dump
// of the struct's bytes.
void PrintTo(const failure_case& c, std::ostream* os)
{
    *os << c.name << ':';
    for (const std::string& a : c.args)
        *os << ' ' << a;
}

class SolveCommandFailure : public ::testing::TestWithParam<failure_case> {};

TEST_P(SolveCommandFailure, PrintsTheMessageAndExitsWithOne)
{
    const tool_run run = run_tool(GetParam().args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, "");
}

// NoTriangle: the height on side c is 10 * sin 30 = 5, which side a = 1 cannot reach. Hypotenuse:
// 4 is shorter than the height 5. Angles: 95 degrees leaves no room beside the right angle.
INSTANTIATE_TEST_SUITE_P(
    Messages, SolveCommandFailure,
    ::testing::Values(
        failure_case{"NoTriangle", {"solve", "--mode", "1", "0=1", "1=10", "3=30"}, "ERROR: No triangle exists with these values\n"},
        failure_case{"NoCase", {"solve", "0=0", "1=5"}, "ERROR: No triangle exists with these values\n"},
        // The message as text: its colour markup is for the results panel.
        failure_case{"Rejected", {"solve", "0=abc", "1=4"}, "Incorrect value\n"},
        failure_case{"RejectedGerman", {"solve", "--lang", "de", "0=abc", "1=4"}, "Falscher Wert\n"},
        failure_case{"Missing", {"solve", "0=3", "1="}, "Please fill in all necessary values\n"},
        failure_case{"Hypotenuse", {"solve", "0=5", "2=4"}, "ERROR: Wrong values\nHypotenuse should be greater(longer) than Height and Base\n"},
        failure_case{"Angles", {"solve", "0=1", "3=95\xCB\x9A"}, "ERROR: Wrong angle values\n"}),
    test_support::case_names(&failure_case::name));

struct usage_case {
    const char* name;
    std::vector<std::string> args;
    std::string reason;  // part of the first line
};

void PrintTo(const usage_case& c, std::ostream* os)
{
    *os << c.name << ':';
    for (const std::string& a : c.args)
        *os << ' ' << a;
}

class SolveCommandUsage : public ::testing::TestWithParam<usage_case> {};

TEST_P(SolveCommandUsage, PrintsOneReasonLineAndTheUsage)
{
    const tool_run run = run_tool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const auto lines = lines_of(run.err);
    ASSERT_GE(lines.size(), 2u) << run.err;
    EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("usage: quilvane-cli ")) << lines[1];
}

// Field 6 is refused although answers have an entry 6: that one is the perimeter, a result only.
// The 9 for --dp is the first value above its range.
INSTANTIATE_TEST_SUITE_P(
    Errors, SolveCommandUsage,
    ::testing::Values(
        usage_case{"FieldOutOfRange", {"solve", "6=3"}, "'6=3'"},
        usage_case{"NotAField", {"solve", "3"}, "'3'"},
        usage_case{"FieldTwice", {"solve", "0=3", "0=4"}, "field 0 is given twice"},
        usage_case{"BadMode", {"solve", "--mode", "2", "0=3", "1=4"}, "--mode takes 0 or 1"},
        usage_case{"BadDecimals", {"solve", "--dp", "9", "0=3", "1=4"}, "--dp takes 0 to 8"},
        usage_case{"MissingValue", {"solve", "0=3", "1=4", "--unit"}, "--unit needs a value"},
        usage_case{"UnknownOption", {"solve", "--fast"}, "unknown option '--fast'"},
        usage_case{"BatchWithFields", {"solve", "--batch", "0=3"}, "--batch"},
        usage_case{"NoCommand", {}, "no command given"},
        usage_case{"UnknownCommand", {"solvee"}, "unknown command 'solvee'"}),
    test_support::case_names(&usage_case::name));

TEST(SolveCommand, HelpGoesToStandardOutput)
{
    const tool_run run = run_tool({"solve", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: quilvane-cli solve ")) << run.out;
}

TEST(SolveCommandJson, AnswersOneLineWithStatusFieldsAndResult)
{
    const tool_run run = run_tool({"solve", "--json", "0=3", "1=4"});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(lines_of(run.out).size(), 1u);
    // Key order is checked on the raw text, because json keeps object keys sorted and loses the
    // order once parsed.
    EXPECT_TRUE(run.out.starts_with("{\"status\":1,\"fields\":[")) << run.out;
    const json answer = json::parse(run.out);
    EXPECT_EQ(answer["status"], 1);
    EXPECT_EQ(answer["fields"], json({"3", "4", "5", "36.87", "53.13", "90", "12", "6"}));
    EXPECT_EQ(answer["result"],
              "Height(h) : 3<br>Base(b) : 4<br>Hypotenuse(H) : 5<br>Angle \xCE\xB1 : 36.87<br>Angle \xCE\xB2 : "
              "53.13<br>Angle \xCE\xB3 : 90<br>Perimeter : 12<br>Area : 6<br><br>");
}

TEST(SolveCommandJson, FailureKeepsTheTypedTextsAndTheConvertedAngles)
{
    // The silent re-solve after a change from degrees to radians converts
    // alpha to 0.52 before it finds that no triangle exists.
    const tool_run run =
        run_tool({"solve", "--json", "--mode", "1", "--unit", "1", "--from-unit", "0", "0=1", "1=10", "3=30\xCB\x9A"});
    EXPECT_EQ(run.status, 1);
    const json answer = json::parse(run.out);
    EXPECT_EQ(answer["status"], -1);
    EXPECT_EQ(answer["fields"], json({"1", "10", "", "0.52", "", "", "", ""}));
    EXPECT_EQ(answer["result"], "ERROR: No triangle exists with these values<br>");
}

TEST(SolveCommandJson, BrokenUtf8IsReplacedNotFatal)
{
    // The byte FF occurs nowhere in valid UTF-8, and nlohmann's dump() throws on such text by
    // default; the answer has to carry U+FFFD in its place.
    const tool_run run = run_tool({"solve", "--json", "0=3\xFF", "1=4"});
    EXPECT_EQ(run.status, 1);
    const json answer = json::parse(run.out);
    EXPECT_EQ(answer["fields"][0], "3\xEF\xBF\xBD");
}

TEST(SolveCommandBatch, AnswersEveryLineInOrderAndGoesOnAfterAMalformedOne)
{
    const std::string input =
        "{\"mode\":0,\"unit\":0,\"dp\":2,\"from_unit\":null,\"fields\":[\"3\",\"4\",\"\",\"\",\"\",\"\"]}\n"
        "{\"mode\":0,\"fields\":[\"3\"\n"
        "{\"mode\":1,\"fields\":[\"1\",\"10\",\"\",\"30\"]}\n"
        "[1,2]\n"
        "{\"mode\":2,\"fields\":[]}\n"
        "{\"dp\":true,\"fields\":[]}\n"
        "{\"fields\":[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"]}\n"
        "{\"fields\":[3,4]}\n"
        "{\"mode\":1,\"unit\":1,\"from_unit\":0,\"fields\":[\"5\",\"7\",\"\",\"\",\"\",\"30\"],\"id\":7}\n";
    const tool_run run = run_tool({"solve", "--batch"}, input);
    // Failed and malformed lines do not change the exit status; each answer carries its own
    // status.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 9u) << run.out;

    std::vector<json> answers;
    for (const auto& line : lines) answers.push_back(json::parse(line));
    EXPECT_EQ(answers[0]["status"], 1);
    EXPECT_EQ(answers[0]["fields"][2], "5");
    EXPECT_EQ(answers[2]["status"], -1);
    EXPECT_EQ(answers[2]["result"], "ERROR: No triangle exists with these values<br>");
    // In turn: cut-off JSON, an array, mode 2, a boolean dp, seven fields, numbers instead of
    // texts. Their answers hold status and error alone, without fields or result.
    for (const int malformed : {1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(answers[malformed]["status"], -2) << lines[malformed];
        EXPECT_TRUE(answers[malformed]["error"].is_string()) << lines[malformed];
        EXPECT_EQ(answers[malformed].size(), 2u) << lines[malformed];
    }
    EXPECT_EQ(answers[8]["status"], 1);
    // The solve starts from gamma as converted and rounded, 0.52: sqrt(25 + 49 - 70 * cos 0.52) =
    // 3.64, where an exact 30 degrees would give 3.66. The extra key "id" does not make the
    // request malformed.
    EXPECT_EQ(answers[8]["fields"], json({"5", "7", "3.64", "0.75", "1.87", "0.52", "15.64", "8.70"}));
}

TEST(SolveCommandBatch, OptionsGiveWhatALineLeavesOut)
{
    // The first request takes mode 1 and no decimals from the options; the second sets its own
    // mode 0 and still inherits --dp 0, hence 37 for 36.87.
    const tool_run run = run_tool({"solve", "--batch", "--mode", "1", "--dp", "0"},
                                  "{\"fields\":[\"1\",\"1\",\"1\"]}\n{\"mode\":0,\"fields\":[\"3\",\"4\"]}\n");
    EXPECT_EQ(run.status, 0);
    const auto lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // The area 0.433 rounds to 0 at no decimals, so the finer 0.4 is shown without its decimals.
    EXPECT_EQ(json::parse(lines[0])["fields"], json({"1", "1", "1", "60", "60", "60", "3", "0"}));
    EXPECT_EQ(json::parse(lines[1])["fields"], json({"3", "4", "5", "37", "53", "90", "12", "6"}));
}

}  // namespace
}  // namespace quilvane::test
