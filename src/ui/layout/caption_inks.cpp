/*
 * Lays each language's caption for one field into a single reused sample text field and merges the
 * ink extents into one top and one bottom.
 */
#include "ui/layout/caption_inks.h"

#include <algorithm>

#include "i18n/catalogue.h"
#include "platform/text_field.h"

namespace quilvane {

caption_inks measure_caption_inks(int mode, int field, const platform::text_format& format, double width, double height)
{
    caption_inks inks;
    platform::text_field sample;
    sample.set_default_format(format);
    sample.set_size(width, height);
    for (int language = 0; language < language_count; ++language) {
        sample.set_html(field_title(language, mode, field));
        const platform::rect ink = sample.ink_bounds();
        // A caption without ink must not stretch the range.
        if (ink.height <= 0)
            continue;
        // The first inked caption sets both edges, as the initial 0 would beat any positive top.
        // Ink from 5 to 15, then 3 to 12, gives 3 and 15.
        inks.top = inks.inked ? std::min(inks.top, ink.y) : ink.y;
        inks.bottom = inks.inked ? std::max(inks.bottom, ink.y + ink.height) : ink.y + ink.height;
        inks.inked = true;
    }
    return inks;
}

}  // namespace quilvane
