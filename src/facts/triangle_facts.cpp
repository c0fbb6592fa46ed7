#include "facts/triangle_facts.h"

#include <cmath>
#include <string_view>

#include "facts/second_triangle.h"
#include "facts/triangle_measures.h"
#include "math/ecma_number.h"
#include "math/rounding.h"
#include "solver/angle_unit.h"
#include "solver/digit_loss.h"

namespace quilvane {
namespace {

// 1 multiplied by 10 `exponent` times, as the roundings' powers are formed.
double power_of_ten(int exponent)
{
    double p = 1;
    for (int n = 0; n < exponent; ++n) p *= 10;
    return p;
}

// The two roundings of the fields, with their powers formed once.
struct display_form {
    int decimal_places;
    double round_power;
    double dp_power;

    explicit display_form(const solve_request& rq)
        : decimal_places(rq.decimal_places),
          round_power(power_of_ten(rq.decimal_max)),
          dp_power(power_of_ten(rq.decimal_places))
    {
    }
    double internal(double x) const { return m_round_check(x, round_power); }
    // The shown text of a value already rounded internally, written in place.
    void put(std::string& to, double rounded) const
    {
        char text[number_text_capacity];
        to.assign(text, write_check_and_round(rounded, decimal_places, dp_power, text));
    }
};

// The kinds and the right-angle corner from the solved values.
void decide_kinds(shown_triangle& t, const angle_unit& k)
{
    t.sides = kind_by_sides(t.values);
    t.angles = kind_by_angles(t.values, k);
    t.right_angle_at = t.angles == angle_kind::right ? right_angle_at(t.values, k) : -1;
}

// The second triangle's fields, formed as the solver forms the first one's:
// the sides rounded internally, the perimeter from those, the area from
// those and the unrounded gamma.
void show_second(const triangle& second, const shown_triangle& first, const display_form& form,
                 const angle_unit& k, shown_triangle& out)
{
    const double a = form.internal(second.a), b = form.internal(second.b), c = form.internal(second.c);
    const double sides[] = {a, b, c};
    const double values[] = {second.a, second.b, second.c, second.A, second.B, second.C};
    const double first_values[] = {first.values.a, first.values.b, first.values.c,
                                   first.values.A, first.values.B, first.values.C};
    out.values = second;
    for (int i = 0; i < 6; ++i) {
        // A value the second triangle shares is a given one: it keeps its text.
        if (values[i] == first_values[i]) {
            out.fields[i] = first.fields[i];
        } else {
            form.put(out.fields[i], i < 3 ? sides[i] : form.internal(values[i]));
        }
    }
    form.put(out.fields[6], form.internal(a + b + c));
    form.put(out.fields[7], form.internal(a * b * sine_of(second.C, k) / 2));
}

void show_measures(const triangle_measures& m, const display_form& form, shown_measures& shown)
{
    for (int i = 0; i < 3; ++i) {
        form.put(shown.heights[i], form.internal(m.heights[i]));
        form.put(shown.medians[i], form.internal(m.medians[i]));
        form.put(shown.bisectors[i], form.internal(m.bisectors[i]));
    }
    form.put(shown.inradius, form.internal(m.inradius));
    form.put(shown.circumradius, form.internal(m.circumradius));
}

}  // namespace

std::string shown_value(double x, int decimal_places, int decimal_max)
{
    return check_and_round_text(m_round_check(x, power_of_ten(decimal_max)), decimal_places,
                                power_of_ten(decimal_places));
}

std::optional<triangle_facts> facts_of(const solve_request& rq, const solve_outcome& outcome)
{
    if (outcome.status != solve_status::solved) return std::nullopt;
    const angle_unit k = make_angle_unit(rq.unit);
    const display_form form(rq);

    // Built in place: the facts are a few dozen short texts.
    std::optional<triangle_facts> result(std::in_place);
    triangle_facts& facts = *result;
    facts.first.values = outcome.solved;
    for (int i = 0; i < field_count; ++i) facts.first.fields[i] = outcome.entries[i].value;
    decide_kinds(facts.first, k);

    show_measures(measure_triangle(outcome.solved, k), form, facts.measures);

    if (const std::optional<triangle> second = second_triangle(outcome.solved, rq.mode, outcome.solved_case, k)) {
        shown_triangle& s = facts.second.emplace();
        show_second(*second, facts.first, form, k, s);
        if (s.fields == facts.first.fields) {
            facts.second.reset();  // the same triangle at these decimals
        } else {
            decide_kinds(s, k);
            show_measures(measure_triangle(*second, k), form, facts.second_measures);
        }
    }
    return result;
}

}  // namespace quilvane
