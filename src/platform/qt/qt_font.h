#pragma once
// Internal to the platform: Qt fonts and colours of the app's text formats.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/text_format.h"

namespace platform {

// The format with every unnamed property filled in: Helvetica 12 px, black, left, regular.
text_format complete(const text_format& format);

// The font of a complete format (pixel size, the family that draws its face).
QFont qt_font(const text_format& format);

// The families a text in the Helvetica face draws with as a whole: the
// embedded face, or, when most of the text's letters are in a script that
// face lacks (Cyrillic, CJK), the fallback faces for all of it, so that its
// Latin letters and digits do not stand out in another design.
QStringList helvetica_families_for(const QString& text);

Qt::Alignment qt_align(text_align align);

QColor qt_colour(std::uint32_t rgb);

}  // namespace platform
