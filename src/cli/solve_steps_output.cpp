/*
 * Renders the steps of a solve as plain lines or as a JSON array. Both forms take their sentences
 * from steps_lines in the chosen language, while the rule names in JSON stay the same in every
 * language.
 */
#include "cli/solve_steps_output.h"

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/json_line.h"
#include "facts/steps_text.h"
#include "i18n/own_words.h"

namespace quilvane {
namespace {

// Callers of the JSON form see these names, so renaming one changes the output format. The switch
// has no default, which lets a compiler warn about an enumerator without a name.
std::string_view rule_id(step_rule rule)
{
    switch (rule) {
    case step_rule::given: return "given";
    case step_rule::angle_sum: return "angle_sum";
    case step_rule::pythagoras: return "pythagoras";
    case step_rule::right_sine: return "right_sine";
    case step_rule::right_cosine: return "right_cosine";
    case step_rule::law_of_sines: return "law_of_sines";
    case step_rule::law_of_cosines: return "law_of_cosines";
    case step_rule::area: return "area";
    case step_rule::perimeter: return "perimeter";
    case step_rule::side_side_angle: return "side_side_angle";
    }
    return {};
}

int count_of(triangle_count fits) { return fits == triangle_count::two ? 2 : fits == triangle_count::one ? 1
                                                                                                         : 0; }

}  // namespace

std::string steps_plain(const solve_steps& steps, int language)
{
    // Returns before the heading, which would otherwise stand alone.
    if (steps.steps.empty()) return {};
    std::string out = own_word(language, own_word_id::how_it_was_solved) + '\n';
    for (const std::string& line : steps_lines(steps, language)) {
        out += line;
        out += '\n';
    }
    return out;
}

std::string steps_json(const solve_steps& steps, int language)
{
    // Line i must belong to step i, as the loop below pairs them by index.
    const std::vector<std::string> lines = steps_lines(steps, language);
    // The ordered type keeps keys in the order they are set; the library's plain json type would
    // sort them by name.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        const solve_step& s = steps.steps[i];
        nlohmann::ordered_json step;
        step["rule"] = rule_id(s.rule);
        // A default-constructed JSON value is null, the target of a given value.
        step["target"] = s.rule == step_rule::given ? nlohmann::ordered_json() : nlohmann::ordered_json(s.target);
        nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
        // Each pair becomes a two-element array, such as [0,"3"] for field 0 with text 3.
        for (const step_value& v : s.inputs) inputs.push_back({v.field, v.text});
        step["inputs"] = std::move(inputs);
        step["result"] = s.result;
        if (s.rule == step_rule::side_side_angle) {
            step["fits"] = count_of(s.fits);
            step["height"] = s.height;
        }
        step["text"] = lines[i];
        all.push_back(std::move(step));
    }
    return json_line(all);
}

}  // namespace quilvane
