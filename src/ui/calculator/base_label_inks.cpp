/*
 * Looks up the caption's inks in a compiled-in table and answers only for a request that matches a
 * measured case; otherwise the result is empty.
 */
#include "ui/calculator/base_label_inks.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/fonts.h"

namespace quilvane {

namespace {

struct base_label_row {
    int mode;
    int font;
    int narrowest;  // the narrowest box measured; wider boxes count by parity
    caption_inks at[2];  // in a box of the narrowest width, and one pixel wider
};

#include "base_label_inks_table.inc"

}  // namespace

std::optional<caption_inks> base_label_inks_known(int mode, const platform::text_format& format, double width)
{
    if (format.face.value_or("") != "Helvetica" || format.align != platform::text_align::centre ||
        format.bold.value_or(false) || !format.size || *format.size != std::floor(*format.size) ||
        width != std::floor(width))
        return std::nullopt;
    const int font = static_cast<int>(*format.size);
    for (const base_label_row& row : base_label_rows) {
        if (row.mode != mode || row.font != font || width < row.narrowest)
            continue;
        // Fetched only once a row fits, so other requests never ask for it. An empty signature
        // counts as a mismatch.
        const std::string signature = platform::text_rendering_signature();
        if (signature.empty() || signature != measured_with)
            return std::nullopt;
        // With narrowest 200, width 203 leaves 3, which is odd, so at[1] answers; width 204 gives
        // at[0].
        return row.at[static_cast<int>(width - row.narrowest) % 2];
    }
    return std::nullopt;
}

}  // namespace quilvane
