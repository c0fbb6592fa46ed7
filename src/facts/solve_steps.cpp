#include "facts/solve_steps.h"

#include <cmath>

#include "facts/second_triangle.h"
#include "math/ecma_number.h"
#include "solver/angle_unit.h"
#include "solver/solver_messages.h"

namespace quilvane {
namespace {

constexpr std::string_view value_names = "abcABC";

// The values a formula names, each once, in the order it first names them.
std::vector<int> named_values(std::string_view formula)
{
    std::vector<int> named;
    for (std::size_t at = formula.find('{'); at != std::string_view::npos; at = formula.find('{', at + 1)) {
        const std::size_t index = value_names.find(formula[at + 1]);
        if (index == std::string_view::npos) continue;
        const int field = static_cast<int>(index);
        bool seen = false;
        for (const int n : named) seen = seen || n == field;
        if (!seen) named.push_back(field);
    }
    return named;
}

bool is_side_or_angle(double v) { return v > 0 && std::isfinite(v); }

// What one solve knows of its values: the numbers and the texts they show.
struct worked_values {
    const solve_request& rq;
    const solve_outcome& out;
    triangle t;
    std::array<bool, 6> given{};

    // A given value as typed; a computed one as the fields show it (a value
    // typed but not used by the case still shows the computed one here, as
    // the solver went on with that).
    std::string text(int field) const
    {
        if (field >= 6 || given[field]) return out.entries[field].value;
        return shown_value(value_of(t, field), rq.decimal_places, rq.decimal_max);
    }
    solve_step step(step_rule rule, int target, std::string_view formula) const
    {
        solve_step s;
        s.rule = rule;
        s.target = target;
        s.formula = formula;
        for (const int field : named_values(formula)) s.inputs.push_back({field, text(field)});
        s.result = text(target);
        return s;
    }
};

// The verdict of a side-side-angle case, read off the law of sines step that
// finds the angle: "asin(sin {A}·{b} / {a})" names the given angle, the other
// side and the side opposite the angle.
solve_step verdict(const worked_values& v, const solve_step& sines, const angle_unit& k,
                   const std::optional<triangle_facts>& facts)
{
    const int angle = sines.inputs[0].field, other = sines.inputs[1].field, side = sines.inputs[2].field;
    const double given = value_of(v.t, angle), opposite = value_of(v.t, side), far = value_of(v.t, other);
    solve_step s;
    s.rule = step_rule::side_side_angle;
    s.target = sines.target;
    s.inputs = {{angle, v.text(angle)}, {side, v.text(side)}, {other, v.text(other)}};
    s.height = shown_value(far * std::sin(given * k.u), v.rq.decimal_places, v.rq.decimal_max);
    const bool solved = v.out.status == solve_status::solved;
    if (solved && facts && facts->second) {
        s.fits = triangle_count::two;
        s.why = fit_reason::side_between;
        s.result = facts->second->fields[s.target];
    } else if (!(given < k.Q)) {
        s.fits = solved ? triangle_count::one : triangle_count::none;
        s.why = fit_reason::angle_not_acute;
    } else if (!solved) {
        s.fits = triangle_count::none;
        s.why = fit_reason::side_below_height;
    } else {
        s.fits = triangle_count::one;
        s.why = opposite >= far ? fit_reason::side_not_shorter : fit_reason::side_is_height;
    }
    return s;
}

double number_of(const std::string& text) { return text.empty() ? 0 : to_number(text); }

}  // namespace

solve_steps steps_of(const solve_request& rq, const solve_outcome& out, const std::optional<triangle_facts>& facts)
{
    solve_steps result{rq.mode, rq.unit, {}};
    const bool solved = out.status == solve_status::solved;
    if (!solved && out.text != msg_no_triangle) return result;
    const angle_unit k = make_angle_unit(rq.unit);

    // The given values as the solver read them.
    worked_values v{rq, out, {}, {}};
    for (int i = 0; i < 6; ++i) value_of(v.t, i) = number_of(out.entries[i].value);
    if (rq.mode == 0) v.t.C = k.Q;
    const solving_case* c = solved ? solving_case_of(rq.mode, out.solved_case) : matching_case(rq.mode, v.t);
    if (c == nullptr) return result;
    v.given = c->given;
    for (int i = 0; i < 6; ++i) {
        if (!v.given[i]) value_of(v.t, i) = 0;
    }

    solve_step given;
    for (int i = 0; i < 6; ++i) {
        if (v.given[i]) given.inputs.push_back({i, v.text(i)});
    }
    result.steps.push_back(std::move(given));

    const bool two_sides_one_angle = is_side_side_angle(rq.mode, c->number);
    for (const case_step& cs : c->steps) {
        // A solution's values are the solver's; a failed one is replayed up
        // to the value that came out as no side or angle.
        value_of(v.t, cs.target) = solved ? value_of(out.solved, cs.target) : cs.evaluate(v.t, k);
        const bool fits = is_side_or_angle(value_of(v.t, cs.target));
        solve_step s = v.step(cs.rule, cs.target, cs.formula);
        if (cs.turns_obtuse) {
            const double x = value_of(v.t, cs.target - 3);
            const double y = value_of(v.t, (cs.target - 2) % 3), z = value_of(v.t, (cs.target - 1) % 3);
            s.turned = x * x > y * y + z * z;
        }
        if (two_sides_one_angle && cs.rule == step_rule::law_of_sines && cs.target >= angle_A &&
            result.steps.size() == 1) {
            const solve_step why = verdict(v, s, k, facts);
            if (fits) result.steps.push_back(std::move(s));
            result.steps.push_back(why);
            if (!fits) return result;
            continue;
        }
        result.steps.push_back(std::move(s));
        if (!fits) return result;
    }
    if (!solved) return result;
    v.t = out.solved;
    result.steps.push_back(v.step(step_rule::area, 7, rq.mode == 0 ? "{a}·{b} / 2" : "{a}·{b}·sin {C} / 2"));
    result.steps.back().result = out.entries[7].value;
    result.steps.push_back(v.step(step_rule::perimeter, 6, "{a} + {b} + {c}"));
    result.steps.back().result = out.entries[6].value;
    return result;
}

}  // namespace quilvane
