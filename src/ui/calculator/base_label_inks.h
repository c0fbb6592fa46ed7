#pragma once
// Where the base label's caption leaves ink in all languages, as the build
// measured it (inks/measure_base_label.cpp, offscreen, with the fonts the
// app carries): a screen build then draws the caption in its own language
// only, and loads no face for the scripts of the others.

#include <optional>

#include "platform/text_format.h"
#include "ui/layout/caption_inks.h"

namespace quilvane {

// The inks of mode `mode`'s base caption in `format` in a box `width` wide,
// when the build measured that very case: a centred Helvetica format of a
// whole size, not bold; a whole width in which every language's caption
// keeps to one line; the same Qt, platform and CJK face as now. Otherwise
// nothing, and the caller measures them.
std::optional<caption_inks> base_label_inks_known(int mode, const platform::text_format& format, double width);

}  // namespace quilvane
