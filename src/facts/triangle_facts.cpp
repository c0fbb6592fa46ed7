#include "facts/triangle_facts.h"

#include <cmath>
#include <string_view>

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

// The number a shown text stands for, as ToNumber reads it. Most texts are
// short plain decimals: with at most 15 digits the digits form an exact
// integer and the power of ten is exact too, so one correctly rounded
// division gives the same double as a full conversion, far faster.
double shown_number(std::string_view text)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            digits = digits * 10 + (ch - '0');
            ++count;
            decimals += point;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            return to_number(text);
        }
    }
    if (count == 0 || count > 15) return to_number(text);
    return digits / powers[decimals];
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

// The kinds and the right-angle corner from the shown texts.
void decide_kinds(shown_triangle& t, double right)
{
    t.sides = kind_by_sides(shown_number(t.fields[0]), shown_number(t.fields[1]), shown_number(t.fields[2]));
    const double A = shown_number(t.fields[3]), B = shown_number(t.fields[4]), C = shown_number(t.fields[5]);
    t.angles = kind_by_angles(A, B, C, right);
    t.right_angle_at = A == right ? 0 : B == right ? 1 : C == right ? 2 : -1;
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
    form.put(out.fields[7], form.internal(a * b * std::sin(second.C * k.u) / 2));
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
    const display_form form(rq);
    std::string shown_right_angle;
    form.put(shown_right_angle, form.internal(k.Q));
    const double right = shown_number(shown_right_angle);

    // Built in place: the facts are a few dozen short texts.
    std::optional<triangle_facts> result(std::in_place);
    triangle_facts& facts = *result;
    facts.first.values = outcome.solved;
    for (int i = 0; i < field_count; ++i) facts.first.fields[i] = outcome.entries[i].value;
    decide_kinds(facts.first, right);

    const triangle_measures m = measure_triangle(outcome.solved, k);
    shown_measures& shown = facts.measures;
    for (int i = 0; i < 3; ++i) {
        form.put(shown.heights[i], form.internal(m.heights[i]));
        form.put(shown.medians[i], form.internal(m.medians[i]));
        form.put(shown.bisectors[i], form.internal(m.bisectors[i]));
    }
    form.put(shown.inradius, form.internal(m.inradius));
    form.put(shown.circumradius, form.internal(m.circumradius));

    if (const std::optional<triangle> second = second_triangle(outcome.solved, rq.mode, outcome.solved_case, k)) {
        shown_triangle& s = facts.second.emplace();
        show_second(*second, facts.first, form, k, s);
        if (s.fields == facts.first.fields) {
            facts.second.reset();  // the same triangle at these decimals
        } else {
            decide_kinds(s, right);
        }
    }
    return result;
}

}  // namespace quilvane
