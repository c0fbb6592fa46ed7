#pragma once
// The unit mark that angle fields carry: "˚" (U+02DA) in degrees, " rad" in
// radians.

#include <string>

namespace quilvane {

inline constexpr const char* degree_mark = "\xCB\x9A";  // U+02DA RING ABOVE
inline constexpr const char* radian_mark = " rad";

// The text with every unit mark removed: each "˚" and each "rad" in any
// letter case, together with the white space right before it.
// "45 RAD" -> "45", "45˚" -> "45", " rad" -> "".
std::string strip_unit_marks(const std::string& text);

// The text of an angle field after an edit: its marks removed and, when
// anything is left, the mark of the unit (`unit` 0 degrees, 1 radians)
// appended. An emptied text stays empty.
std::string with_unit_mark(const std::string& text, int unit);

}  // namespace quilvane
