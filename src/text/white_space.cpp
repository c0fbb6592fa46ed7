/*
 * Classifies decoded code points as white space; the position test and the trim both decode first
 * and ask the same predicate, so a multi-byte space counts whole.
 */
#include "text/white_space.h"

#include "text/utf16.h"

namespace quilvane {

bool is_str_white_space(char32_t c)
{
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::size_t white_space_at(std::string_view text, std::size_t pos)
{
    if (pos >= text.size()) {
        return 0;
    }
    char32_t c = 0;
    const std::size_t len = utf8_sequence(text, pos, c);
    // The length is tested first, since a malformed sequence leaves the code point unspecified.
    return len != 0 && is_str_white_space(c) ? len : 0;
}

std::string_view trim_white_space(std::string_view text)
{
    // Until a non-space is met, begin is not below end, so empty or all-white text gives an empty
    // view; " a " ends with begin 1 and end 2.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        std::size_t len = utf8_sequence(text, pos, c);
        const bool space = len != 0 && is_str_white_space(c);
        if (len == 0) {
            len = 1;
        }
        if (!space) {
            if (begin == text.size()) {
                begin = pos;
            }
            end = pos + len;
        }
        pos += len;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}

}  // namespace quilvane
