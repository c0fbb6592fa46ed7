#pragma once
// A font's own bytes changed so that Qt lays it out as the app needs: renamed,
// so that a system copy of the face cannot stand in for it, and told to use
// its typographic line metrics. Plain C++, so that the build can do the same
// to the fonts it embeds (rename_font.cpp).

#include <span>
#include <string_view>

namespace platform {

// In every face of `font` (one face, or each of a collection's): sets the
// OS/2 USE_TYPO_METRICS bit and replaces `family` by `renamed` in the name
// table, in ASCII and in UTF-16. Nothing is renamed unless both names are
// as long, so that no table moves; a font too short for its own tables is
// left as it is.
void use_typographic_metrics(std::span<char> font, std::string_view family, std::string_view renamed);

}  // namespace platform
