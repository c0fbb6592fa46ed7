#pragma once
// Where a field's caption leaves ink, in every language at once: each
// caption drawn in the face it is drawn in, in a box of the given size.

#include "platform/text_format.h"

namespace quilvane {

struct caption_inks {
    bool inked = false;  // some language's caption leaves ink at all
    double top = 0;  // the highest ink of them all, from the box's top
    double bottom = 0;  // the lowest ink's lower edge, from the box's top

    bool operator==(const caption_inks&) const = default;
};

// The caption of `field` in solving mode `mode`, in all languages, laid out
// with `format` in a width x height box.
caption_inks measure_caption_inks(int mode, int field, const platform::text_format& format, double width, double height);

}  // namespace quilvane
