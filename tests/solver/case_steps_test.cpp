#include "solver/case_steps.h"

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace quilvane {
namespace {

// A triangle with every value, from which a case takes only its given ones.
struct sample {
    const char* name;
    int mode;
    int unit;
    triangle whole;
};

// The angles of the triangle with sides a, b, c, in the unit.
triangle from_sides(double a, double b, double c, const angle_unit& k)
{
    triangle t{a, b, c, 0, 0, 0};
    t.A = std::acos((b * b + c * c - a * a) / (2 * b * c)) * k.w;
    t.B = std::acos((a * a + c * c - b * b) / (2 * a * c)) * k.w;
    t.C = k.R - t.A - t.B;
    return t;
}

std::vector<sample> samples()
{
    std::vector<sample> all;
    for (const int unit : {0, 1}) {
        const angle_unit k = make_angle_unit(unit);
        const char* const u = unit == 0 ? "Degrees" : "Radians";
        triangle right = from_sides(3, 4, 5, k);
        right.C = k.Q;
        all.push_back({u, 0, unit, right});
        all.push_back({u, 1, unit, from_sides(5, 7, 9.63, k)});
        // Long side a: the cases given two sides and the angle between them
        // turn the inverse sine's angle obtuse.
        all.push_back({u, 1, unit, from_sides(10, 3, 7.94, k)});
        all.push_back({u, 1, unit, from_sides(3, 10, 7.94, k)});
    }
    return all;
}

struct case_of_sample {
    sample s;
    const solving_case* c;
    std::string label;
};

void PrintTo(const case_of_sample& c, std::ostream* os) { *os << c.label; }

std::vector<case_of_sample> every_case()
{
    std::vector<case_of_sample> all;
    int n = 0;
    for (const sample& s : samples()) {
        ++n;
        for (const solving_case& c : solving_cases(s.mode)) {
            all.push_back({s, &c, std::string(s.mode == 0 ? "Right" : "General") + " " + s.name + " sample " + std::to_string(n) + " case " + std::to_string(c.number)});
        }
    }
    return all;
}

triangle given_part(const sample& s, const solving_case& c)
{
    triangle t;
    for (int i = 0; i < 6; ++i) value_of(t, i) = c.given[i] ? value_of(s.whole, i) : 0;
    if (s.mode == 0) t.C = make_angle_unit(s.unit).Q;
    return t;
}

bool same_double(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

class CaseSteps : public ::testing::TestWithParam<case_of_sample> {};

// Replaying the written steps gives the solver's own doubles, bit for bit,
// and the case the solver reports is the one the table matches.
TEST_P(CaseSteps, ReplayGivesTheSolversValues)
{
    const case_of_sample& p = GetParam();
    const angle_unit k = make_angle_unit(p.s.unit);
    triangle solved = given_part(p.s, *p.c);
    triangle replayed = solved;
    const int number = p.s.mode == 0 ? solve_right_triangle(solved, k) : solve_general_triangle(solved, k);
    ASSERT_EQ(number, p.c->number);
    ASSERT_EQ(matching_case(p.s.mode, replayed), p.c);
    for (const case_step& step : p.c->steps) value_of(replayed, step.target) = step.evaluate(replayed, k);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(same_double(value_of(replayed, i), value_of(solved, i)))
            << "value " << i << ": replayed " << value_of(replayed, i) << ", solved " << value_of(solved, i);
    }
}

// Every value the case does not have is computed once, and every formula
// reads only values given or computed before it.
TEST_P(CaseSteps, FormulasReadOnlyWhatIsKnown)
{
    const case_of_sample& p = GetParam();
    std::array<bool, 6> known = p.c->given;
    if (p.s.mode == 0) known[angle_C] = true;
    const std::string names = "abcABC";
    for (const case_step& step : p.c->steps) {
        EXPECT_FALSE(known[step.target]) << "value " << step.target << " computed twice or given";
        for (std::size_t at = step.formula.find('{'); at != std::string_view::npos;
             at = step.formula.find('{', at + 1)) {
            const char name = step.formula[at + 1];
            if (name == 'Q' || name == 'R') continue;
            const std::size_t index = names.find(name);
            ASSERT_NE(index, std::string::npos) << step.formula;
            EXPECT_TRUE(known[index]) << step.formula << " reads " << name << " before it is known";
        }
        known[step.target] = true;
    }
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(known[i]) << "value " << i << " never computed";
}

INSTANTIATE_TEST_SUITE_P(Solver, CaseSteps, ::testing::ValuesIn(every_case()),
                         test_support::case_names(&case_of_sample::label));

// A value present in more than one case's givens goes to the first row, as
// the solver's tests run: a, b, c and A given is case 1 of the triangle.
TEST(MatchingCase, TakesTheFirstRowWhoseValuesArePresent)
{
    EXPECT_EQ(matching_case(1, triangle{3, 4, 5, 30, 0, 0})->number, 1);
    EXPECT_EQ(matching_case(1, triangle{0, 4, 5, 30, 60, 0})->number, 8);
    EXPECT_EQ(matching_case(0, triangle{0, 4, 0, 0, 60, 90})->number, 7);
    EXPECT_EQ(matching_case(1, triangle{0, 0, 0, 30, 60, 90}), nullptr);
    EXPECT_EQ(matching_case(0, triangle{0, std::nan(""), 0, 30, 0, 90}), nullptr);
}

}  // namespace
}  // namespace quilvane
