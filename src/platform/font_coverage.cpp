#include "platform/font_coverage.h"

#include <cstring>

namespace platform {

namespace {

std::uint32_t read(std::span<const char> bytes, std::size_t at, std::size_t length)
{
    if (at + length > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The table `tag` of the face whose directory starts at `directory`; empty when it has none.
std::span<const char> table(std::span<const char> font, std::size_t directory, const char* tag)
{
    const std::uint32_t tables = read(font, directory + 4, 2);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = directory + 12 + 16 * std::size_t(i);
        if (record + 16 > font.size())
            break;
        if (std::memcmp(font.data() + record, tag, 4) != 0)
            continue;
        const std::size_t offset = read(font, record + 8, 4);
        const std::size_t length = read(font, record + 12, 4);
        if (offset + length > font.size())
            return {};
        return font.subspan(offset, length);
    }
    return {};
}

// FreeType reads these platform and encoding pairs as Unicode.
bool unicode(std::uint32_t platform, std::uint32_t encoding)
{
    return platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
}

}  // namespace

font_coverage::font_coverage(std::span<const char> font, std::size_t face)
{
    std::size_t directory = 0;
    if (font.size() >= 12 && std::memcmp(font.data(), "ttcf", 4) == 0) {
        if (face >= read(font, 8, 4))
            return;
        directory = read(font, 12 + 4 * face, 4);
    }
    glyphs_ = read(table(font, directory, "maxp"), 4, 2);
    const std::span<const char> cmap = table(font, directory, "cmap");
    // Qt sets the face to the last Unicode subtable in the table's order.
    const std::uint32_t records = read(cmap, 2, 2);
    for (std::uint32_t i = 0; i < records; ++i) {
        const std::size_t record = 4 + 8 * std::size_t(i);
        if (record + 8 > cmap.size() || !unicode(read(cmap, record, 2), read(cmap, record + 2, 2)))
            continue;
        const std::size_t offset = read(cmap, record + 4, 4);
        const int format = static_cast<int>(read(cmap, offset, 2));
        const std::size_t length = format == 12 ? read(cmap, offset + 4, 4) : read(cmap, offset + 2, 2);
        if ((format != 4 && format != 12) || length == 0 || offset + length > cmap.size())
            continue;
        subtable_ = cmap.subspan(offset, length);
        format_ = format;
    }
}

std::uint32_t font_coverage::glyph_of(char32_t c) const
{
    const std::span<const char> t = subtable_;
    if (format_ == 12) {
        const std::uint32_t groups = read(t, 12, 4);
        std::uint32_t low = 0, high = groups;
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            const std::size_t group = 16 + 12 * std::size_t(mid);
            const std::uint32_t first = read(t, group, 4);
            const std::uint32_t last = read(t, group + 4, 4);
            if (c < first)
                high = mid;
            else if (c > last)
                low = mid + 1;
            else
                return read(t, group + 8, 4) + (c - first);
        }
        return 0;
    }
    if (format_ != 4 || c > 0xFFFF)
        return 0;
    const std::size_t segments = read(t, 6, 2) / 2;
    const std::size_t ends = 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t range_offsets = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments; ++s) {
        if (c > read(t, ends + 2 * s, 2))
            continue;
        const std::uint32_t start = read(t, starts + 2 * s, 2);
        if (c < start)
            return 0;
        const std::uint32_t delta = read(t, deltas + 2 * s, 2);
        const std::uint32_t range_offset = read(t, range_offsets + 2 * s, 2);
        if (range_offset == 0)
            return (c + delta) & 0xFFFF;
        const std::uint32_t glyph = read(t, range_offsets + 2 * s + range_offset + 2 * (c - start), 2);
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
    return (c == 0x00A0 || c == 0x0009) && drawn(0x0020);
}

}  // namespace platform
