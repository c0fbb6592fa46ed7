#pragma once
// The unit mark of an angle's text: "˚" (U+02DA) in degrees, " rad" in
// radians. One rule for every reader and writer of angle texts: the field's
// change event, the history's restored entries and the solver's cleaning.

#include <string>
#include <string_view>

namespace quilvane {

inline constexpr std::string_view degree_mark = "\xCB\x9A";  // U+02DA RING ABOVE
inline constexpr std::string_view radian_mark = " rad";

// Drops the white space at the end of `text`: that of an ECMA-262 regular
// expression's \s (TAB, LF, VT, FF, CR, SP, U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000, U+FEFF).
void drop_trailing_white_space(std::string& text);

// The text with every unit mark removed: each "˚" and each "rad" in any
// letter case, together with the white space right before it.
// "45 RAD" -> "45", "45˚" -> "45", " rad" -> "", "radar" -> "ar".
std::string strip_unit_marks(std::string_view text);

// An angle's text in `unit` (0 degrees, 1 radians): its marks removed and,
// when anything is left, the unit's mark appended. An emptied text stays
// empty.
std::string with_unit_mark(std::string_view text, int unit);

}  // namespace quilvane
