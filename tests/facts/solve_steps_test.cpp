/*
 * Checks the worked solution that goes with a solve: the lines of rules, formulas and numbers
 * leading from the typed fields to the answer. A request is solved, facts_of derives the
 * triangle's facts, and steps_of builds the steps from request, outcome and facts together, so the
 * three must belong to the same solve. One suite compares the whole English text, while another
 * holds the steps' results and order against the solver's entries and its table of cases. The last
 * test pins the failures that leave no steps.
 */
#include "facts/solve_steps.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "facts/steps_text.h"
#include "i18n/catalogue.h"
#include "typed_request.h"

namespace quilvane {
namespace {

using test::typed_request;

// Runs the whole chain from typed texts to finished lines. The status is not checked, so a failing
// solve may be passed too: facts_of then has nothing to give, and the result may be a few lines or
// none.
std::vector<std::string> lines_of(int mode, const std::array<std::string, 6>& typed, int unit = 0)
{
    const solve_request rq = typed_request(mode, typed, unit);
    const solve_outcome out = solve_triangle(rq);
    return steps_lines(steps_of(rq, out, facts_of(rq, out)), english);
}

// The typed texts stand in the order a, b, c, α, β, γ in mode 1 and h, b, H, α, β, γ in mode 0,
// with an empty text for an unknown. Unit 0 is degrees, 1 is radians.
struct worked_case {
    // Becomes part of the test's name, so it must be unique in the suite and keep to letters,
    // digits and underscores.
    const char* name;
    int mode, unit;
    std::array<std::string, 6> typed;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument lookup and prints the case by name; without it a failure would
// dump the struct's bytes.
void PrintTo(const worked_case& c, std::ostream* os) { *os << c.name; }

class WorkedSolves : public ::testing::TestWithParam<worked_case> {};

TEST_P(WorkedSolves, ReadAsOnPaper)
{
    const worked_case& c = GetParam();
    // Compares complete vectors, so wording, rounding, number and order of the lines count. There
    // is no check for a solved status because the NoTriangle cases fail and still have lines that
    // say why.
    EXPECT_EQ(lines_of(c.mode, c.typed, c.unit), c.lines);
}

// The formulas show rounded numbers but the results come from the unrounded ones. In
// RightHypotenuseAndBetaInRadians the area reads 4.39·2.40 / 2, which would round to 5.27, yet the
// expected result is 5.26, from about 4.3879·2.3971 / 2. Where two triangles fit, the lines after
// the one naming β' go on with the first: β = 44.43˚ leads to γ = 105.57˚ and c = 9.63.
INSTANTIATE_TEST_SUITE_P(
    Facts, WorkedSolves,
    ::testing::Values(
        worked_case{"RightLegs", 0, 0, {"3", "4", "", "", "", ""}, {"Given: h = 3, b = 4", "Pythagorean theorem: H = √(h² + b²) = √(3² + 4²) = 5", "cos α = b / H: α = acos(b / H) = acos(4 / 5) = 36.87˚", "Angle sum: β = 90˚ − α = 90˚ − 36.87˚ = 53.13˚", "Area: S = h·b / 2 = 3·4 / 2 = 6", "Perimeter: P = h + b + H = 3 + 4 + 5 = 12"}},
        worked_case{"RightHypotenuseAndBetaInRadians", 0, 1, {"", "", "5", "", "0.5", ""}, {"Given: H = 5, β = 0.5 rad", "Angle sum: α = π/2 − β = π/2 − 0.5 rad = 1.07 rad", "cos α = b / H: b = H·cos α = 5·cos 1.07 rad = 2.40", "Pythagorean theorem: h = √(H² − b²) = √(5² − 2.40²) = 4.39", "Area: S = h·b / 2 = 4.39·2.40 / 2 = 5.26", "Perimeter: P = h + b + H = 4.39 + 2.40 + 5 = 11.79"}},
        worked_case{"TwoTrianglesFit", 1, 0, {"5", "7", "", "30", "", ""}, {"Given: a = 5, b = 7, α = 30˚", "Law of sines: β = asin(sin α·b / a) = asin(sin 30˚·7 / 5) = 44.43˚", "Two triangles fit: b·sin α = 7·sin 30˚ = 3.5 < a = 5 < b = 7; "
                                                                                                                                                                                  "β' = 180˚ − β = 180˚ − 44.43˚ = 135.57˚",
                                                                            "Angle sum: γ = 180˚ − α − β = 180˚ − 30˚ − 44.43˚ = 105.57˚", "Law of sines: c = a·sin γ / sin α = 5·sin 105.57˚ / sin 30˚ = 9.63", "Area: S = a·b·sin γ / 2 = 5·7·sin 105.57˚ / 2 = 16.86", "Perimeter: P = a + b + c = 5 + 7 + 9.63 = 21.63"}},
        worked_case{"OneTriangleTheSideIsTheLonger", 1, 0, {"9", "7", "", "30", "", ""}, {"Given: a = 9, b = 7, α = 30˚", "Law of sines: β = asin(sin α·b / a) = asin(sin 30˚·7 / 9) = 22.89˚", "One triangle fits: a = 9 ≥ b = 7", "Angle sum: γ = 180˚ − α − β = 180˚ − 30˚ − 22.89˚ = 127.11˚", "Law of sines: c = a·sin γ / sin α = 9·sin 127.11˚ / sin 30˚ = 14.35", "Area: S = a·b·sin γ / 2 = 9·7·sin 127.11˚ / 2 = 25.12", "Perimeter: P = a + b + c = 9 + 7 + 14.35 = 30.35"}},
        worked_case{"OneRightTriangleTheSideIsTheHeight", 1, 0, {"5", "10", "", "30", "", ""}, {"Given: a = 5, b = 10, α = 30˚",
                                                                                                // The side at the height gives the right angle exactly.
                                                                                                "Law of sines: β = asin(sin α·b / a) = asin(sin 30˚·10 / 5) = 90˚", "One triangle fits: a = b·sin α = 10·sin 30˚ = 5", "Angle sum: γ = 180˚ − α − β = 180˚ − 30˚ − 90˚ = 60˚", "Law of sines: c = a·sin γ / sin α = 5·sin 60˚ / sin 30˚ = 8.66", "Area: S = a·b·sin γ / 2 = 5·10·sin 60˚ / 2 = 21.65", "Perimeter: P = a + b + c = 5 + 10 + 8.66 = 23.66"}},
        worked_case{"NoTriangleTheSideIsBelowTheHeight", 1, 0, {"1", "10", "", "30", "", ""}, {"Given: a = 1, b = 10, α = 30˚", "No triangle fits: a = 1 < b·sin α = 10·sin 30˚ = 5"}},
        worked_case{"NoTriangleTheObtuseAngleIsOppositeTheShorter", 1, 0, {"5", "7", "", "100", "", ""}, {"Given: a = 5, b = 7, α = 100˚", "No triangle fits: α = 100˚ ≥ 90˚, a = 5 ≤ b = 7"}},
        worked_case{"TwoSidesAndTheAngleBetweenTurnObtuse", 1, 0, {"10", "3", "", "", "", "40"}, {"Given: a = 10, b = 3, γ = 40˚", "Law of cosines: c = √(a² + b² − 2·a·b·cos γ) = √(10² + 3² − 2·10·3·cos 40˚) = 7.94", "Law of sines: α = 180˚ − asin(sin γ·a / c) = 180˚ − asin(sin 40˚·10 / 7.94) = 125.94˚ "
                                                                                                                                                                                                                         "(a² > b² + c²)",
                                                                                                  "Angle sum: β = 180˚ − α − γ = 180˚ − 125.94˚ − 40˚ = 14.06˚", "Area: S = a·b·sin γ / 2 = 10·3·sin 40˚ / 2 = 9.64", "Perimeter: P = a + b + c = 10 + 3 + 7.94 = 20.94"}},
        worked_case{"ThreeSides", 1, 0, {"1", "1", "1", "", "", ""}, {"Given: a = 1, b = 1, c = 1", "Law of cosines: α = acos((b² + c² − a²) / (2·b·c)) = acos((1² + 1² − 1²) / (2·1·1)) = 60˚", "Law of cosines: β = acos((a² + c² − b²) / (2·a·c)) = acos((1² + 1² − 1²) / (2·1·1)) = 60˚", "Angle sum: γ = 180˚ − α − β = 180˚ − 60˚ − 60˚ = 60˚", "Area: S = a·b·sin γ / 2 = 1·1·sin 60˚ / 2 = 0.43", "Perimeter: P = a + b + c = 1 + 1 + 1 = 3"}}),
    [](const ::testing::TestParamInfo<worked_case>& info) { return std::string(info.param.name); });

// The steps of every case computed exactly the values the solver did, in its
// order: each step's result is the text its field shows.
TEST(SolveSteps, ResultsAreTheFieldsTexts)
{
    for (const int mode : {0, 1}) {
        for (const solving_case& c : solving_cases(mode)) {
            // One full triangle per mode. Whichever fields a case gives are taken from the same
            // triangle, so they fit together and the case can be solved.
            static constexpr const char* whole[2][6] = {{"3", "4", "5", "36.87", "53.13", ""},
                                                        {"5", "7", "9.63", "30", "44.43", "105.57"}};
            std::array<std::string, 6> typed;
            // Types just the fields the case starts from: a mode 1 case given a, b and α becomes
            // 5, 7 and 30 with the other three left empty.
            for (int i = 0; i < 6; ++i) typed[i] = c.given[i] ? whole[mode][i] : "";
            const solve_request rq = typed_request(mode, typed);
            const solve_outcome out = solve_triangle(rq);
            ASSERT_EQ(out.status, solve_status::solved) << "mode " << mode << " case " << c.number;
            // The solver must have picked this very case from the filled fields, or the steps
            // below would be held against another case's list.
            ASSERT_EQ(out.solved_case, c.number);
            const solve_steps steps = steps_of(rq, out, facts_of(rq, out));
            std::vector<int> order;
            for (const solve_step& s : steps.steps) {
                // These two kinds compute no field: one lists the input, the other tells how many
                // triangles fit. Counting them would break the comparison of targets.
                if (s.rule == step_rule::given || s.rule == step_rule::side_side_angle) continue;
                order.push_back(s.target);
                EXPECT_EQ(s.result, out.entries[s.target].value) << "mode " << mode << " case " << c.number;
            }
            std::vector<int> expected;
            // The case's own targets come first, then 7, the area, then 6, the perimeter. Two
            // legs, for instance, give 2, 3, 4, 7, 6: H, α, β, area, perimeter.
            for (const case_step& cs : c.steps) expected.push_back(cs.target);
            expected.push_back(7);
            expected.push_back(6);
            EXPECT_EQ(order, expected) << "mode " << mode << " case " << c.number;
        }
    }
}

// The input is turned down here before a rule can be applied: sides with 1 + 2 = 3 are flat, 95
// degrees cannot be in a right triangle, and x is no number. A side too short for its angle is
// different and does get lines, as the NoTriangle cases show.
TEST(SolveSteps, FailuresBeforeTheCasesHaveNone)
{
    EXPECT_TRUE(lines_of(1, {"1", "2", "3", "", "", ""}).empty());
    EXPECT_TRUE(lines_of(0, {"1", "", "", "95", "", ""}).empty());
    EXPECT_TRUE(lines_of(0, {"x", "4", "", "", "", ""}).empty());
}

}  // namespace
}  // namespace quilvane
