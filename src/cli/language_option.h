#pragma once
// The language of `quilvane-cli solve --lang` and of a batch request's "lang".

#include <optional>
#include <string_view>

namespace quilvane {

// The language index that `text` names: an index "0" to "18" (no sign, no
// leading zero), or a language code whose first two letters are one of the
// catalogue's codes ("de", "cs", "cz"), alone or followed by a region or
// script after "-" or "_" ("de-AT", "zh-Hant"). Anything else, such as "nb",
// "19", "" or "english", names no language: an empty optional, so that the
// caller can report it instead of quietly answering in English.
std::optional<int> language_option(std::string_view text);

}  // namespace quilvane
