#pragma once
// The facts of a solve as `quilvane-cli solve --facts` prints them.

#include <array>
#include <optional>
#include <string>

#include "facts/triangle_facts.h"

namespace quilvane {

// The plain lines after the result, in `language` as the titles are: the
// measures of the solver's triangle, one a line, such as "Height h_a : 4.8",
// "Inradius : 1" and "Type : scalene, right" ("Höhe h_a : 4.8", "Art :
// ungleichseitig, rechtwinklig" in German); then, when there is one, a blank
// line, "Second triangle", a "title: value" line per field of it, a blank
// line and its own measures and kind. The kinds in JSON stay English words.
std::string facts_plain(const triangle_facts& facts, const std::array<std::string, field_count>& titles,
                        int language);

// {"heights":[3 texts],"medians":[...],"bisectors":[...],"inradius":"...",
// "circumradius":"...","kind":{"sides":"...","angles":"..."},
// "second":null or {"fields":[8 texts], and its own measures and kind as
// above}}, or null when there are no facts:
// JSON text on one line, as the answer line's dump writes it.
std::string facts_json(const std::optional<triangle_facts>& facts);

}  // namespace quilvane
