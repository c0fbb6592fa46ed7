/*
 * Overlays one text format on another and turns a colour text into a number; neither function
 * changes its input or keeps state between calls.
 */
#include "platform/text_format.h"

#include <cctype>

namespace platform {

text_format text_format::merged(const text_format& over) const
{
    text_format out = *this;
    if (over.face)
        out.face = over.face;
    if (over.size)
        out.size = over.size;
    if (over.colour)
        out.colour = over.colour;
    if (over.align)
        out.align = over.align;
    if (over.bold)
        out.bold = over.bold;
    return out;
}

std::uint32_t colour_of(std::string_view text)
{
    std::size_t start = 0;
    // Exactly six characters remain after either prefix, so the value cannot pass 0xffffff;
    // "#00000a" gives 10. A malformed text gives 0, the same as black.
    if (text.size() == 8 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        start = 2;
    else if (text.size() == 7 && text[0] == '#')
        start = 1;
    else
        return 0;
    std::uint32_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c))
            return 0;
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return value;
}

}  // namespace platform
