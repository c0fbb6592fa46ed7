/*
 * Edits a font's bytes in place, face by face: one flag in the OS/2 table and the family name in
 * the name table. No edit changes a length, so every table offset stays valid.
 */
#include "platform/font_renaming.h"

#include "platform/sfnt_tables.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

// Puts a zero byte before each character, "AB" becoming 00 41 00 42, which is right for ASCII
// only.
std::string utf16_be(std::string_view ascii)
{
    std::string out;
    for (const char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

// Both strings must be equally long, which the caller checks. An empty `from` would match without
// advancing, hence the early return.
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
    // Names of different lengths leave the whole font as it is, the metrics bit included.
    if (family.size() != renamed.size())
        return;
    for (const std::size_t directory : sfnt_face_directories(font)) {
        const sfnt_table_span os2 = sfnt_table(font, directory, "OS/2");
        if (os2.length >= 64) {
            char* selection = font.data() + os2.offset + 62;
            // The flags are a big-endian 16-bit field at byte 62, so bit 7 is in the second byte.
            // Setting it twice, where faces share a table, changes nothing.
            selection[1] = static_cast<char>(static_cast<unsigned char>(selection[1]) | 0x80u);
        }
        const sfnt_table_span names = sfnt_table(font, directory, "name");
        if (names.length == 0)
            continue;
        const std::span<char> table = font.subspan(names.offset, names.length);
        replace_all(table, std::string(family), std::string(renamed));
        replace_all(table, utf16_be(family), utf16_be(renamed));
    }
}

}  // namespace platform
