// quilvane-cli solve in another language: --lang and the "lang" of a batch request.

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

// Runs the command-line tool through run_tool in different languages and compares its exit status,
// standard output and error text. A single solve takes its language from --lang; a batch request
// may carry its own "lang" and otherwise falls back to the one on the command line. Most checks
// look at the first line only, which this helper cuts out; text without a newline comes back
// whole, because substr then runs to the end.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(SolveLanguage, RejectedValueAnswersInGerman)
{
    // A value that cannot be read still yields a full JSON answer on standard output, with exit
    // status 1 and "status" -1. The fields echo what was typed, padded with empty strings to
    // eight.
    const tool_run run = run_tool({"solve", "--lang", "de", "--json", "0=abc", "1=4"});
    EXPECT_EQ(run.status, 1);
    const json answer = json::parse(run.out);
    EXPECT_EQ(answer["status"], -1);
    EXPECT_EQ(answer["fields"], json({"abc", "4", "", "", "", "", "", ""}));
    EXPECT_EQ(answer["result"], "<font color='#E51B16'>Falscher Wert</font>");
}

struct language_case {
    const char* name;
    std::vector<std::string> args;
    std::string first_line;  // the title of field 0 with its value
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// language_case. A failing case then prints as its name and arguments.
void PrintTo(const language_case& c, std::ostream* os)
{
    *os << c.name << ':';
    for (const std::string& a : c.args)
        *os << ' ' << a;
}

class SolveLanguageTitles : public ::testing::TestWithParam<language_case> {};

TEST_P(SolveLanguageTitles, TitlesFollowTheLanguage)
{
    const tool_run run = run_tool(GetParam().args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(first_line(run.out), GetParam().first_line) << run.out;
}

// Code, index and region tag must reach the same title: "de", "3" and "de-AT" all give Höhe. The
// indexes 0 and 18 are the two ends of the accepted range. In mode 1 field 0 is side a, hence the
// different title in the last case.
INSTANTIATE_TEST_SUITE_P(
    Codes, SolveLanguageTitles,
    ::testing::Values(
        language_case{"Code", {"solve", "--lang", "de", "0=3", "1=4"}, "Höhe(h) : 3"},
        language_case{"Index", {"solve", "--lang", "3", "0=3", "1=4"}, "Höhe(h) : 3"},
        language_case{"Region", {"solve", "--lang", "de-AT", "0=3", "1=4"}, "Höhe(h) : 3"},
        language_case{"CzechByCz", {"solve", "--lang", "cz", "0=3", "1=4"}, "Výška(h) : 3"},
        language_case{"IndexZero", {"solve", "--lang", "0", "0=3", "1=4"}, "Výška(h) : 3"},
        language_case{"Script", {"solve", "--lang", "zh-Hant", "0=3", "1=4"}, "高(h) : 3"},
        language_case{"LastIndex", {"solve", "--lang", "18", "0=3", "1=4"}, "Wysokość(h) : 3"},
        language_case{"English", {"solve", "--lang", "en", "0=3", "1=4"}, "Height(h) : 3"},
        language_case{"TriangleMode", {"solve", "--mode", "1", "--lang", "fr", "0=1", "1=1", "2=1"}, "Côté a : 1"}),
    test_support::case_names(&language_case::name));

// A language the catalogue does not have is a usage error, not a quiet English answer.
TEST(SolveLanguage, UnknownLanguageIsAUsageError)
{
    // Several of these are near misses of accepted values: "19" is one past the last index, "03"
    // is 3 with a leading zero, "de-" is a region tag without its region, and "DE" differs from
    // "de" only in case.
    for (const char* value : {"nb", "xx", "19", "03", "-1", "", "de-", "deu", "english", "DE"}) {
        const tool_run run = run_tool({"solve", "--lang", value, "0=3", "1=4"});
        EXPECT_EQ(run.status, 2) << value;
        EXPECT_EQ(run.out, "") << value;
        EXPECT_NE(first_line(run.err).find("--lang takes a language code"), std::string::npos) << run.err;
    }
    // With nothing after it, --lang fails with a message of its own, but with the same exit status
    // 2.
    const tool_run missing = run_tool({"solve", "0=3", "1=4", "--lang"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(first_line(missing.err).find("--lang needs a value"), std::string::npos) << missing.err;
}

TEST(SolveLanguage, BatchLinesChooseTheirLanguage)
{
    // Field 0 holds "x" in each request so that the solve is rejected and the translated error
    // text reveals the language used. The first four choose by code, by number, by digits in a
    // string and by default; the last three give an unknown code, an index out of range and a
    // wrong JSON type.
    const std::string input =
        "{\"lang\":\"fr\",\"fields\":[\"x\",\"4\"]}\n"
        "{\"lang\":9,\"fields\":[\"x\",\"4\"]}\n"
        "{\"lang\":\"13\",\"fields\":[\"x\",\"4\"]}\n"
        "{\"fields\":[\"x\",\"4\"]}\n"
        "{\"lang\":\"nb\",\"fields\":[\"x\",\"4\"]}\n"
        "{\"lang\":19,\"fields\":[\"x\",\"4\"]}\n"
        "{\"lang\":true,\"fields\":[\"x\",\"4\"]}\n";
    const tool_run run = run_tool({"solve", "--batch", "--lang", "pl"}, input);
    EXPECT_EQ(run.status, 0);
    std::vector<json> answers;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 7u) << run.out;
    EXPECT_EQ(answers[0]["result"], "<font color='#E51B16' size=\"14\">Valeur incorrecte</font>");
    EXPECT_EQ(answers[1]["result"], "<font color='#E51B16'>Valore non corretto</font>");
    EXPECT_EQ(answers[2]["result"], "<font color='#E51B16'>誤った値</font>");
    // A line without "lang" takes the language of the command line.
    EXPECT_EQ(answers[3]["result"], "<font color='#E51B16'>Nieprawidłowa wartość</font>");
    // A bad "lang" costs only its own line: it is answered in place with status -2 and an error
    // string, and the run as a whole still exits with 0.
    for (const int bad : {4, 5, 6}) {
        EXPECT_EQ(answers[bad]["status"], -2) << bad;
        EXPECT_TRUE(answers[bad]["error"].is_string()) << bad;
    }
}

}  // namespace
}  // namespace quilvane::test
