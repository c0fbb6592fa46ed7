#pragma once
// Reading an sfnt font's own tables (one face or a collection), shared by the
// coverage check and the renaming. Plain C++, so that the build-time renaming
// tool can use it too.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace platform {

// The big-endian number of `length` bytes at `at`; 0 when it lies past the end.
inline std::uint32_t sfnt_read(std::span<const char> bytes, std::size_t at, std::size_t length)
{
    if (at + length > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where an sfnt table starts and how long it is; {0, 0} when the face has none.
struct sfnt_table_span {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The table `tag` of the face whose table directory starts at `directory`.
inline sfnt_table_span sfnt_table(std::span<const char> font, std::size_t directory, const char* tag)
{
    const std::uint32_t tables = sfnt_read(font, directory + 4, 2);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = directory + 12 + 16 * std::size_t(i);
        if (record + 16 > font.size())
            break;
        if (std::memcmp(font.data() + record, tag, 4) != 0)
            continue;
        const sfnt_table_span span{sfnt_read(font, record + 8, 4), sfnt_read(font, record + 12, 4)};
        if (span.offset + span.length > font.size())
            return {};
        return span;
    }
    return {};
}

// Where each face's table directory starts: one face, or each of a collection's.
inline std::vector<std::size_t> sfnt_face_directories(std::span<const char> font)
{
    if (font.size() < 4 || std::memcmp(font.data(), "ttcf", 4) != 0)
        return {0};
    const std::uint32_t faces = sfnt_read(font, 8, 4);
    std::vector<std::size_t> out;
    for (std::uint32_t i = 0; i < faces && 12 + 4 * std::size_t(i) + 4 <= font.size(); ++i)
        out.push_back(sfnt_read(font, 12 + 4 * std::size_t(i), 4));
    return out;
}

}  // namespace platform
