// quilvane-cli solve --steps, and the "steps" of --json and --batch.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_tool.h"

namespace quilvane::test {
namespace {

using nlohmann::json;

// Runs solve with steps requested and checks the worked solution in each form the tool prints:
// plain text, JSON and batch lines. Plain output puts the steps below the answer, or below the
// facts when those are asked for too, parted by a blank line. JSON carries them as an array under
// "steps". This constant is the plain answer for legs 3 and 4, written out with its closing blank
// line so that a step listing can be appended directly.
const std::string right_answer =
    "Height(h) : 3\nBase(b) : 4\nHypotenuse(H) : 5\nAngle \xCE\xB1 : 36.87\nAngle \xCE\xB2 : 53.13\n"
    "Angle \xCE\xB3 : 90\nPerimeter : 12\nArea : 6\n\n";

TEST(SolveStepsCommand, PlainLinesFollowTheAnswer)
{
    const tool_run run = run_tool({"solve", "--steps", "0=3", "1=4"});
    EXPECT_EQ(run.status, 0);
    // The whole output is compared, so the order of the steps counts: each uses values found
    // before it, as in H = 5, then acos(4 / 5) = 36.87, then 90 − 36.87 = 53.13. Area is worked
    // before perimeter, although the answer above lists them the other way round.
    EXPECT_EQ(run.out, right_answer +
                           "How it was solved\n"
                           "Given: h = 3, b = 4\n"
                           "Pythagorean theorem: H = √(h² + b²) = √(3² + 4²) = 5\n"
                           "cos α = b / H: α = acos(b / H) = acos(4 / 5) = 36.87˚\n"
                           "Angle sum: β = 90˚ − α = 90˚ − 36.87˚ = 53.13˚\n"
                           "Area: S = h·b / 2 = 3·4 / 2 = 6\n"
                           "Perimeter: P = h + b + H = 3 + 4 + 5 = 12\n");
    EXPECT_EQ(run.err, "");
}

TEST(SolveStepsCommand, AfterTheFactsWithABlankLine)
{
    const tool_run run = run_tool({"solve", "--facts", "--steps", "0=3", "1=4"});
    EXPECT_NE(run.out.find("Type : scalene, right\n\nHow it was solved\nGiven: h = 3, b = 4\n"), std::string::npos)
        << run.out;
}

// The words are the screen's, in the language of --lang; the formulas are
// the same everywhere.
TEST(SolveStepsCommand, WordsFollowTheLanguage)
{
    const tool_run german = run_tool({"solve", "--lang", "de", "--steps", "0=3", "1=4"});
    EXPECT_NE(german.out.find("Umfang : 12\nFläche : 6\n\nLösungsweg\nGegeben: h = 3, b = 4\n"
                              "Satz des Pythagoras: H = √(h² + b²) = √(3² + 4²) = 5\n"),
              std::string::npos)
        << german.out;
    EXPECT_NE(german.out.find("Fläche: S = h·b / 2 = 3·4 / 2 = 6\nUmfang: P = h + b + H = 3 + 4 + 5 = 12\n"),
              std::string::npos)
        << german.out;
    // Side a = 1 is shorter than the height 10·sin 30˚ = 5, so it cannot reach the base. Only the
    // sentence before the colon is translated.
    const tool_run japanese = run_tool({"solve", "--lang", "ja", "--mode", "1", "--steps", "0=1", "1=10", "3=30"});
    EXPECT_NE(japanese.out.find("三角形はできない: a = 1 < b·sin α = 10·sin 30˚ = 5\n"), std::string::npos)
        << japanese.out;
}

// A solve that found no triangle says why; one that failed before computing
// has no steps to show.
TEST(SolveStepsCommand, FailuresShowWhatWasWorked)
{
    const tool_run none = run_tool({"solve", "--mode", "1", "--steps", "0=1", "1=10", "3=30"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out,
              "ERROR: No triangle exists with these values\n\n"
              "How it was solved\n"
              "Given: a = 1, b = 10, α = 30˚\n"
              "No triangle fits: a = 1 < b·sin α = 10·sin 30˚ = 5\n");
    // Here the input itself is refused, so plain output has not even the heading. In JSON the
    // "steps" key is still there as an empty array; a missing key would read as null and fail the
    // comparison.
    const tool_run rejected = run_tool({"solve", "--steps", "0=abc", "1=4"});
    EXPECT_EQ(rejected.out, "Incorrect value\n");
    const tool_run rejected_json = run_tool({"solve", "--json", "--steps", "0=abc", "1=4"});
    EXPECT_EQ(json::parse(rejected_json.out)["steps"], json::array());
}

TEST(SolveStepsCommand, JsonCarriesTheStructuredSteps)
{
    const tool_run run = run_tool({"solve", "--mode", "1", "--json", "--facts", "--steps", "0=5", "1=7", "3=30"});
    ASSERT_EQ(run.status, 0);
    // ordered_json keeps the keys in the order the tool wrote them; plain json would sort them,
    // and the check of the key order below would prove nothing.
    const nlohmann::ordered_json answer = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : answer.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"status", "fields", "result", "facts", "steps"}));
    // Converting to plain json sorts the keys of each step, which is why the dump below expects
    // them alphabetically, whatever order the tool used.
    const json steps = answer["steps"];
    ASSERT_EQ(steps.size(), 7u);
    // Each input is a pair of field index and value as text: 0 and 1 are the sides a and b, 3 is
    // the angle α. The given step works nothing out, so its target is null and its result empty.
    EXPECT_EQ(steps[0].dump(), R"({"inputs":[[0,"5"],[1,"7"],[3,"30"]],"result":"","rule":"given","target":null,)"
                               R"("text":"Given: a = 5, b = 7, α = 30˚"})");
    // Target 4 is β: sin β = 7·sin 30˚ / 5 = 0.7, so β = 44.43. The inputs come in the order of
    // use, the known angle first and its opposite side a last.
    EXPECT_EQ(steps[1]["rule"], "law_of_sines");
    EXPECT_EQ(steps[1]["target"], 4);
    EXPECT_EQ(steps[1]["inputs"], json::parse(R"([[3,"30"],[1,"7"],[0,"5"]])"));
    EXPECT_EQ(steps[1]["result"], "44.43");
    // The sine also allows 180 − 44.43 = 135.57. Both angles fit because a = 5 lies between the
    // height 7·sin 30˚ = 3.5 and b = 7.
    EXPECT_EQ(steps[2]["rule"], "side_side_angle");
    EXPECT_EQ(steps[2]["fits"], 2);
    EXPECT_EQ(steps[2]["height"], "3.5");
    EXPECT_EQ(steps[2]["result"], "135.57");
    // law_of_sines occurs twice, so a rule name alone does not identify a step; its place in the
    // list does.
    std::vector<std::string> rules;
    for (const json& s : steps) rules.push_back(s["rule"]);
    EXPECT_EQ(rules, (std::vector<std::string>{"given", "law_of_sines", "side_side_angle", "angle_sum",
                                               "law_of_sines", "area", "perimeter"}));
}

TEST(SolveStepsCommand, BatchTakesStepsPerRequest)
{
    // The three requests ask for steps, leave them out, and give a string where a boolean is
    // needed. The answers are read back in the same order.
    const tool_run run = run_tool({"solve", "--batch"}, "{\"fields\":[\"3\",\"4\"],\"steps\":true}\n"
                                                        "{\"fields\":[\"3\",\"4\"]}\n"
                                                        "{\"fields\":[\"3\",\"4\"],\"steps\":\"yes\"}\n");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(json::parse(line)["steps"][1]["text"], "Pythagorean theorem: H = √(h² + b²) = √(3² + 4²) = 5");
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_FALSE(json::parse(line).contains("steps"));
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "{\"status\":-2,\"error\":\"\\\"steps\\\" must be true or false\"}");

    // On the command line --steps sets the default for requests without a "steps" of their own.
    // The six entries are the given values and the five worked steps of a 3-4-5 triangle.
    const tool_run by_default = run_tool({"solve", "--batch", "--steps"}, "{\"fields\":[\"3\",\"4\"]}\n");
    EXPECT_EQ(json::parse(by_default.out)["steps"].size(), 6u);
}

}  // namespace
}  // namespace quilvane::test
