/*
 * Picks the Unicode cmap subtable of one face and looks characters up in it. The constructor keeps
 * only a view into the font's bytes, the subtable's format and the glyph count; has() then asks
 * glyph_of() on each call, with nothing cached. When no usable subtable is found the view stays
 * empty, which valid() reports.
 */
#include "platform/font_coverage.h"

#include "platform/sfnt_tables.h"

#include <cstring>

namespace platform {

namespace {

// The table `tag` of the face whose directory starts at `directory`; empty when it has none.
std::span<const char> table(std::span<const char> font, std::size_t directory, const char* tag)
{
    const sfnt_table_span span = sfnt_table(font, directory, tag);
    return font.subspan(span.offset, span.length);
}

// FreeType reads these platform and encoding pairs as Unicode.
bool unicode(std::uint32_t platform, std::uint32_t encoding)
{
    return platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
}

}  // namespace

font_coverage::font_coverage(std::span<const char> font, std::size_t face)
{
    const std::vector<std::size_t> directories = sfnt_face_directories(font);
    if (face >= directories.size())
        return;
    const std::size_t directory = directories[face];
    // The glyph count, a 16-bit field after the 4-byte version.
    glyphs_ = sfnt_read(table(font, directory, "maxp"), 4, 2);
    const std::span<const char> cmap = table(font, directory, "cmap");
    // Qt sets the face to the last Unicode subtable in the table's order.
    const std::uint32_t records = sfnt_read(cmap, 2, 2);
    for (std::uint32_t i = 0; i < records; ++i) {
        // A 4-byte header, then 8 bytes a record: record 2 starts at 4 + 16 = 20.
        const std::size_t record = 4 + 8 * std::size_t(i);
        if (record + 8 > cmap.size() || !unicode(sfnt_read(cmap, record, 2), sfnt_read(cmap, record + 2, 2)))
            continue;
        const std::size_t offset = sfnt_read(cmap, record + 4, 4);
        const int format = static_cast<int>(sfnt_read(cmap, offset, 2));
        // Format 12 has a 32-bit length at byte 4, format 4 a 16-bit one at byte 2.
        const std::size_t length = format == 12 ? sfnt_read(cmap, offset + 4, 4) : sfnt_read(cmap, offset + 2, 2);
        // Skipping a truncated or unsupported subtable leaves an earlier good one in place.
        if ((format != 4 && format != 12) || length == 0 || offset + length > cmap.size())
            continue;
        subtable_ = cmap.subspan(offset, length);
        format_ = format;
    }
}

// Returns 0, the missing glyph, for a character the subtable does not map.
std::uint32_t font_coverage::glyph_of(char32_t c) const
{
    const std::span<const char> t = subtable_;
    if (format_ == 12) {
        const std::uint32_t groups = sfnt_read(t, 12, 4);
        std::uint32_t low = 0, high = groups;
        // A binary search over [low, high), which relies on the groups being sorted by character.
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            const std::size_t group = 16 + 12 * std::size_t(mid);
            const std::uint32_t first = sfnt_read(t, group, 4);
            const std::uint32_t last = sfnt_read(t, group + 4, 4);
            if (c < first)
                high = mid;
            else if (c > last)
                low = mid + 1;
            else
                return sfnt_read(t, group + 8, 4) + (c - first);
        }
        return 0;
    }
    if (format_ != 4 || c > 0xFFFF)
        return 0;
    const std::size_t segments = sfnt_read(t, 6, 2) / 2;
    const std::size_t ends = 14;
    // Two bytes of padding follow the end codes: with 2 segments the starts are at 20, the deltas
    // at 24 and the range offsets at 28.
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t range_offsets = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        if (c > sfnt_read(t, ends + 2 * s, 2))
            continue;
        const std::uint32_t start = sfnt_read(t, starts + 2 * s, 2);
        // The segments are sorted by end code, so this first one that reaches c is the only
        // candidate; a c before its start lies in a gap.
        if (c < start)
            return 0;
        const std::uint32_t delta = sfnt_read(t, deltas + 2 * s, 2);
        const std::uint32_t range_offset = sfnt_read(t, range_offsets + 2 * s, 2);
        // The sum wraps at 16 bits, which lets a delta be negative: 0x41 + 0xFFE3 = 0x10024 gives
        // glyph 0x24.
        if (range_offset == 0)
            return (c + delta) & 0xFFFF;
        // The range offset counts bytes from its own place in the table, hence that position is
        // part of the sum.
        const std::uint32_t glyph = sfnt_read(t, range_offsets + 2 * s + range_offset + 2 * (c - start), 2);
        // A 0 stored here means no glyph and must stay 0, so the delta is not added to it.
        return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
    }
    return 0;
}

bool font_coverage::has(char32_t c) const
{
    const auto drawn = [this](char32_t k) {
        const std::uint32_t glyph = glyph_of(k);
        return glyph != 0 && glyph < glyphs_;
    };
    if (drawn(c))
        return true;
    // Reached when the character has no glyph of its own, so a space glyph is enough for these
    // two.
    return (c == 0x00A0 || c == 0x0009) && drawn(0x0020);
}

}  // namespace platform
