#include "platform/pictogram.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

struct glyph {
    std::string_view face;
    char character;
    std::string_view drawn;
};

// The characters the app draws in each pictogram face, and what our fonts show for them.
constexpr std::array<glyph, 8> glyphs{{
    {"Webdings", '3', "\u25C0"},  // back
    {"Webdings", '4', "\u25B6"},  // forward
    {"Webdings", '5', "\u25B2"},  // show/hide: up
    {"Webdings", '6', "\u25BC"},  // show/hide: down
    {"Wingdings", '*', "\u2709"},  // e-mail
    {"Wingdings 2", '3', "\u2716"},  // clear history
    {"Wingdings 3", 'O', "\u21B6"},  // undo
    {"MS Reference Specialty", ':', "\u2630"},  // history
}};

constexpr std::array<std::string_view, 5> faces{
    "Webdings", "Wingdings", "Wingdings 2", "Wingdings 3", "MS Reference Specialty"};

}  // namespace

bool is_pictogram_face(const std::string& face)
{
    for (std::string_view f : faces)
        if (f == face)
            return true;
    return false;
}

std::string pictogram_text(const std::string& face, const std::string& text)
{
    if (!is_pictogram_face(face))
        return text;
    std::string out;
    for (char c : text) {
        std::string_view drawn;
        for (const glyph& g : glyphs)
            if (g.face == face && g.character == c)
                drawn = g.drawn;
        if (drawn.empty())
            out += c;
        else
            out += drawn;
    }
    return out;
}

}  // namespace platform
