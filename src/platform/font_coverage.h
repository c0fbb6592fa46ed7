#pragma once
// Which characters a face has a glyph for, read from its own cmap table as
// Qt reads it through FreeType, without asking Qt: a font engine made only
// to ask (QRawFont) costs a font-configuration match each time.

#include <cstdint>
#include <span>

namespace platform {

class font_coverage {
public:
    font_coverage() = default;  // covers nothing
    // Face `face` of `font` (one face, or one of a collection's). The bytes
    // must outlive the coverage.
    explicit font_coverage(std::span<const char> font, std::size_t face = 0);

    // Whether drawing `c` takes a glyph of this face, as QRawFont::supportsCharacter
    // tells it: no-break space and tab stand for the space.
    bool has(char32_t c) const;
    bool valid() const { return !subtable_.empty(); }

private:
    std::uint32_t glyph_of(char32_t c) const;

    std::span<const char> subtable_;  // the Unicode subtable that FreeType is set to
    int format_ = 0;  // 4 (the BMP) or 12
    std::uint32_t glyphs_ = 0;  // how many the face has; a glyph past them is none
};

}  // namespace platform
