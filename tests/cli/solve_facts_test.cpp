// quilvane-cli solve --facts, the "facts" of --json and --batch, and --svg.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_tool.h"

namespace quilvane::test {
namespace {

using nlohmann::json;

// One run of the tool with its whole expected standard output. The name becomes part of the test's
// name, so it has to be unique in the table and made of letters and digits; input goes to standard
// input and is empty except in the batch row.
struct golden_case {
    const char* name;
    std::vector<std::string> args;  // after "solve"
    std::string input;
    std::string out;  // what the tool printed before it knew of the facts
    int status;
};

void PrintTo(const golden_case& c, std::ostream* os) { *os << c.name; }

class WithoutFacts : public ::testing::TestWithParam<golden_case> {};

// Without --facts (or "facts") every answer is byte for byte what it was.
TEST_P(WithoutFacts, AnswersStayAsTheyWere)
{
    std::vector<std::string> args{"solve"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const tool_run run = run_tool(args, GetParam().input);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.status, GetParam().status);
}

// SideSideAngle: sin beta = 7 * sin 30 / 5 = 0.7 gives beta = 44.43, gamma = 105.57 and c = 5 *
// sin 105.57 / sin 30 = 9.63. UnitChange: 90 degrees become 1.57, slightly less than pi/2, so c is
// about 4.998 and prints as 5.00, while an exact 5 prints without decimals. RejectedJsonGerman:
// the JSON result keeps its colour markup.
INSTANTIATE_TEST_SUITE_P(
    Facts, WithoutFacts,
    ::testing::Values(
        golden_case{"RightPlain", {"0=3", "1=4"}, "", "Height(h) : 3\n"
                                                      "Base(b) : 4\n"
                                                      "Hypotenuse(H) : 5\n"
                                                      "Angle α : 36.87\n"
                                                      "Angle β : 53.13\n"
                                                      "Angle γ : 90\n"
                                                      "Perimeter : 12\n"
                                                      "Area : 6\n"
                                                      "\n"
                                                      "",
                    0},
        golden_case{"RightJson", {"--json", "0=3", "1=4"}, "", "{\"status\":1,\"fields\":[\"3\",\"4\",\"5\",\"36.87\",\"53.13\",\"90\",\"12\",\"6\"],\"result\":\"Height(h) : 3<br>Base(b) : 4<br>Hypotenuse(H) : 5<br>Angle α : 36.87<br>Angle β : 53.13<br>Angle γ : 90<br>Perimeter : 12<br>Area : 6<br><br>\"}\n"
                                                               "",
                    0},
        golden_case{"SideSideAnglePlain", {"--mode", "1", "0=5", "1=7", "3=30"}, "", "Side a : 5\n"
                                                                                     "Side b : 7\n"
                                                                                     "Side c : 9.63\n"
                                                                                     "Angle α : 30\n"
                                                                                     "Angle β : 44.43\n"
                                                                                     "Angle γ : 105.57\n"
                                                                                     "Perimeter : 21.63\n"
                                                                                     "Area : 16.86\n"
                                                                                     "\n"
                                                                                     "",
                    0},
        golden_case{"SideSideAngleJson", {"--mode", "1", "--json", "0=5", "1=7", "3=30"}, "", "{\"status\":1,\"fields\":[\"5\",\"7\",\"9.63\",\"30\",\"44.43\",\"105.57\",\"21.63\",\"16.86\"],\"result\":\"Side a : 5<br>Side b : 7<br>Side c : 9.63<br>Angle α : 30<br>Angle β : 44.43<br>Angle γ : 105.57<br>Perimeter : 21.63<br>Area : 16.86<br><br>\"}\n"
                                                                                              "",
                    0},
        golden_case{"EquilateralRadians", {"--mode", "1", "--unit", "1", "--dp", "4", "0=1", "1=1", "2=1"}, "", "Side a : 1\n"
                                                                                                                "Side b : 1\n"
                                                                                                                "Side c : 1\n"
                                                                                                                "Angle α : 1.0472\n"
                                                                                                                "Angle β : 1.0472\n"
                                                                                                                "Angle γ : 1.0472\n"
                                                                                                                "Perimeter : 3\n"
                                                                                                                "Area : 0.4330\n"
                                                                                                                "\n"
                                                                                                                "",
                    0},
        golden_case{"UnitChange", {"--mode", "1", "--unit", "1", "--from-unit", "0", "0=3", "1=4", "5=90"}, "", "Side a : 3\n"
                                                                                                                "Side b : 4\n"
                                                                                                                "Side c : 5.00\n"
                                                                                                                "Angle α : 0.64\n"
                                                                                                                "Angle β : 0.93\n"
                                                                                                                "Angle γ : 1.57\n"
                                                                                                                "Perimeter : 12.00\n"
                                                                                                                "Area : 6.00\n"
                                                                                                                "\n"
                                                                                                                "",
                    0},
        golden_case{"NoTrianglePlain", {"--mode", "1", "0=1", "1=10", "3=30"}, "", "ERROR: No triangle exists with these values\n"
                                                                                   "",
                    1},
        golden_case{"NoTriangleJson", {"--mode", "1", "--json", "0=1", "1=10", "3=30"}, "", "{\"status\":-1,\"fields\":[\"1\",\"10\",\"\",\"30\",\"\",\"\",\"\",\"\"],\"result\":\"ERROR: No triangle exists with these values<br>\"}\n"
                                                                                            "",
                    1},
        golden_case{"RejectedJsonGerman", {"--json", "--lang", "de", "0=abc", "1=4"}, "", "{\"status\":-1,\"fields\":[\"abc\",\"4\",\"\",\"\",\"\",\"\",\"\",\"\"],\"result\":\"<font color='#E51B16'>Falscher Wert</font>\"}\n"
                                                                                          "",
                    1},
        golden_case{"Batch", {"--batch"}, "{\"mode\":1,\"fields\":[\"5\",\"7\",\"\",\"30\"]}\n"
                                          "{\"fields\":[\"3\",\"4\"],\"dp\":3}\n"
                                          "not json\n"
                                          "{\"mode\":0,\"fields\":[\"abc\",\"4\"],\"lang\":\"de\"}\n"
                                          "{\"mode\":1,\"unit\":1,\"fields\":[\"1\",\"1\",\"1\"]}\n"
                                          "",
                    "{\"status\":1,\"fields\":[\"5\",\"7\",\"9.63\",\"30\",\"44.43\",\"105.57\",\"21.63\",\"16.86\"],\"result\":\"Side a : 5<br>Side b : 7<br>Side c : 9.63<br>Angle α : 30<br>Angle β : 44.43<br>Angle γ : 105.57<br>Perimeter : 21.63<br>Area : 16.86<br><br>\"}\n"
                    "{\"status\":1,\"fields\":[\"3\",\"4\",\"5\",\"36.870\",\"53.130\",\"90\",\"12\",\"6\"],\"result\":\"Height(h) : 3<br>Base(b) : 4<br>Hypotenuse(H) : 5<br>Angle α : 36.870<br>Angle β : 53.130<br>Angle γ : 90<br>Perimeter : 12<br>Area : 6<br><br>\"}\n"
                    "{\"status\":-2,\"error\":\"not a JSON text\"}\n"
                    "{\"status\":-1,\"fields\":[\"abc\",\"4\",\"\",\"\",\"\",\"\",\"\",\"\"],\"result\":\"<font color='#E51B16'>Falscher Wert</font>\"}\n"
                    "{\"status\":1,\"fields\":[\"1\",\"1\",\"1\",\"1.05\",\"1.05\",\"1.05\",\"3\",\"0.43\"],\"result\":\"Side a : 1<br>Side b : 1<br>Side c : 1<br>Angle α : 1.05<br>Angle β : 1.05<br>Angle γ : 1.05<br>Perimeter : 3<br>Area : 0.43<br><br>\"}\n"
                    "",
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// Side a = 5 lies opposite alpha and is longer than b * sin alpha = 3.5 but shorter than b = 7, so
// two triangles fit: beta is 44.43 or its supplement 135.57.
TEST(SolveFacts, SideSideAnglePrintsBothTrianglesAndTheMeasures)
{
    const tool_run run = run_tool({"solve", "--mode", "1", "--facts", "0=5", "1=7", "3=30"});
    EXPECT_EQ(run.status, 0);
    // The measures follow from the area 16.86: h_a = 2 * 16.86 / 5 = 6.74 and inradius = 2 * 16.86
    // / 21.63 = 1.56. The circumradius is 5 / (2 * sin 30) = 5. Blank lines separate the blocks,
    // and the result's own closing blank line serves as the first separator; nothing follows the
    // last Type line.
    EXPECT_EQ(run.out,
              "Side a : 5\nSide b : 7\nSide c : 9.63\nAngle \xCE\xB1 : 30\nAngle \xCE\xB2 : 44.43\n"
              "Angle \xCE\xB3 : 105.57\nPerimeter : 21.63\nArea : 16.86\n\n"
              "Height h_a : 6.74\nHeight h_b : 4.82\nHeight h_c : 3.5\n"
              "Median m_a : 8.04\nMedian m_b : 6.83\nMedian m_c : 3.72\n"
              "Angle bisector l_a : 7.83\nAngle bisector l_b : 6.09\nAngle bisector l_c : 3.53\n"
              "Inradius : 1.56\nCircumradius : 5\nType : scalene, obtuse\n\n"
              "Second triangle\n"
              "Side a : 5\nSide b : 7\nSide c : 2.49\nAngle \xCE\xB1 : 30\nAngle \xCE\xB2 : 135.57\n"
              "Angle \xCE\xB3 : 14.43\nPerimeter : 14.49\nArea : 4.36\n\n"
              // Its own measures: the height on c and the circumradius are the
              // first one's (the same b, alpha and a), the rest are not.
              "Height h_a : 1.74\nHeight h_b : 1.25\nHeight h_c : 3.5\n"
              "Median m_a : 4.62\nMedian m_b : 1.83\nMedian m_c : 5.95\n"
              "Angle bisector l_a : 3.55\nAngle bisector l_b : 1.26\nAngle bisector l_c : 5.79\n"
              "Inradius : 0.60\nCircumradius : 5\nType : scalene, obtuse\n");
    EXPECT_EQ(run.err, "");
}

TEST(SolveFacts, RightTriangleInTheLanguageOfTheTitles)
{
    const tool_run run = run_tool({"solve", "--facts", "0=3", "1=4"});
    EXPECT_EQ(run.status, 0);
    // Height, base and hypotenuse take the places of a, b and c: h_a = 2 * 6 / 3 = 4, h_c = 12 / 5
    // = 2.4, inradius = (3 + 4 - 5) / 2 = 1. The median on the hypotenuse equals the circumradius,
    // 2.5.
    const std::string measures =
        "Height h_a : 4\nHeight h_b : 3\nHeight h_c : 2.4\n"
        "Median m_a : 4.27\nMedian m_b : 3.61\nMedian m_c : 2.5\n"
        "Angle bisector l_a : 4.22\nAngle bisector l_b : 3.35\nAngle bisector l_c : 2.42\n"
        "Inradius : 1\nCircumradius : 2.5\nType : scalene, right\n";
    // The subtraction below is unsigned: on shorter output it would wrap around and substr would
    // throw instead of reporting a failed check.
    ASSERT_GE(run.out.size(), measures.size());
    EXPECT_EQ(run.out.substr(run.out.size() - measures.size()), measures);
    EXPECT_EQ(run.out.find("Second triangle"), std::string::npos);
}

// The labels and kinds follow --lang as the titles do; the symbols stay.
TEST(SolveFacts, MeasuresAndKindsReadInTheLanguageOfTheTitles)
{
    // The lines are searched for in the output, and the newline closing each one makes the value
    // match to its end: an expected 1 does not accept 1.12.
    struct language_case {
        const char* lang;
        std::vector<std::string> lines;
    };
    // Legs of 1 give h_a = 1, h_c = sqrt(2)/2 = 0.71, m_a = sqrt(1.25) = 1.12, inradius = (2 -
    // sqrt(2))/2 = 0.29 and circumradius 0.71. The numbers do not depend on the language; the
    // words do, and so does the mark that joins the two kinds.
    const language_case cases[] = {
        {"de", {"Höhe h_a : 1\n", "Seitenhalbierende m_a : 1.12\n", "Winkelhalbierende l_a : 1.08\n", "Inkreisradius : 0.29\n", "Umkreisradius : 0.71\n", "Art : gleichschenklig, rechtwinklig\n"}},
        {"pl", {"Wysokość h_c : 0.71\n", "Dwusieczna l_b : 1.08\n", "Rodzaj : równoramienny, prostokątny\n"}},
        {"ja", {"高さ h_a : 1\n", "内接円の半径 : 0.29\n", "種類 : 二等辺三角形、直角三角形\n"}},
        {"en", {"Height h_a : 1\n", "Angle bisector l_a : 1.08\n", "Type : isosceles, right\n"}},
    };
    for (const language_case& c : cases) {
        // Adds the language code to a failure message inside the loop body, which would otherwise
        // not tell which run failed.
        SCOPED_TRACE(c.lang);
        const tool_run run = run_tool({"solve", "--lang", c.lang, "--facts", "0=1", "1=1"});
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n"
                                                             << run.out;
    }
    // The second triangle's heading too; the JSON kinds stay the English words.
    const tool_run two = run_tool({"solve", "--lang", "de", "--mode", "1", "--facts", "0=5", "1=7", "3=30"});
    // The two leading newlines require a blank line before the heading, and the side line after it
    // must follow at once.
    EXPECT_NE(two.out.find("\n\nZweites Dreieck\nSeite a : 5\n"), std::string::npos) << two.out;
    EXPECT_NE(two.out.find("Art : ungleichseitig, stumpfwinklig\n"), std::string::npos) << two.out;
    const tool_run as_json = run_tool({"solve", "--lang", "de", "--json", "--facts", "0=1", "1=1"});
    // A braced list of pairs that each start with a string becomes a JSON object, not an array, so
    // this compares the whole kind object.
    EXPECT_EQ(json::parse(as_json.out)["facts"]["kind"], json({{"sides", "isosceles"}, {"angles", "right"}}));
}

TEST(SolveFacts, AFailedSolvePrintsItsMessageAlone)
{
    const tool_run plain = run_tool({"solve", "--mode", "1", "--facts", "0=1", "1=10", "3=30"});
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(plain.out, "ERROR: No triangle exists with these values\n");
    const tool_run as_json = run_tool({"solve", "--mode", "1", "--facts", "--json", "0=1", "1=10", "3=30"});
    EXPECT_EQ(as_json.status, 1);
    const json answer = json::parse(as_json.out);
    // The key must be there, with null as its value. Reading a missing key of a const json through
    // operator[] is undefined, so the check has to stop the test.
    ASSERT_TRUE(answer.contains("facts"));
    EXPECT_TRUE(answer["facts"].is_null());
}

TEST(SolveFacts, JsonCarriesTheFactsObject)
{
    const tool_run run = run_tool({"solve", "--mode", "1", "--json", "--facts", "0=5", "1=7", "3=30"});
    ASSERT_EQ(run.status, 0);
    // ordered_json keeps the keys as they stand in the text; plain json would sort them and the
    // order checks below would mean nothing.
    const nlohmann::ordered_json answer = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : answer.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"status", "fields", "result", "facts"}));
    const nlohmann::ordered_json& facts = answer["facts"];
    keys.clear();
    for (const auto& item : facts.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"heights", "medians", "bisectors", "inradius", "circumradius", "kind",
                                              "second"}));
    EXPECT_EQ(facts["heights"], json({"6.74", "4.82", "3.5"}));
    EXPECT_EQ(facts["inradius"], "1.56");
    EXPECT_EQ(facts["circumradius"], "5");
    EXPECT_EQ(facts["kind"].dump(), R"({"sides":"scalene","angles":"obtuse"})");
    // The second triangle repeats the measures with its own eight fields in front, and has neither
    // a result text nor a second of its own. Its c is 7 * cos 30 - sqrt(25 - 3.5 * 3.5) = 6.06 -
    // 3.57 = 2.49.
    EXPECT_EQ(facts["second"].dump(),
              R"({"fields":["5","7","2.49","30","135.57","14.43","14.49","4.36"],)"
              R"("heights":["1.74","1.25","3.5"],"medians":["4.62","1.83","5.95"],)"
              R"("bisectors":["3.55","1.26","5.79"],"inradius":"0.60","circumradius":"5",)"
              R"("kind":{"sides":"scalene","angles":"obtuse"}})");

    const tool_run equilateral = run_tool({"solve", "--mode", "1", "--json", "--facts", "0=1", "1=1", "2=1"});
    // Taken as a copy, because the parsed document is a temporary that ends with this statement.
    const json one = json::parse(equilateral.out)["facts"];
    // For side 1 the height is sqrt(3)/2 = 0.87, the inradius a third of it, 0.29, and the
    // circumradius two thirds, 0.58.
    EXPECT_EQ(one["heights"], json({"0.87", "0.87", "0.87"}));
    EXPECT_EQ(one["inradius"], "0.29");
    EXPECT_EQ(one["circumradius"], "0.58");
    // Three equal sides also contain two equal ones; the more special word has to win over
    // isosceles.
    EXPECT_EQ(one["kind"]["sides"], "equilateral");
    EXPECT_TRUE(one["second"].is_null());
}

TEST(SolveFacts, BatchTakesFactsPerRequest)
{
    // The requests differ only in facts: asked for, declined, and given as a number, which is not
    // accepted as true.
    const tool_run run = run_tool({"solve", "--batch"}, "{\"fields\":[\"3\",\"4\"],\"facts\":true}\n"
                                                        "{\"fields\":[\"3\",\"4\"],\"facts\":false}\n"
                                                        "{\"fields\":[\"3\",\"4\"],\"facts\":1}\n");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line;
    // Each read is asserted, so that a missing answer stops the test before an old or empty line
    // is parsed.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(json::parse(line)["facts"]["kind"]["angles"], "right");
    ASSERT_TRUE(std::getline(lines, line));
    // A false leaves the key out entirely, unlike a failed solve with facts, where the key is
    // there with null.
    EXPECT_FALSE(json::parse(line).contains("facts"));
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "{\"status\":-2,\"error\":\"\\\"facts\\\" must be true or false\"}");

    // --facts gives the value a request leaves out.
    const tool_run by_default = run_tool({"solve", "--batch", "--facts"}, "{\"fields\":[\"3\",\"4\"]}\n");
    EXPECT_EQ(json::parse(by_default.out)["facts"]["inradius"], "1");
}

struct usage_case {
    const char* name;
    std::vector<std::string> args;
    std::string reason;
};

void PrintTo(const usage_case& c, std::ostream* os) { *os << c.name; }

class FactsUsage : public ::testing::TestWithParam<usage_case> {};

TEST_P(FactsUsage, IsAUsageError)
{
    const tool_run run = run_tool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
}

// An option's name is not taken as the file name: otherwise --svg --json would write a file called
// --json. --facts is a plain switch, so its name with =1 attached counts as another, unknown
// option.
INSTANTIATE_TEST_SUITE_P(
    Facts, FactsUsage,
    ::testing::Values(usage_case{"SvgWithoutFile", {"solve", "0=3", "1=4", "--svg"}, "--svg needs a file name"},
                      usage_case{"SvgBeforeAnOption", {"solve", "--svg", "--json", "0=3"}, "--svg needs a file name"},
                      usage_case{"SvgWithBatch", {"solve", "--batch", "--svg", "x.svg"}, "not a --batch"},
                      usage_case{"FactsWithAValue", {"solve", "--facts=1", "0=3", "1=4"}, "unknown option '--facts=1'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test a new folder of its own, so tests running side by side do not meet in one file.
// path_ names a file in that folder which SetUp does not create.
class SolveSvg : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer;
        // folder_ holds the real name only afterwards, and path_ is built from it after that.
        folder_ = ::testing::TempDir() + "quilvane_svg_XXXXXX";
        // A fatal failure here keeps the test body from running; GoogleTest still calls TearDown.
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
        path_ = folder_ + "/triangle.svg";
    }
    void TearDown() override
    {
        // The file goes first, as rmdir takes only an empty folder. The result of remove is
        // ignored because a test may have written no file.
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
    std::string read() const
    {
        // A file that cannot be opened yields an empty text, so a missing drawing shows up as
        // failed searches.
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string folder_, path_;
};

TEST_F(SolveSvg, WritesTheDrawingAndPrintsTheAnswerAsBefore)
{
    const tool_run with = run_tool({"solve", "--svg", path_, "0=3", "1=4"});
    const tool_run without = run_tool({"solve", "0=3", "1=4"});
    EXPECT_EQ(with.status, 0);
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err, "");
    const std::string svg = read();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 400 400\""), std::string::npos);
    // The angle brackets around the label tie it to a complete piece of text: H = 5.5 would not
    // match.
    EXPECT_NE(svg.find(">H = 5<"), std::string::npos);
    // The default theme's colours.
    EXPECT_NE(svg.find("#d51320"), std::string::npos);
    EXPECT_NE(svg.find("#931c22"), std::string::npos);
}

TEST_F(SolveSvg, DrawsBothTrianglesSideBySide)
{
    const tool_run run = run_tool({"solve", "--mode", "1", "--svg", path_, "0=5", "1=7", "3=30"});
    EXPECT_EQ(run.status, 0);
    const std::string svg = read();
    // Two drawings of 400 side by side give the width 800; the second triangle is drawn though
    // --facts was not given.
    EXPECT_NE(svg.find("viewBox=\"0 0 800 400\""), std::string::npos);
    EXPECT_NE(svg.find("Second triangle"), std::string::npos);
}

TEST_F(SolveSvg, AFailedSolveWritesNothingAndSaysSo)
{
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool starts.
    std::ofstream(path_) << "kept";
    const tool_run run = run_tool({"solve", "--mode", "1", "--svg", path_, "0=1", "1=10", "3=30"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "ERROR: No triangle exists with these values\n");
    // The note goes to standard error, so standard output is the same message as without --svg.
    EXPECT_EQ(run.err, "quilvane-cli solve: no triangle to draw; " + path_ + " was not written\n");
    // The old content has to survive, so the tool may not open the file for writing before it has
    // a triangle; opening would truncate it.
    EXPECT_EQ(read(), "kept");
}

TEST_F(SolveSvg, AFileThatCannotBeWrittenIsReported)
{
    // A missing parent folder makes the write fail for any user, whereas file permissions would
    // not stop root.
    const std::string nowhere = folder_ + "/no/such/folder/triangle.svg";
    const tool_run run = run_tool({"solve", "--svg", nowhere, "0=3", "1=4"});
    // Status 3 sets a failed write apart from a failed solve (1) and a usage error (2).
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "quilvane-cli solve: cannot write " + nowhere + "\n");
}

}  // namespace
}  // namespace quilvane::test
