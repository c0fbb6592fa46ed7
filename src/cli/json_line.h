#pragma once
// One JSON value as one line of the tool's output.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quilvane {

// `value` on one line without the line break. Texts come from outside (typed,
// stored in the data file), so a broken UTF-8 sequence in them is written as
// U+FFFD instead of ending the run with an exception.
std::string json_line(const nlohmann::ordered_json& value);

// Appends `text` as a JSON string, quoted, exactly as json_line writes it: a
// batch answers every line with a few of these, without building a JSON value.
void append_json_string(std::string& out, std::string_view text);

}  // namespace quilvane
