#include "platform/font_renaming.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

std::uint32_t big_endian(std::span<const char> bytes, std::size_t at, std::size_t length)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Where an sfnt table starts and how long it is; {0, 0} when the face has none.
struct table_span {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The table of the face whose table directory starts at directory.
table_span find_table(std::span<const char> font, const char* tag, std::size_t directory)
{
    if (font.size() < directory + 12)
        return {};
    const std::uint32_t tables = big_endian(font, directory + 4, 2);
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = directory + 12 + 16 * std::size_t(i);
        if (record + 16 > font.size())
            break;
        if (std::memcmp(font.data() + record, tag, 4) != 0)
            continue;
        const table_span span{big_endian(font, record + 8, 4), big_endian(font, record + 12, 4)};
        if (span.offset + span.length > font.size())
            return {};
        return span;
    }
    return {};
}

// Where each face's table directory starts: one face, or each of a collection's.
std::vector<std::size_t> face_directories(std::span<const char> font)
{
    if (font.size() < 4 || std::memcmp(font.data(), "ttcf", 4) != 0)
        return {0};
    if (font.size() < 12)
        return {};
    const std::uint32_t faces = big_endian(font, 8, 4);
    std::vector<std::size_t> out;
    for (std::uint32_t i = 0; i < faces && 12 + 4 * std::size_t(i) + 4 <= font.size(); ++i)
        out.push_back(big_endian(font, 12 + 4 * std::size_t(i), 4));
    return out;
}

std::string utf16_be(std::string_view ascii)
{
    std::string out;
    for (const char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

void replace_all(std::span<char> table, const std::string& from, const std::string& to)
{
    if (from.empty() || table.size() < from.size())
        return;
    for (std::size_t at = 0; at + from.size() <= table.size();) {
        if (std::memcmp(table.data() + at, from.data(), from.size()) == 0) {
            std::memcpy(table.data() + at, to.data(), to.size());
            at += from.size();
        } else {
            ++at;
        }
    }
}

}  // namespace

void use_typographic_metrics(std::span<char> font, std::string_view family, std::string_view renamed)
{
    if (family.size() != renamed.size())
        return;
    for (const std::size_t directory : face_directories(font)) {
        const table_span os2 = find_table(font, "OS/2", directory);
        if (os2.length >= 64) {
            char* selection = font.data() + os2.offset + 62;
            selection[1] = static_cast<char>(static_cast<unsigned char>(selection[1]) | 0x80u);
        }
        const table_span names = find_table(font, "name", directory);
        if (names.length == 0)
            continue;
        const std::span<char> table = font.subspan(names.offset, names.length);
        replace_all(table, std::string(family), std::string(renamed));
        replace_all(table, utf16_be(family), utf16_be(renamed));
    }
}

}  // namespace platform
