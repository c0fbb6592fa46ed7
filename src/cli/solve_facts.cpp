#include "cli/solve_facts.h"

#include <string_view>

namespace quilvane {
namespace {

void put_line(std::string& out, std::string_view name, std::string_view value)
{
    out.append(name);
    out += " : ";
    out.append(value);
    out += '\n';
}

void put_three(std::string& out, std::string_view name, std::string_view letter,
               const std::array<std::string, 3>& values)
{
    static constexpr std::string_view sides[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        put_line(out, std::string(name) + " " + std::string(letter) + "_" + std::string(sides[i]), values[i]);
    }
}

std::string kind_text(const shown_triangle& t)
{
    return std::string(kind_name(t.sides)) + ", " + std::string(kind_name(t.angles));
}

}  // namespace

std::string facts_plain(const triangle_facts& facts, const std::array<std::string, field_count>& titles)
{
    std::string out;
    if (facts.second) {
        out += "Second triangle\n";
        // The titles end in a blank, as in the result lines.
        for (int i = 0; i < field_count; ++i) out += titles[i] + ": " + facts.second->fields[i] + '\n';
        out += '\n';
    }
    const shown_measures& m = facts.measures;
    put_three(out, "Height", "h", m.heights);
    put_three(out, "Median", "m", m.medians);
    put_three(out, "Bisector", "l", m.bisectors);
    put_line(out, "Inradius", m.inradius);
    put_line(out, "Circumradius", m.circumradius);
    put_line(out, "Kind", kind_text(facts.first));
    return out;
}

nlohmann::ordered_json facts_json(const std::optional<triangle_facts>& facts)
{
    if (!facts) return nullptr;
    const shown_measures& m = facts->measures;
    nlohmann::ordered_json object;
    object["heights"] = m.heights;
    object["medians"] = m.medians;
    object["bisectors"] = m.bisectors;
    object["inradius"] = m.inradius;
    object["circumradius"] = m.circumradius;
    object["kind"]["sides"] = kind_name(facts->first.sides);
    object["kind"]["angles"] = kind_name(facts->first.angles);
    if (facts->second) {
        object["second"]["fields"] = facts->second->fields;
    } else {
        object["second"] = nullptr;
    }
    return object;
}

}  // namespace quilvane
