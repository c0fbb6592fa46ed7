#pragma once
// Length of a text in UTF-16 code units: the unit in which the app counts
// typing limits, font fitting and the 16-character limits of validation.

#include <cstddef>
#include <string_view>

namespace quilvane {

// Number of UTF-16 code units that the UTF-8 text `utf8` takes.
// - A code point below U+10000 counts 1 ("˚" U+02DA: 2 bytes, 1 unit; "€": 3 bytes, 1 unit).
// - A code point from U+10000 counts 2 (a surrogate pair; "😀": 4 bytes, 2 units).
// - "" gives 0; an embedded NUL byte counts 1.
// - Malformed UTF-8 (a stray continuation byte, a truncated or overlong
//   sequence, an encoded surrogate, a value above U+10FFFF) counts 1 for each
//   byte that does not belong to a well-formed sequence, as a decoder that
//   puts U+FFFD for every bad byte would; it never reads past the end.
std::size_t utf16_length(std::string_view utf8);

// Decodes the well-formed UTF-8 sequence that starts at byte `pos`
// (pos < utf8.size()): returns its length in bytes (1 to 4) and stores the
// code point in `code_point`; returns 0, leaving `code_point` unspecified,
// when the bytes there are malformed in any of the ways listed above.
std::size_t utf8_sequence(std::string_view utf8, std::size_t pos, char32_t& code_point);

}  // namespace quilvane
