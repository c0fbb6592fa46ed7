#include "storage/drawing_theme.h"

#include "results/colour_text.h"

namespace quilvane {

drawing_colours drawing_colours_of(const theme_colors& theme)
{
    // The palette's texts are all well formed; black marks one that is not.
    const auto number = [](std::string_view text) { return colour_number(text).value_or(0x000000); };
    drawing_colours c;
    c.paper = number(theme.screencolor);
    c.fill = number(theme.bgcolor);
    c.outline = number(theme.textcolor);
    c.values = number(theme.textcolor2);
    c.marks = number(theme.btnovercolor);
    return c;
}

}  // namespace quilvane
