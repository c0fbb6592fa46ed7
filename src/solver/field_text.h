#pragma once
// The text of a value field as the solver reads it: without the blanks the
// keypad or the unit marks put around the number.

#include <string>
#include <string_view>

namespace quilvane {

// Cleans a field's text, in this order:
// 1. removes one space (U+0020 only) at the end, then one at the start;
// 2. removes every "%" together with the white space right before it;
// 3. removes every unit mark, "˚" (U+02DA) or "rad" in any letter case,
//    together with the white space right before it (strip_unit_marks).
// White space is that of an ECMA-262 regular expression's \s (TAB, LF, VT,
// FF, CR, SP, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F,
// U+205F, U+3000, U+FEFF).
// " 30˚" gives "30", "1.57 rad" gives "1.57", "2 RAD" gives "2", "50 %" gives
// "50", "  7" gives " 7" (only one leading space goes), "radar" gives "ar".
std::string clean_field_text(std::string_view text);

}  // namespace quilvane
