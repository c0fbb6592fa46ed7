#pragma once
// The fonts the app carries: a Helvetica-like face and DejaVu Sans, embedded
// as resources and registered with Qt at start.

#include <string>

namespace platform {

// Registers the embedded fonts once; true when every file loaded. Needs a QGuiApplication.
[[nodiscard]] bool load_fonts();

// The font family that draws face: "Helvetica" -> the embedded Helvetica-like
// family, the pictogram faces -> DejaVu Sans, anything else unchanged.
std::string family_for_face(const std::string& face);

// The family that draws a Helvetica text whose letters are mostly in
// another script than Latin (Greek, Cyrillic): DejaVu Sans laid out like it.
std::string helvetica_fallback_family();

}  // namespace platform
