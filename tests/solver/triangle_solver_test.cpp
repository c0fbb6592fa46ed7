#include "solver/triangle_solver.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/solver_messages.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

using texts = std::array<std::string, field_count>;

const texts right_titles = {"Height(h) ", "Base(b) ", "Hypotenuse(H) ", "Angle \xCE\xB1 ",
                            "Angle \xCE\xB2 ", "Angle \xCE\xB3 ", "Perimeter ", "Area "};
const texts general_titles = {"Side a ", "Side b ", "Side c ", "Angle \xCE\xB1 ",
                              "Angle \xCE\xB2 ", "Angle \xCE\xB3 ", "Perimeter ", "Area "};
const std::string incorrect = "<font color='#E51B16'>Incorrect value</font>";

// The fields as the screen hands them over after typing: a field with text
// takes input, an empty one only while values are still missing; perimeter
// and area never do.
solve_request typed(int mode, const std::array<std::string, 6>& values, int unit = 0, int dp = 2)
{
    solve_request rq;
    rq.mode = mode;
    rq.unit = unit;
    rq.old_unit = unit;
    rq.decimal_places = dp;
    rq.min_filled = mode == 0 ? 2 : 3;
    for (const auto& v : values) rq.filled += v.empty() ? 0 : 1;
    rq.fields = fresh_coefficient_row();
    for (int i = 0; i < 6; ++i) {
        rq.fields[i].value = values[i];
        rq.fields[i].selectable = !values[i].empty() || rq.filled < rq.min_filled;
    }
    rq.entries = fresh_coefficient_row();
    rq.titles = mode == 0 ? right_titles : general_titles;
    rq.incorrect_value = incorrect;
    return rq;
}

texts values_of(const coefficient_row& row)
{
    texts out;
    for (int i = 0; i < field_count; ++i) out[i] = row[i].value;
    return out;
}

struct solved_case {
    const char* name;
    int mode, unit, dp;
    std::array<std::string, 6> typed;
    texts shown;
};

void PrintTo(const solved_case& c, std::ostream* os)
{
    *os << c.name << ": mode " << c.mode << ", unit " << c.unit << ", " << c.dp << " places"
        << ", typed";
    for (const std::string& t : c.typed)
        *os << ' ' << ::testing::PrintToString(t);
}

class Solves : public ::testing::TestWithParam<solved_case> {};

TEST_P(Solves, FillsEveryEmptyEntryInDisplayForm)
{
    const solved_case& p = GetParam();
    const solve_outcome out = solve_triangle(typed(p.mode, p.typed, p.unit, p.dp));
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    EXPECT_EQ(values_of(out.entries), p.shown);
    EXPECT_TRUE(out.converted.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Known, Solves,
    ::testing::Values(
        solved_case{"Right34", 0, 0, 2, {"3", "4", "", "", "", ""}, {"3", "4", "5", "36.87", "53.13", "90", "12", "6"}},
        solved_case{"Right34Radians", 0, 1, 2, {"3", "4", "", "", "", ""}, {"3", "4", "5", "0.64", "0.93", "1.57", "12", "6"}},
        solved_case{"Right34NoDecimals", 0, 0, 0, {"3", "4", "", "", "", ""}, {"3", "4", "5", "37", "53", "90", "12", "6"}},
        solved_case{"RightFromHypotenuseAndBeta", 0, 0, 2, {"", "", "5", "", "53.13010235", ""}, {"3", "4", "5", "36.87", "53.13010235", "90", "12", "6"}},
        solved_case{"Equilateral", 1, 0, 2, {"1", "1", "1", "", "", ""}, {"1", "1", "1", "60", "60", "60", "3", "0.43"}},
        // Two triangles exist: the one with the acute beta.
        solved_case{"SideSideAngle", 1, 0, 2, {"5", "7", "", "30", "", ""}, {"5", "7", "9.63", "30", "44.43", "105.57", "21.63", "16.86"}},
        // At 8 places the display rounding changes nothing after the internal
        // one, so values show in their shortest form: 44.427004, not 44.42700400.
        solved_case{"SideSideAngleEightPlaces", 1, 0, 8, {"5", "7", "", "30", "", ""}, {"5", "7", "9.63289204", "30", "44.427004", "105.572996", "21.63289204", "16.85756107"}},
        // Typed marks and blanks are cleaned away; the entry holds the bare number.
        solved_case{"TypedUnitMarks", 1, 0, 2, {" 5", "7 ", "", "30 \xCB\x9A", "", ""}, {"5", "7", "9.63", "30", "44.43", "105.57", "21.63", "16.86"}},
        solved_case{"TypedRadianMark", 1, 1, 2, {"5", "7", "", "", "", "0.52 rad"}, {"5", "7", "3.64", "0.75", "1.87", "0.52", "15.64", "8.70"}},
        // A typed hypotenuse that case 1 does not use keeps its text; the
        // perimeter takes the computed 5.
        solved_case{"UnusedTypedValueKept", 0, 0, 2, {"3", "4", "6", "", "", ""}, {"3", "4", "6", "36.87", "53.13", "90", "12", "6"}},
        // A lone point is accepted, reads as NaN, counts as absent and stays.
        solved_case{"LonePoint", 0, 0, 2, {".", "3", "5", "", "", ""}, {".", "3", "5", "53.13", "36.87", "90", "12", "6"}},
        // Tiny values do not vanish: finer roundings keep them non-zero.
        solved_case{"TinyRight", 0, 0, 2, {".00001", ".00001", "", "", "", ""}, {".00001", ".00001", "0.00", "45", "45", "90", "0.00", "1e-10"}},
        // Rounded to 8 places first (8.76225), then to 4: 8.7623, where one
        // rounding of 8.762249996... would give 8.7622.
        solved_case{"DoubleRounding", 0, 0, 4, {"1", "8.705", "", "", "", ""}, {"1", "8.705", "8.7623", "6.5532", "83.4468", "90", "18.4673", "4.3525"}}),
    test_support::case_names(&solved_case::name));

TEST(SolveResultText, IsOneTitledLinePerFieldAndABreak)
{
    const solve_outcome out = solve_triangle(typed(0, {"3", "4", "", "", "", ""}));
    ASSERT_EQ(out.status, solve_status::solved);
    EXPECT_EQ(out.text,
              "Height(h) : 3<br>Base(b) : 4<br>Hypotenuse(H) : 5<br>Angle \xCE\xB1 : 36.87<br>"
              "Angle \xCE\xB2 : 53.13<br>Angle \xCE\xB3 : 90<br>Perimeter : 12<br>Area : 6<br><br>");
}

TEST(SolveResultText, ShowsTheCleanedTypedText)
{
    const solve_outcome out = solve_triangle(typed(1, {"5", "7", "", "30\xCB\x9A", "", ""}));
    ASSERT_EQ(out.status, solve_status::solved);
    EXPECT_NE(out.text.find("<br>Angle \xCE\xB1 : 30<br>"), std::string::npos) << out.text;
}

struct failure_case {
    const char* name;
    int mode;
    std::array<std::string, 6> typed;
    std::string message;
};

void PrintTo(const failure_case& c, std::ostream* os)
{
    *os << c.name << ": mode " << c.mode << ", typed";
    for (const std::string& t : c.typed)
        *os << ' ' << ::testing::PrintToString(t);
}

class Fails : public ::testing::TestWithParam<failure_case> {};

TEST_P(Fails, WithItsMessageAndNoComputedValue)
{
    const failure_case& p = GetParam();
    const solve_request rq = typed(p.mode, p.typed);
    const solve_outcome out = solve_triangle(rq);
    EXPECT_EQ(out.status, solve_status::failed);
    EXPECT_EQ(out.text, p.message);
    // Nothing computed reaches an entry: an entry holds what was typed, or
    // nothing. (A rejected text is covered below: it keeps the old entries.)
    if (p.message == incorrect) return;
    for (int i = 0; i < field_count; ++i) {
        EXPECT_EQ(out.entries[i].value, i < 6 ? p.typed[i] : "") << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Fails,
    ::testing::Values(
        failure_case{"SidesOneTwoThree", 1, {"1", "2", "3", "", "", ""}, std::string(msg_wrong_sides)},
        failure_case{"HeightAndObtuseAlpha", 0, {"1", "", "", "95", "", ""}, std::string(msg_wrong_angles)},
        failure_case{"AnglesAboveStraight", 1, {"1", "", "", "100", "81", ""}, std::string(msg_wrong_angles)},
        failure_case{"AnglesOnly", 0, {"", "", "", "30", "60", ""}, std::string(msg_no_side)},
        failure_case{"HeightAboveHypotenuse", 0, {"5", "", "4", "", "", ""}, std::string(msg_wrong_hypotenuse)},
        // A typed right gamma makes side c a hypotenuse in the general mode too.
        failure_case{"GeneralWithTypedRightAngle", 1, {"5", "", "4", "", "", "90"}, std::string(msg_wrong_hypotenuse)},
        // No triangle: the inverse sine has no value, or no case matches.
        failure_case{"NoTriangleSideSideAngle", 1, {"1", "10", "", "30", "", ""}, std::string(msg_no_triangle)},
        failure_case{"NoCaseZeroHeight", 0, {"0", "5", "", "", "", ""}, std::string(msg_no_triangle)},
        failure_case{"NoCaseNaNSide", 1, {".", "3", "4", "", "", ""}, std::string(msg_no_triangle)},
        failure_case{"MissingRight", 0, {"3", "", "", "", "", ""}, std::string(msg_missing_values)},
        failure_case{"MissingGeneral", 1, {"3", "4", "", "", "", ""}, std::string(msg_missing_values)},
        // Values missing are reported before the rules are checked...
        failure_case{"MissingBeforeRules", 1, {"1", "", "", "200", "", ""}, std::string(msg_missing_values)},
        // ...and after every text was validated.
        failure_case{"RejectedBeforeMissing", 0, {"abc", "", "", "", "", ""}, incorrect},
        failure_case{"RejectedNaN", 0, {"3", "NaN", "", "", "", ""}, incorrect},
        failure_case{"RejectedTooLarge", 0, {"3", "1e21", "", "", "", ""}, incorrect},
        failure_case{"RejectedTooLong", 0, {"3", "12345678901234567", "", "", "", ""}, incorrect}),
    test_support::case_names(&failure_case::name));

TEST(SolveFailure, RejectedTextStopsTheGatheringAtItsField)
{
    solve_request rq = typed(0, {"3", "4x", "5", "", "", ""});
    for (int i = 0; i < field_count; ++i) rq.entries[i] = {"old" + std::to_string(i), false};
    const solve_outcome out = solve_triangle(rq);
    EXPECT_EQ(out.status, solve_status::failed);
    EXPECT_EQ(out.text, incorrect);
    EXPECT_EQ(out.entries[0], (coefficient{"3", true}));
    EXPECT_EQ(out.entries[1], (coefficient{"old1", true}));  // its flag is taken, its value not
    for (int i = 2; i < field_count; ++i) EXPECT_EQ(out.entries[i], (coefficient{"old" + std::to_string(i), false}));
}

TEST(SolveFailure, MessageOneComesFromTheRequest)
{
    solve_request rq = typed(0, {"3", "x", "", "", "", ""});
    rq.incorrect_value = "<font color='#E51B16'>Falscher Wert</font>";
    EXPECT_EQ(solve_triangle(rq).text, rq.incorrect_value);
}

TEST(SolveGathering, FieldThatTakesNoInputIsAnOutputWhateverItShows)
{
    solve_request rq = typed(0, {"3", "4", "", "", "", ""});
    rq.fields[2] = {"99", false};
    rq.fields[3] = {"NaN", false};  // left over from an earlier solve; never validated
    const solve_outcome out = solve_triangle(rq);
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    EXPECT_EQ(out.entries[2], (coefficient{"5", false}));
    EXPECT_EQ(out.entries[3], (coefficient{"36.87", false}));
    EXPECT_EQ(out.entries[0], (coefficient{"3", true}));
}

TEST(SolveGathering, EmptyInputFieldIsMissingOnlyBelowTheMinimum)
{
    solve_request rq = typed(0, {"3", "4", "", "", "", ""});
    for (int i = 2; i < 6; ++i) rq.fields[i].selectable = true;
    EXPECT_EQ(solve_triangle(rq).status, solve_status::solved);

    rq.filled = 1;
    EXPECT_EQ(solve_triangle(rq).text, msg_missing_values);
}

// The silent re-solve after the angle unit changed on the settings screen.
class UnitChange : public ::testing::Test {
protected:
    static solve_request resolve(int mode, const std::array<std::string, 6>& values, int from, int to)
    {
        solve_request rq = typed(mode, values, to);
        rq.recalculate = true;
        rq.old_unit = from;
        return rq;
    }
};

TEST_F(UnitChange, DegreesToRadiansSolvesFromTheRoundedAngle)
{
    const solve_outcome out = solve_triangle(resolve(1, {"5", "7", "", "", "", "30"}, 0, 1));
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    ASSERT_EQ(out.converted.size(), 1u);
    EXPECT_EQ(out.converted[0].field, 5);
    EXPECT_EQ(out.converted[0].text, "0.52");
    EXPECT_TRUE(out.converted[0].notify);
    // c from 0.52 rad is 3.6404...; from the exact 30 degrees it would be 3.6576.
    EXPECT_EQ(values_of(out.entries), (texts{"5", "7", "3.64", "0.75", "1.87", "0.52", "15.64", "8.70"}));
}

TEST_F(UnitChange, RadiansToDegreesReadsTheMarkedField)
{
    const solve_outcome out = solve_triangle(resolve(1, {"5", "7", "", "", "", "0.52 rad"}, 1, 0));
    ASSERT_EQ(out.status, solve_status::solved) << out.text;
    ASSERT_EQ(out.converted.size(), 1u);
    EXPECT_EQ(out.converted[0].text, "29.79");
    EXPECT_EQ(out.entries[5].value, "29.79");
}

TEST_F(UnitChange, ConvertsEveryTypedAngleAndGammaOfTheRightTriangleSilently)
{
    const solve_outcome out = solve_triangle(resolve(0, {"1", "", "", "30", "", "90"}, 0, 1));
    ASSERT_EQ(out.converted.size(), 2u);
    EXPECT_EQ(out.converted[0].field, 3);
    EXPECT_EQ(out.converted[0].text, "0.52");
    EXPECT_TRUE(out.converted[0].notify);
    EXPECT_EQ(out.converted[1].field, 5);
    EXPECT_EQ(out.converted[1].text, "1.57");
    EXPECT_FALSE(out.converted[1].notify);
}

TEST_F(UnitChange, ShortestTextOnlyWhenRoundingChangesNothing)
{
    // An angle of 0 needs no rounding and stays 0; an angle that the
    // rounding changes shows all its places, zeros included.
    solve_request rq = resolve(1, {"3", "", "", "", "", "0"}, 0, 1);
    rq.fields[4] = {"", true};
    const solve_outcome out = solve_triangle(rq);
    ASSERT_EQ(out.converted.size(), 1u);
    EXPECT_EQ(out.converted[0].text, "0");

    const solve_outcome back = solve_triangle(resolve(1, {"3", "", "", "", "", "3.14159265"}, 1, 0));
    ASSERT_EQ(back.converted.size(), 1u);
    EXPECT_EQ(back.converted[0].text, "180.00");
}

TEST_F(UnitChange, OnlyInTheSilentSolveAndOnlyWhenTheUnitDiffers)
{
    solve_request same = resolve(1, {"5", "7", "", "", "", "30"}, 0, 0);
    EXPECT_TRUE(solve_triangle(same).converted.empty());

    solve_request keyed = resolve(1, {"5", "7", "", "", "", "30"}, 0, 1);
    keyed.recalculate = false;
    const solve_outcome out = solve_triangle(keyed);
    EXPECT_TRUE(out.converted.empty());
    EXPECT_EQ(out.status, solve_status::failed);  // 30 rad is more than a straight angle
    EXPECT_EQ(out.entries[5].value, "30");
}

TEST_F(UnitChange, ConvertedAnglesStayConvertedWhenTheSolveFails)
{
    const solve_outcome out = solve_triangle(resolve(1, {"1", "10", "", "30", "", ""}, 0, 1));
    EXPECT_EQ(out.status, solve_status::failed);
    EXPECT_EQ(out.text, msg_no_triangle);
    ASSERT_EQ(out.converted.size(), 1u);
    EXPECT_EQ(out.converted[0].text, "0.52");
    EXPECT_EQ(out.entries[3].value, "0.52");
}

TEST_F(UnitChange, HappensBeforeTheMissingValuesAreReported)
{
    const solve_outcome out = solve_triangle(resolve(1, {"1", "", "", "30", "", ""}, 0, 1));
    EXPECT_EQ(out.text, msg_missing_values);
    ASSERT_EQ(out.converted.size(), 1u);
    EXPECT_EQ(out.entries[3].value, "0.52");
}

}  // namespace
}  // namespace quilvane
