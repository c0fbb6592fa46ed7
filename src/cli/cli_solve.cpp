/*
 * Carries one solve from typed texts to printed answer. cli_solve builds the request with
 * cli_request, runs the solver, and passes that same request and outcome on to the facts and steps
 * when they are asked for. The JSON and plain writers then work from the finished answer alone, so
 * whatever they print, titles and language included, has to be stored in it first.
 */
#include "cli/cli_solve.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/json_line.h"
#include "cli/solve_facts.h"
#include "cli/solve_steps_output.h"
#include "solver/field_rules.h"
#include "solver/unit_mark.h"

namespace quilvane {
namespace {

// The text with every ordinary degree sign (U+00B0), which a keyboard types,
// turned into the unit mark "˚" (U+02DA) that the fields carry.
std::string with_unit_degree_marks(std::string_view text)
{
    constexpr std::string_view degree_sign = "\xC2\xB0";
    std::string out;
    out.reserve(text.size());
    // Each round cuts the text after the sign it found, so what remains at the end is the tail
    // without one. In valid UTF-8 the byte search cannot hit the middle of another character,
    // because 0xC2 only starts a sequence.
    for (std::size_t at = text.find(degree_sign); at != std::string_view::npos; at = text.find(degree_sign)) {
        out.append(text.substr(0, at)).append(degree_mark);
        text.remove_prefix(at + degree_sign.size());
    }
    return out.append(text);
}

// The text without its HTML tags ("<font color='#E51B16'>" and "</font>"):
// a tag starts with '<' and a letter or '/', and ends at the next '>'.
std::string without_tags(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const bool tag = text[i] == '<' && (next == '/' || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'));
        const std::size_t end = tag ? text.find('>', i) : std::string::npos;
        // npos stands for both no tag and a tag that never closes, so in "a < b" or "<b" the '<'
        // is kept as text.
        if (end == std::string::npos) {
            out += text[i];
        } else {
            i = end;
        }
    }
    return out;
}

}  // namespace

solve_request cli_request(const cli_solve_settings& settings, const typed_fields& texts)
{
    solve_request rq;
    rq.mode = settings.mode;
    rq.unit = settings.unit;
    rq.recalculate = settings.from_unit.has_value();
    rq.old_unit = settings.from_unit.value_or(settings.unit);
    rq.decimal_places = settings.dp;
    rq.min_filled = min_filled_of(settings.mode);
    // The count must be complete before the next loop, where every typed field is judged against
    // it.
    for (const std::string& text : texts) {
        if (!text.empty()) ++rq.filled;
    }
    rq.fields = fresh_coefficient_row();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        rq.fields[i].value = with_unit_degree_marks(texts[i]);
        rq.fields[i].selectable =
            field_takes_input(static_cast<int>(i), !texts[i].empty(), false, rq.filled, rq.min_filled);
    }
    rq.entries = fresh_coefficient_row();
    rq.titles = field_titles(settings.language, settings.mode);
    rq.incorrect_value = ma_mg_message()[settings.language][1];
    return rq;
}

cli_answer cli_solve(const cli_solve_settings& settings, const typed_fields& texts)
{
    const solve_request rq = cli_request(settings, texts);
    // The braces follow the order in which cli_answer declares its members, so a change there must
    // be matched here.
    cli_answer answer{solve_triangle(rq), {}, false, {}, {}, {}, settings.language};
    if (answer.outcome.status == solve_status::solved) {
        for (int i = 0; i < field_count; ++i) answer.fields[i] = answer.outcome.entries[i].value;
    } else {
        // The texts go back as typed, with their own degree signs; the converted angles must come
        // second to overwrite them.
        for (std::size_t i = 0; i < texts.size(); ++i) answer.fields[i] = texts[i];
        for (const converted_angle& angle : answer.outcome.converted) answer.fields[angle.field] = angle.text;
    }
    if (settings.facts || settings.steps) {
        // steps_of takes the facts too, so they are worked out for either request; the move below
        // must come after it has read them.
        std::optional<triangle_facts> facts = facts_of(rq, answer.outcome);
        if (settings.steps) answer.steps = steps_of(rq, answer.outcome, facts);
        if (settings.facts) {
            answer.facts_asked = true;
            answer.facts = std::move(facts);
            answer.titles = rq.titles;
        }
    }
    return answer;
}

void append_answer_json(std::string& text, const cli_answer& answer)
{
    // Written directly, as json_line would write the object: a batch answers
    // every line with this.
    text += "{\"status\":";
    // The enum's numeric value goes out, so renumbering solve_status changes the output format.
    text += std::to_string(static_cast<int>(answer.outcome.status));
    text += ",\"fields\":[";
    for (std::size_t i = 0; i < answer.fields.size(); ++i) {
        if (i > 0) text += ',';
        append_json_string(text, answer.fields[i]);
    }
    text += "],\"result\":";
    append_json_string(text, answer.outcome.text);
    // The test is on the asking, not on the facts, so a failed solve still gets the key.
    if (answer.facts_asked) text += ",\"facts\":" + facts_json(answer.facts);
    if (answer.steps) text += ",\"steps\":" + steps_json(*answer.steps, answer.language);
    text += '}';
}

std::string answer_json(const cli_answer& answer)
{
    std::string text;
    append_answer_json(text, answer);
    return text;
}

std::string answer_plain(const cli_answer& answer)
{
    constexpr std::string_view br = "<br>";
    const std::string& text = answer.outcome.text;
    std::string out;
    out.reserve(text.size() + 1);
    std::size_t from = 0;
    for (std::size_t at = text.find(br); at != std::string::npos; at = text.find(br, from)) {
        out.append(text, from, at - from);
        out += '\n';
        from = at + br.size();
    }
    out.append(text, from);
    // This has to wait until the line breaks are in, since it would otherwise remove the br tags
    // along with the rest.
    out = without_tags(out);
    if (out.empty() || out.back() != '\n') out += '\n';
    if (answer.facts_asked && answer.facts) out += facts_plain(*answer.facts, answer.titles, answer.language);
    if (answer.steps && !answer.steps->steps.empty()) {
        // Text ending in one line break gets a second to make the blank line; text already ending
        // in two gets none.
        if (out.size() < 2 || out.compare(out.size() - 2, 2, "\n\n") != 0) out += '\n';
        out += steps_plain(*answer.steps, answer.language);
    }
    return out;
}

}  // namespace quilvane
