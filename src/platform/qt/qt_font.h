#pragma once
// Internal to the platform: Qt fonts and colours of the app's text formats.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <utility>
#include <vector>

#include "platform/text_format.h"

namespace platform {

// The format with every unnamed property filled in: Helvetica 12 px, black, left, regular.
text_format complete(const text_format& format);

// The font of a complete format (pixel size, the family that draws its face).
QFont qt_font(const text_format& format);
// The same for drawing text: a Helvetica text takes the families it draws with.
QFont qt_font(const text_format& format, const QString& text);

// The families a text in the Helvetica face draws with, the face that draws
// all of it first: the embedded face for Latin texts, DejaVu for texts mostly
// in another script (Greek, Cyrillic), the CJK face for any text with Han,
// kana or Hangul, so that a text never mixes the glyphs of two faces. The
// rest follow only for characters that none of them has.
QStringList helvetica_families_for(const QString& text);

// Registers what a text in `families` needs besides the faces registered at
// start: the fallback's bold face when the text draws bold. Call it before
// the text is laid out in those families.
void ready_for(const QStringList& families, bool bold);

// Whether any part of `document` draws bold, by its own weight or the
// document's default font.
bool draws_bold(const QTextDocument& document);

// Puts `families` on every fragment of the blocks from `first` up to (not
// including) `end` whose own families `takes_face` picks.
// Readies the faces the bold ones of them need first (see ready_for).
void set_families_on(QTextDocument& document, QTextBlock first, const QTextBlock& end, const QStringList& families,
                     const std::function<bool(const QStringList& named)>& takes_face);

Qt::Alignment qt_align(text_align align);

QColor qt_colour(std::uint32_t rgb);

}  // namespace platform
