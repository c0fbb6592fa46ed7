#include "solver/unit_mark.h"

namespace quilvane {

namespace {

// Byte length of the ECMA-262 white space character that starts `s`, or 0.
std::size_t white_space_length(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D))
        return 1;
    if (s.size() >= 2 && b0 == 0xC2 && static_cast<unsigned char>(s[1]) == 0xA0)
        return 2;
    if (s.size() < 3)
        return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    const auto b2 = static_cast<unsigned char>(s[2]);
    if ((b0 & 0xF0u) != 0xE0u || (b1 & 0xC0u) != 0x80u || (b2 & 0xC0u) != 0x80u)
        return 0;
    const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
    const bool space = cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029
        || cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
    return space ? 3 : 0;
}

// Length of the mark that starts `s`, 0 when none does.
std::size_t mark_length(std::string_view s)
{
    if (s.starts_with(degree_mark))
        return degree_mark.size();
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    if (s.size() >= 3 && lower(s[0]) == 'r' && lower(s[1]) == 'a' && lower(s[2]) == 'd')
        return 3;
    return 0;
}

}  // namespace

void drop_trailing_white_space(std::string& text)
{
    // Every white space character is ASCII or a whole 2- or 3-byte sequence,
    // so the end is tested as a suffix.
    for (;;) {
        const std::string_view view(text);
        std::size_t cut = 0;
        for (std::size_t n = 1; n <= 3 && n <= view.size(); ++n) {
            if (white_space_length(view.substr(view.size() - n)) == n) {
                cut = n;
                break;
            }
        }
        if (cut == 0)
            return;
        text.resize(text.size() - cut);
    }
}

std::string strip_unit_marks(std::string_view text)
{
    // A mark swallows the white space before it; what it swallows is always
    // at the end of what has been copied so far.
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t n = mark_length(text)) {
            drop_trailing_white_space(out);
            text.remove_prefix(n);
        } else {
            out.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return out;
}

std::string with_unit_mark(std::string_view text, int unit)
{
    std::string bare = strip_unit_marks(text);
    if (!bare.empty())
        bare += unit == 1 ? radian_mark : degree_mark;
    return bare;
}

}  // namespace quilvane
