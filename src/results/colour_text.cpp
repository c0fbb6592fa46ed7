/*
 * Reads a colour text as a number for drawing, and rewrites the same notation inside a document's
 * text; the first rejects what does not match, the second copies it through.
 */
#include "results/colour_text.h"

namespace quilvane {

std::optional<std::uint32_t> colour_number(std::string_view text)
{
    // Three to eight characters leave one to six digits, so the value fits in 24 bits; "0xf" gives
    // 15.
    if (text.size() < 3 || text.size() > 8 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(2)) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

std::string colour_for_document(std::string_view text)
{
    std::string out;
    // A replacement only shortens the text, so this reserve is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '0' && i + 1 < text.size() && text[i + 1] == 'x') {
            out += '#';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace quilvane
