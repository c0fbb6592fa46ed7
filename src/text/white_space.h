#pragma once
// The one white space rule of every reader of typed and displayed texts:
// ECMA-262's StrWhiteSpaceChar (WhiteSpace, every Zs space, and the line
// terminators), read from UTF-8.

#include <cstddef>
#include <string_view>

namespace quilvane {

// True for TAB, VT, FF, SP, NBSP, U+1680, U+2000 to U+200A, U+202F, U+205F,
// U+3000, BOM, LF, CR, U+2028 and U+2029. U+180E left Zs in Unicode 6.3, so
// it is not white space.
bool is_str_white_space(char32_t c);

// Byte length of the white space or line terminator that starts at byte `pos`
// of `text`; 0 when none does, when the bytes there are malformed, or when
// `pos` is at the end.
std::size_t white_space_at(std::string_view text, std::size_t pos);

// The text without its surrounding white space; malformed bytes are not
// white space, so they stay.
std::string_view trim_white_space(std::string_view text);

}  // namespace quilvane
