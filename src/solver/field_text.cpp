#include "solver/field_text.h"

namespace quilvane {
namespace {

// Byte length of the ECMA-262 white space character that starts `s`, or 0.
std::size_t white_space_length(std::string_view s)
{
    if (s.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D)) return 1;
    if (s.size() >= 2 && b0 == 0xC2 && static_cast<unsigned char>(s[1]) == 0xA0) return 2;
    if (s.size() < 3) return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    const auto b2 = static_cast<unsigned char>(s[2]);
    const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
    if ((b0 & 0xF0u) != 0xE0u || (b1 & 0xC0u) != 0x80u || (b2 & 0xC0u) != 0x80u) return 0;
    const bool space = cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
                       cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000 ||
                       cp == 0xFEFF;
    return space ? 3 : 0;
}

// Drops the white space at the end of `out`. Every white space character is
// ASCII or a whole 2- or 3-byte sequence, so the end is tested as a suffix.
void drop_trailing_white_space(std::string& out)
{
    for (;;) {
        const std::string_view view(out);
        std::size_t cut = 0;
        for (std::size_t n = 1; n <= 3 && n <= view.size(); ++n) {
            if (white_space_length(view.substr(view.size() - n)) == n) {
                cut = n;
                break;
            }
        }
        if (cut == 0) return;
        out.resize(out.size() - cut);
    }
}

bool starts_with_unit_mark(std::string_view s, std::size_t& length)
{
    if (s.starts_with("\xCB\x9A")) {  // U+02DA RING ABOVE
        length = 2;
        return true;
    }
    if (s.size() >= 3 && (s[0] | 0x20) == 'r' && (s[1] | 0x20) == 'a' && (s[2] | 0x20) == 'd') {
        length = 3;
        return true;
    }
    return false;
}

}  // namespace

std::string clean_field_text(std::string_view text)
{
    if (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with(' ')) text.remove_prefix(1);

    // A mark swallows the white space before it; what it swallows is always at
    // the end of what has been copied so far.
    std::string without_percent;
    without_percent.reserve(text.size());
    for (const char ch : text) {
        if (ch == '%') {
            drop_trailing_white_space(without_percent);
        } else {
            without_percent.push_back(ch);
        }
    }

    std::string out;
    out.reserve(without_percent.size());
    std::string_view rest(without_percent);
    while (!rest.empty()) {
        std::size_t length = 0;
        if (starts_with_unit_mark(rest, length)) {
            drop_trailing_white_space(out);
            rest.remove_prefix(length);
        } else {
            out.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace quilvane
