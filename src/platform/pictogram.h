#pragma once
// The pictogram faces the app names draw glyphs of DejaVu Sans in our build.
// Labels keep their characters (they are commands); only drawing maps them.

#include <string>

namespace platform {

// True for "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3" and "MS Reference Specialty".
bool is_pictogram_face(const std::string& face);

// What to draw for text in face: each character with a glyph of its own in that
// face becomes the glyph (Webdings "3" -> "◀"); other characters and other faces stay.
std::string pictogram_text(const std::string& face, const std::string& text);

}  // namespace platform
