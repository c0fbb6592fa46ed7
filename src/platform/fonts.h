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

// What the ink of a text depends on besides this program's code and the
// fonts it carries: the Qt version, the platform and the system's CJK face
// (its size and first bytes, which hold each table's checksum). "" when the
// system has no CJK face, since its letters then fall to whatever faces the
// system has. Reads no more of the face than that. Needs a QGuiApplication.
std::string text_rendering_signature();

}  // namespace platform
