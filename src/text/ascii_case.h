#pragma once
// ASCII letters compared without regard to case, for the fixed markers and
// names the app looks for ("<br>", "rad", "iPhone"); every other byte, UTF-8
// included, compares exactly.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace quilvane {

constexpr char ascii_lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Where `part` next occurs in `text` from byte `from` on, ASCII letters
// matched in any case; npos when it does not occur, and for an empty `part`.
inline std::size_t find_ignoring_case(std::string_view text, std::string_view part, std::size_t from = 0)
{
    if (part.empty() || from > text.size())
        return std::string_view::npos;
    const auto same = [](char a, char b) { return ascii_lower(a) == ascii_lower(b); };
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), part.begin(),
                                part.end(), same);
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

}  // namespace quilvane
