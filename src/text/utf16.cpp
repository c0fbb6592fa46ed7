/*
 * Decodes UTF-8 one sequence at a time; the length count steps by the decoder's result, or by one
 * byte when that is 0, so it always advances.
 */
#include "text/utf16.h"

namespace quilvane {

std::size_t utf8_sequence(std::string_view s, std::size_t pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t len = 0;
    // Smallest code point that needs this length: C0 80 decodes to 0, below 0x80, and is refused
    // as overlong.
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop reads the continuation bytes; pos is below the size, so the
    // subtraction cannot wrap.
    if (s.size() - pos < len) {
        return 0;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: CB 9A gives 0x0B, then 0x2DA.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

std::size_t utf16_length(std::string_view utf8)
{
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = utf8_sequence(utf8, pos, cp);
        if (len == 0) {
            ++units;  // a replacement character for the bad byte
            ++pos;
            continue;
        }
        units += cp >= 0x10000 ? 2 : 1;
        pos += len;
    }
    return units;
}

}  // namespace quilvane
