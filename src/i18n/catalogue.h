#pragma once
// The message catalogue: 35 messages in each of 19 languages. Filled once from
// the translations and the build's addresses; it never changes afterwards.

#include <array>
#include <string>

namespace quilvane {

constexpr int language_count = 19;  // mg_language_number
constexpr int message_count = 35;
constexpr int english = 1;  // language index before detection, and the fallback

using message_row = std::array<std::string, message_count>;
using message_table = std::array<message_row, language_count>;

// Row = language index 0..18, column = message number 0..34. Every entry is
// set; there is no fallback between languages.
const message_table& ma_mg_message();

// The catalogue message that titles value field `field` (0..7) in solving
// mode `mode` (0 right triangle, 1 triangle): mode 0 gives 21 + field; mode 1
// gives 29..31 for the sides 0..2 and the shared 24..28 for fields 3..7.
// Returns -1 when the mode or the field is out of range.
int field_title_message(int mode, int field);

// That title in `language`, trailing blank included; an empty text when any
// index is out of range.
const std::string& field_title(int language, int mode, int field);

// The eight titles of a solving mode in `language`, field 0 first, as the
// solver and the field tables take them; all empty when out of range.
std::array<std::string, 8> field_titles(int language, int mode);

}  // namespace quilvane
