#pragma once
// The drawing to scale in a colour theme's roles, as the calculator's figure
// and fields use them: the figure filled with bgcolor, letters and sides in
// textcolor, the values in textcolor2 (the computed values' colour), the
// marks in btnovercolor, on the screen's background. Here because this is
// the lowest layer that sees both the themes and the drawing; the details
// view paints in the theme in force, `solve --svg` in the default theme.

#include "facts/triangle_drawing.h"
#include "results/palette.h"

namespace quilvane {

drawing_colours drawing_colours_of(const theme_colors& theme);

}  // namespace quilvane
