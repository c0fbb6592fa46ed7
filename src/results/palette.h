#pragma once
// The seven colour themes: eight colour roles each, held as "0x" and six
// hexadecimal digits (red, green, blue). `mg_bgcolor` picks the theme.

#include <array>
#include <cstddef>
#include <string_view>

namespace quilvane {

struct theme_colors {
    std::string_view screencolor;  // the screen's background, toolbar skins
    std::string_view bgcolor;  // backgrounds, calculate key, mode buttons, figure
    std::string_view textcolor;  // enabled toolbar glyphs, info button text
    std::string_view textcolor3;  // value field text; always textcolor
    std::string_view disabledtextcolor;  // disabled toolbar glyphs
    std::string_view textcolor2;  // computed values, settings texts
    std::string_view btncolor;  // mode button text, frame fills, list fills
    std::string_view btnovercolor;  // frames of typed fields, pressed edges, results accent
};

inline constexpr int theme_count = 7;
inline constexpr int default_theme = 4;

// Themes 0 dark blue, 1 light blue, 2 green, 3 orange, 4 red, 5 purple, 6 grey.
inline constexpr std::array<theme_colors, theme_count> mga_color{{
    {"0xffffff", "0x0f1596", "0x0c106d", "0x0c106d", "0x969696", "0x313131", "0xffffff", "0x1921d1"},
    {"0xffffff", "0x0189cd", "0x005baf", "0x005baf", "0x969696", "0x313131", "0xffffff", "0x007ab7"},
    {"0xffffff", "0x7bad0f", "0x247500", "0x247500", "0x969696", "0x313131", "0xffffff", "0x6a960c"},
    {"0xffffff", "0xf27b03", "0xe16f00", "0xe16f00", "0x969696", "0x313131", "0xffffff", "0xdb6e02"},
    {"0xffffff", "0xd51320", "0x931c22", "0x931c22", "0x969696", "0x313131", "0xffffff", "0xb92129"},
    {"0xffffff", "0x871963", "0x54103e", "0x54103e", "0x969696", "0x313131", "0xffffff", "0x94436b"},
    {"0xffffff", "0x555555", "0x313131", "0x313131", "0x969696", "0x313131", "0xffffff", "0x777777"},
}};

// The theme at `index`; an index outside 0 to 6 gives the default theme
// rather than reading past the table.
constexpr const theme_colors& theme_at(int index)
{
    return mga_color[static_cast<std::size_t>(index >= 0 && index < theme_count ? index : default_theme)];
}

}  // namespace quilvane
