#include "solver/triangle_solver.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "math/ecma_number.h"
#include "math/rounding.h"
#include "math/validation.h"
#include "solver/angle_unit.h"
#include "solver/digit_loss.h"
#include "solver/field_text.h"
#include "solver/solver_messages.h"
#include "solver/triangle_cases.h"

namespace quilvane {
namespace {

// 1 multiplied by 10 `exponent` times, as the app forms mg_round and mg_DP_round.
// Each product up to 10^22 is exact, so the table holds the same doubles.
double power_of_ten(int exponent)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (exponent >= 0 && exponent < static_cast<int>(std::size(powers))) return powers[exponent];
    double p = 1;
    for (int n = 0; n < exponent; ++n) p *= 10;
    return p;
}

// ToNumber of an entry; most entries are empty, which ToNumber reads as 0.
double number_of(const std::string& value) { return value.empty() ? 0 : to_number(value); }

bool is_side_or_angle(double v) { return v > 0 && !std::isinf(v); }

// Gathers the fields into the entries. Returns false when a field's text is
// rejected; the entries after it keep what they held.
bool gather(const solve_request& rq, coefficient_row& e, bool& missing)
{
    for (int i = 0; i < field_count; ++i) {
        const coefficient& field = rq.fields[i];
        e[i].selectable = field.selectable;
        if (!field.selectable) {
            e[i].value.clear();
            continue;
        }
        std::string cleaned = clean_field_text(field.value);
        if (cleaned.empty()) {
            e[i].value.clear();
            if (rq.filled < rq.min_filled) missing = true;
            continue;
        }
        if (std::isnan(prepare3(cleaned).numerator)) return false;
        e[i].value = std::move(cleaned);
    }
    return true;
}

// Rewrites the typed angles in the new unit, rounded to the displayed
// decimals, when a silent re-solve follows a change of the angle unit.
void convert_typed_angles(const solve_request& rq, double dp_power, solve_outcome& out)
{
    if (!rq.recalculate || rq.old_unit == rq.unit) return;
    const double factor = rq.unit == 0 ? 180 / M_PI : M_PI / 180;
    for (int i = 3; i <= 5; ++i) {
        coefficient& entry = out.entries[i];
        if (!entry.selectable || entry.value.empty()) continue;
        const double v = to_number(entry.value) * factor;
        entry.value = check_and_round_text(v, rq.decimal_places, dp_power);
        out.converted.push_back({i, entry.value, !(rq.mode == 0 && i == 5)});
    }
}

void fail(solve_outcome& out, std::string_view message)
{
    out.status = solve_status::failed;
    out.text.assign(message);
}

}  // namespace

solve_outcome solve_triangle(const solve_request& rq)
{
    solve_outcome out{solve_status::failed, rq.entries, {}, {}, {}, 0};
    coefficient_row& e = out.entries;
    const angle_unit k = make_angle_unit(rq.unit);
    const double round_power = power_of_ten(rq.decimal_max);
    const double dp_power = power_of_ten(rq.decimal_places);

    bool missing = false;
    if (!gather(rq, e, missing)) {
        fail(out, rq.incorrect_value);
        return out;
    }
    convert_typed_angles(rq, dp_power, out);
    if (missing) {
        fail(out, msg_missing_values);
        return out;
    }

    triangle t;
    t.a = number_of(e[0].value);
    t.b = number_of(e[1].value);
    t.c = number_of(e[2].value);
    t.A = number_of(e[3].value);
    t.B = number_of(e[4].value);
    t.C = rq.mode == 0 ? k.Q : number_of(e[5].value);

    if (const std::string_view rule = broken_rule(t, k); !rule.empty()) {
        fail(out, rule);
        return out;
    }

    const int solved_case = rq.mode == 0 ? solve_right_triangle(t, k) : solve_general_triangle(t, k);
    if (!is_side_or_angle(t.a) || !is_side_or_angle(t.b) || !is_side_or_angle(t.c) ||
        !is_side_or_angle(t.A) || !is_side_or_angle(t.B) || !is_side_or_angle(t.C)) {
        fail(out, msg_no_triangle);
        return out;
    }

    // Typed values are never rewritten: only empty entries take a computed one.
    // The text goes straight into the entry, with no string in between.
    char text[number_text_capacity];
    const auto check_and_round = [&](int i, double x) {
        if (e[i].value.empty()) e[i].value.append(text, write_check_and_round(x, rq.decimal_places, dp_power, text));
    };
    const double a = m_round_check(t.a, round_power);
    const double b = m_round_check(t.b, round_power);
    const double c = m_round_check(t.c, round_power);
    check_and_round(0, a);
    check_and_round(1, b);
    check_and_round(2, c);
    // The area takes the internally rounded sides and the unrounded gamma.
    double S = rq.mode == 0 ? a * b / 2 : a * b * sine_of(t.C, k) / 2;
    check_and_round(3, m_round_check(t.A, round_power));
    check_and_round(4, m_round_check(t.B, round_power));
    check_and_round(5, m_round_check(t.C, round_power));
    const double P = m_round_check(a + b + c, round_power);
    S = m_round_check(S, round_power);
    check_and_round(6, P);
    check_and_round(7, S);

    // Sized once and filled by copies: the text is built on every solve.
    constexpr std::string_view colon = ": ", br = "<br>";
    std::size_t length = br.size();
    for (int i = 0; i < field_count; ++i) length += rq.titles[i].size() + colon.size() + e[i].value.size() + br.size();
    out.text.resize(length);
    char* at = out.text.data();
    const auto put = [&at](std::string_view piece) {
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    };
    // Constant pieces copy by their constant size, which compiles to stores.
    const auto put_colon = [&at] { std::memcpy(at, ": ", 2); at += 2; };
    const auto put_br = [&at] { std::memcpy(at, "<br>", 4); at += 4; };
    for (int i = 0; i < field_count; ++i) {
        put(rq.titles[i]);
        put_colon();
        put(e[i].value);
        put_br();
    }
    put_br();
    out.solved = t;
    out.solved_case = solved_case;
    out.status = solve_status::solved;
    return out;
}

}  // namespace quilvane
