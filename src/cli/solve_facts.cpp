#include "cli/solve_facts.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "facts/kind_words.h"
#include "i18n/own_words.h"

namespace quilvane {
namespace {

void put_line(std::string& out, std::string_view name, std::string_view value)
{
    out += name;
    out += " : ";
    out += value;
    out += '\n';
}

// "Height h_a : 4", "Height h_b : 3", ...: `name` is "Height", `symbol` "h_".
void put_three(std::string& out, std::string_view name, std::string_view symbol,
               const std::array<std::string, 3>& values)
{
    static constexpr char sides[] = {'a', 'b', 'c'};
    for (int i = 0; i < 3; ++i) {
        out += name;
        out += ' ';
        out += symbol;
        out += sides[i];
        out += " : ";
        out += values[i];
        out += '\n';
    }
}

// A JSON string. Printable ASCII goes as it is; anything else (a typed
// text may hold any UTF-8, or broken UTF-8) goes through the JSON library,
// which escapes it as the answer line does.
void put_json_string(std::string& out, std::string_view text)
{
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char ch) { return ch >= 0x20 && ch < 0x7f && ch != '"' && ch != '\\'; });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// The measures of one triangle and its kind, a line each, in `language`.
void put_measures(std::string& out, const shown_measures& m, const shown_triangle& t, int language)
{
    const auto word = [language](own_word_id id) -> const std::string& { return own_word(language, id); };
    put_three(out, word(own_word_id::height), "h_", m.heights);
    put_three(out, word(own_word_id::median), "m_", m.medians);
    put_three(out, word(own_word_id::angle_bisector), "l_", m.bisectors);
    put_line(out, word(own_word_id::inradius), m.inradius);
    put_line(out, word(own_word_id::circumradius), m.circumradius);
    put_line(out, word(own_word_id::type), kinds_in(language, t.sides, t.angles));
}

}  // namespace

std::string facts_plain(const triangle_facts& facts, const std::array<std::string, field_count>& titles,
                        int language)
{
    std::string out;
    out.reserve(facts.second ? 640 : 320);
    put_measures(out, facts.measures, facts.first, language);
    if (facts.second) {
        out += '\n';
        out += own_word(language, own_word_id::second_triangle);
        out += '\n';
        // The titles end in a blank, as in the result lines.
        for (int i = 0; i < field_count; ++i) {
            out += titles[i];
            out += ": ";
            out += facts.second->fields[i];
            out += '\n';
        }
        out += '\n';
        put_measures(out, facts.second_measures, *facts.second, language);
    }
    return out;
}

std::string facts_json(const std::optional<triangle_facts>& facts)
{
    if (!facts) return "null";
    // Written as text: every answer line with facts builds it, and the values
    // are short ASCII texts.
    std::string out;
    out.reserve(512);
    const auto put_array = [&out](std::string_view key, const auto& texts) {
        out += '"';
        out += key;
        out += "\":[";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i) out += ',';
            put_json_string(out, texts[i]);
        }
        out += ']';
    };
    // The measures and kind of one triangle, members of an object already open.
    const auto put_measures_json = [&](const shown_measures& m, const shown_triangle& t) {
        put_array("heights", m.heights);
        out += ',';
        put_array("medians", m.medians);
        out += ',';
        put_array("bisectors", m.bisectors);
        out += ",\"inradius\":";
        put_json_string(out, m.inradius);
        out += ",\"circumradius\":";
        put_json_string(out, m.circumradius);
        out += ",\"kind\":{\"sides\":";
        put_json_string(out, kind_name(t.sides));
        out += ",\"angles\":";
        put_json_string(out, kind_name(t.angles));
        out += '}';
    };
    out += '{';
    put_measures_json(facts->measures, facts->first);
    out += ",\"second\":";
    if (facts->second) {
        out += '{';
        put_array("fields", facts->second->fields);
        out += ',';
        put_measures_json(facts->second_measures, *facts->second);
        out += '}';
    } else {
        out += "null";
    }
    out += '}';
    return out;
}

}  // namespace quilvane
