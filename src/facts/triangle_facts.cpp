#include "facts/triangle_facts.h"

#include <cmath>

#include "facts/second_triangle.h"
#include "facts/triangle_measures.h"
#include "math/ecma_number.h"
#include "math/rounding.h"
#include "solver/angle_unit.h"

namespace quilvane {
namespace {

// 1 multiplied by 10 `exponent` times, as the roundings' powers are formed.
double power_of_ten(int exponent)
{
    double p = 1;
    for (int n = 0; n < exponent; ++n) p *= 10;
    return p;
}

double shown_number(const std::string& text) { return to_number(text); }

// The kinds and the right-angle corner from the shown texts.
void decide_kinds(shown_triangle& t, const std::string& shown_right_angle)
{
    const double right = shown_number(shown_right_angle);
    t.sides = kind_by_sides(shown_number(t.fields[0]), shown_number(t.fields[1]), shown_number(t.fields[2]));
    const double A = shown_number(t.fields[3]), B = shown_number(t.fields[4]), C = shown_number(t.fields[5]);
    t.angles = kind_by_angles(A, B, C, right);
    t.right_angle_at = A == right ? 0 : B == right ? 1 : C == right ? 2 : -1;
}

// The second triangle's fields, formed as the solver forms the first one's:
// the sides rounded internally, the perimeter from those, the area from
// those and the unrounded gamma.
shown_triangle shown_second(const triangle& second, const shown_triangle& first, const solve_request& rq,
                            const angle_unit& k)
{
    const double round_power = power_of_ten(rq.decimal_max);
    const double dp_power = power_of_ten(rq.decimal_places);
    const auto text = [&](double x) { return check_and_round_text(x, rq.decimal_places, dp_power); };
    const double a = m_round_check(second.a, round_power);
    const double b = m_round_check(second.b, round_power);
    const double c = m_round_check(second.c, round_power);
    const double sides[] = {a, b, c};
    const double values[] = {second.a, second.b, second.c, second.A, second.B, second.C};
    const double first_values[] = {first.values.a, first.values.b, first.values.c,
                                   first.values.A, first.values.B, first.values.C};

    shown_triangle out;
    out.values = second;
    for (int i = 0; i < 6; ++i) {
        // A value the second triangle shares is a given one: it keeps its text.
        if (values[i] == first_values[i]) {
            out.fields[i] = first.fields[i];
        } else {
            out.fields[i] = text(i < 3 ? sides[i] : m_round_check(values[i], round_power));
        }
    }
    out.fields[6] = text(m_round_check(a + b + c, round_power));
    out.fields[7] = text(m_round_check(a * b * std::sin(second.C * k.u) / 2, round_power));
    return out;
}

}  // namespace

std::string shown_value(double x, int decimal_places, int decimal_max)
{
    return check_and_round_text(m_round_check(x, power_of_ten(decimal_max)), decimal_places,
                                power_of_ten(decimal_places));
}

std::optional<triangle_facts> facts_of(const solve_request& rq, const solve_outcome& outcome)
{
    if (outcome.status != 1) return std::nullopt;
    const angle_unit k = make_angle_unit(rq.unit);
    const std::string shown_right_angle = shown_value(k.Q, rq.decimal_places, rq.decimal_max);

    triangle_facts facts;
    facts.first.values = outcome.solved;
    for (int i = 0; i < field_count; ++i) facts.first.fields[i] = outcome.entries[i].value;
    decide_kinds(facts.first, shown_right_angle);

    const triangle_measures m = measure_triangle(outcome.solved, k);
    const auto shown = [&](double x) { return shown_value(x, rq.decimal_places, rq.decimal_max); };
    for (int i = 0; i < 3; ++i) {
        facts.measures.heights[i] = shown(m.heights[i]);
        facts.measures.medians[i] = shown(m.medians[i]);
        facts.measures.bisectors[i] = shown(m.bisectors[i]);
    }
    facts.measures.inradius = shown(m.inradius);
    facts.measures.circumradius = shown(m.circumradius);

    if (const std::optional<triangle> second = second_triangle(outcome.solved, rq.mode, outcome.solved_case, k)) {
        shown_triangle s = shown_second(*second, facts.first, rq, k);
        if (s.fields != facts.first.fields) {
            decide_kinds(s, shown_right_angle);
            facts.second = std::move(s);
        }
    }
    return facts;
}

}  // namespace quilvane
