#pragma once
// What a caption says in full, for screen readers: the screen may show the
// right-triangle mode and the hypotenuse title shortened to fit ("Прямоуг.",
// "Przeciwpr.(H)"), and a shortened word is read as it is spelled.

#include <string>

namespace quilvane {

// Message `message` of `language` without its trailing blanks, with the
// right-triangle mode (19) and the hypotenuse title (23) spelled out: the
// hypotenuse keeps the letter its title carries, "Przeciwprostokątna(H)".
// Empty when either index is out of range.
std::string caption_in_full(int language, int message);

// The title of value field `field` in solving mode `mode`, in full.
std::string field_title_in_full(int language, int mode, int field);

}  // namespace quilvane
