/*
 * Turns the steps of a worked solve into plain text, one line a step. steps_lines walks them in
 * order and has line_writer put the rule's name in front of the given values, a verdict, or a
 * calculation written first in symbols and then in numbers. The language changes only the names;
 * the symbols come from value_symbol, by mode and field index. The lines can contain "<" as a
 * sign, so a caller that puts them into HTML has to escape them.
 */
#include "facts/steps_text.h"

#include <string_view>

#include "i18n/catalogue.h"
#include "i18n/own_words.h"

namespace quilvane {
namespace {

constexpr std::string_view degree_mark = "\xCB\x9A";  // ˚ U+02DA

bool is_angle(int field) { return field >= 3 && field <= 5; }

// A value as it is read in a line: an angle with its unit mark.
std::string with_mark(int unit, int field, std::string_view text)
{
    // Degrees attach straight to the number, "30˚"; radians follow a blank, "0.52 rad". Sides,
    // perimeter and area come back unchanged.
    std::string out(text);
    if (is_angle(field)) out += unit == 0 ? degree_mark : std::string_view(" rad");
    return out;
}

// Writes the parts of a line for one solve. It holds a reference, so the steps must outlive it.
struct line_writer {
    const solve_steps& steps;

    std::string symbol(int field) const { return std::string(value_symbol(steps.mode, field)); }
    std::string right_angle() const { return steps.unit == 0 ? "90" + std::string(degree_mark) : "π/2"; }
    std::string straight_angle() const { return steps.unit == 0 ? "180" + std::string(degree_mark) : "π"; }

    // The formula with each {x} as its symbol, or as the number put in.
    std::string fill(std::string_view formula, const std::vector<step_value>& inputs, bool numbers) const
    {
        std::string out;
        for (std::size_t i = 0; i < formula.size(); ++i) {
            // With 3 and 4 put in, "√({a}² + {b}²)" becomes "√(3² + 4²)". Bytes outside braces are
            // copied one by one, which keeps multi-byte signs whole; a brace too near the end to
            // hold a name is copied as it stands.
            if (formula[i] != '{' || i + 2 >= formula.size()) {
                out += formula[i];
                continue;
            }
            const char name = formula[i + 1];
            i += 2;
            if (name == 'Q') {
                out += right_angle();
                continue;
            }
            if (name == 'R') {
                out += straight_angle();
                continue;
            }
            const int field = static_cast<int>(std::string_view("abcABC").find(name));
            if (!numbers) {
                out += symbol(field);
                continue;
            }
            for (const step_value& v : inputs) {
                if (v.field == field) out += with_mark(steps.unit, field, v.text);
            }
        }
        return out;
    }

    std::string shown(const step_value& v) const { return symbol(v.field) + " = " + with_mark(steps.unit, v.field, v.text); }

    // "sin α = h / H": the ratio a right-triangle step stands on.
    std::string ratio(const solve_step& s) const
    {
        int angle = 3;
        for (const step_value& v : s.inputs) {
            if (is_angle(v.field)) angle = v.field;
        }
        // A sine takes the side opposite the angle, a cosine the other short side: for β, field 4,
        // that is field 1 in "sin β = b / H" and field 0 in "cos β = h / H".
        const bool sine = s.rule == step_rule::right_sine;
        const int side = sine ? angle - 3 : 4 - angle;
        return std::string(sine ? "sin " : "cos ") + symbol(angle) + " = " + symbol(side) + " / " + symbol(2);
    }

    std::string rule_name(const solve_step& s, int language) const
    {
        switch (s.rule) {
        case step_rule::given: return own_word(language, own_word_id::given);
        case step_rule::angle_sum: return own_word(language, own_word_id::angle_sum);
        case step_rule::pythagoras: return own_word(language, own_word_id::pythagorean_theorem);
        case step_rule::right_sine:
        case step_rule::right_cosine: return ratio(s);
        case step_rule::law_of_sines: return own_word(language, own_word_id::law_of_sines);
        case step_rule::law_of_cosines: return own_word(language, own_word_id::law_of_cosines);
        case step_rule::area: return own_word(language, own_word_id::area);
        case step_rule::perimeter: {
            // The perimeter's field title, without its closing blank.
            std::string title = field_title(language, 1, 6);
            while (!title.empty() && title.back() == ' ') title.pop_back();
            return title;
        }
        case step_rule::side_side_angle: break;
        }
        const own_word_id verdict = s.fits == triangle_count::two   ? own_word_id::two_triangles_fit
                                    : s.fits == triangle_count::one ? own_word_id::one_triangle_fits
                                                                    : own_word_id::no_triangle_fits;
        return own_word(language, verdict);
    }

    std::string given(const solve_step& s) const
    {
        std::string out;
        for (const step_value& v : s.inputs) {
            if (!out.empty()) out += ", ";
            out += shown(v);
        }
        return out;
    }

    std::string computed(const solve_step& s) const
    {
        // The formula itself gives the acute angle, so a turned one is written as the straight
        // angle minus it, in symbols and in numbers alike: where the inverse sine is 50˚, the line
        // ends in 130˚.
        const std::string turn = s.turned ? straight_angle() + " − " : std::string();
        std::string out = symbol(s.target) + " = " + turn + fill(s.formula, s.inputs, false) + " = " + turn +
                          fill(s.formula, s.inputs, true) + " = " + with_mark(steps.unit, s.target, s.result);
        if (s.turned) {
            // The reason for the turn, with the side opposite the angle first: for β it reads "b²
            // > c² + a²".
            const int side = s.target - 3;
            out += " (" + symbol(side) + "² > " + symbol((side + 1) % 3) + "² + " + symbol((side + 2) % 3) + "²)";
        }
        return out;
    }

    // "b·sin α = 7·sin 30˚ = 3.5 < a = 5 < b = 7; β' = 180˚ − β = 180˚ − 44.43˚ = 135.57˚"
    std::string verdict(const solve_step& s, const std::string& found) const
    {
        // steps_of fixes this order: the given angle, the side opposite it, the other given side.
        // All three must be there, as nothing checks the size.
        const step_value &angle = s.inputs[0], &side = s.inputs[1], &other = s.inputs[2];
        const std::string height = symbol(other.field) + "·sin " + symbol(angle.field) + " = " + other.text +
                                   "·sin " + with_mark(steps.unit, angle.field, angle.text) + " = " + s.height;
        switch (s.why) {
        case fit_reason::side_between:
            return height + " < " + shown(side) + " < " + shown(other) + "; " + symbol(s.target) + "' = " +
                   straight_angle() + " − " + symbol(s.target) + " = " + straight_angle() + " − " +
                   with_mark(steps.unit, s.target, found) + " = " + with_mark(steps.unit, s.target, s.result);
        case fit_reason::side_not_shorter: return shown(side) + " ≥ " + shown(other);
        case fit_reason::side_is_height: return symbol(side.field) + " = " + height;
        case fit_reason::side_below_height: return shown(side) + " < " + height;
        case fit_reason::angle_not_acute:
            // For α = 120˚ and b = 7, a = 5 fits no triangle and the line ends in "a = 5 ≤ b = 7";
            // a = 8 fits one and gives "a = 8 > b = 7".
            return shown(angle) + " ≥ " + right_angle() + ", " + shown(side) +
                   (s.fits == triangle_count::none ? " ≤ " : " > ") + shown(other);
        }
        return {};
    }
};

}  // namespace

std::string_view value_symbol(int mode, int field)
{
    static constexpr std::string_view right[] = {"h", "b", "H", "α", "β", "γ", "P", "S"};
    static constexpr std::string_view general[] = {"a", "b", "c", "α", "β", "γ", "P", "S"};
    // An index out of range gives an empty symbol. Both tables must keep the field order: three
    // sides, their opposite angles, perimeter, area.
    if (field < 0 || field > 7) return {};
    return mode == 0 ? right[field] : general[field];
}

std::vector<std::string> steps_lines(const solve_steps& steps, int language)
{
    const line_writer w{steps};
    std::vector<std::string> lines;
    lines.reserve(steps.steps.size());
    std::string found;  // the angle the law of sines found, for the verdict after it
    for (const solve_step& s : steps.steps) {
        const std::string name = w.rule_name(s, language);
        if (s.rule == step_rule::given) {
            lines.push_back(name + ": " + w.given(s));
        } else if (s.rule == step_rule::side_side_angle) {
            lines.push_back(name + ": " + w.verdict(s, found));
        } else {
            lines.push_back(name + ": " + w.computed(s));
            // In a solution the verdict directly follows the law of sines step, so this is the
            // angle it subtracts from the straight one. A failed solve may reach its verdict with
            // this still empty, but only the two-triangle verdict reads it.
            found = s.result;
        }
    }
    return lines;
}

}  // namespace quilvane
