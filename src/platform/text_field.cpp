#include "platform/text_field.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/qt_font.h"

namespace platform {

namespace {

constexpr double gutter = 2;  // pixels between the box and its text
constexpr double sub_pixel = 0.5;  // what a line may overrun its box by without wrapping

struct text_impl;

class text_item : public object_item {
public:
    explicit text_item(text_impl& t);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    std::optional<QRectF> box_shape() const override;

private:
    text_impl& text_;
};

struct text_impl : object_impl {
    text_impl() : object_impl(object_kind::text), item_(*this)
    {
        document.setUndoRedoEnabled(false);  // nothing edits a display text back
        document.setDocumentMargin(gutter);
        layout_defaults();
        paint_area_changed();
    }

    object_item& item() override { return item_; }
    std::string plain_text() const override { return document.toPlainText().toStdString(); }
    bool takes_input() const override { return selectable; }
    QRectF character_box(int offset) const override
    {
        return character_box_in(document, offset);
    }
    int character_at(QPointF point) const override
    {
        return document.documentLayout()->hitTest(point, Qt::ExactHit);
    }
    void size_changed() override
    {
        layout_width();
        paint_area_changed();
    }

    // Each of these settings lays the whole text out again, so one that
    // would not change is not set.
    void layout_width()
    {
        const QTextOption::WrapMode wrap = multiline ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
        if (document.defaultTextOption().wrapMode() != wrap) {
            QTextOption option = document.defaultTextOption();
            option.setWrapMode(wrap);
            document.setDefaultTextOption(option);
        }
        // A line wider than the box by less than half a pixel stays one line:
        // it still ends inside the right gutter, while a wrap would hide its last word.
        if (document.textWidth() != width + sub_pixel)
            document.setTextWidth(width + sub_pixel);
    }

    // What new text starts with: the default format's face, size, colour and alignment.
    void layout_defaults()
    {
        const text_format f = complete(defaults);
        const QFont font = qt_font(f);
        const QFont now = document.defaultFont();
        if (!(now == font) || now.resolveMask() != font.resolveMask() || now.families() != font.families())
            document.setDefaultFont(font);
        const Qt::Alignment align = qt_align(*f.align);
        if (document.defaultTextOption().alignment() != align) {
            QTextOption option = document.defaultTextOption();
            option.setAlignment(align);
            document.setDefaultTextOption(option);
        }
        layout_width();
    }

    // The edits made while one lives are laid out once, when it goes: each
    // edit on its own would lay the whole text out again.
    class one_layout {
    public:
        explicit one_layout(QTextDocument& document) : cursor_(&document) { cursor_.beginEditBlock(); }
        ~one_layout() { cursor_.endEditBlock(); }
        one_layout(const one_layout&) = delete;
        one_layout& operator=(const one_layout&) = delete;

    private:
        QTextCursor cursor_;
    };

    // The document holds just what setting this text (as HTML or as plain
    // text) under the present defaults and then applying `applied` makes of
    // it: doing that again would change nothing. Formats applied one after
    // another to a text come to their merge, as long as none names a face
    // (fitting the faces to a face leaves the default font changed).
    bool holds(bool as_html, const std::string& source, const text_format& applied = {}) const
    {
        return set_afresh && set_as_html == as_html && set_source == source && set_defaults == defaults &&
               present == applied;
    }
    void remember(bool as_html, const std::string& source)
    {
        set_afresh = true;
        set_as_html = as_html;
        set_source = source;
        set_defaults = defaults;
    }

    // Puts plain text in place of the present text, within an open edit:
    // setPlainText would clear the document first, and a clear lays the
    // empty document out at once, outside the edit. What is left is what
    // setPlainText leaves: the text in default block and character formats.
    // A text set as HTML may hold frames and tables, so it is cleared.
    void replace_with_plain(const QString& text)
    {
        if (!holds_plain) {
            document.setPlainText(text);
            holds_plain = true;
            return;
        }
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        all.setBlockFormat(QTextBlockFormat());
        all.setBlockCharFormat(QTextCharFormat());
        all.insertText(text, QTextCharFormat());
    }

    // New text takes the default colour and alignment wherever its markup names none.
    void fill_defaults()
    {
        const text_format f = complete(defaults);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextCursor at(block);
            if (!block.blockFormat().hasProperty(QTextFormat::BlockAlignment)) {
                QTextBlockFormat align;
                align.setAlignment(qt_align(*f.align));
                at.mergeBlockFormat(align);
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid() || fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
                    continue;
                QTextCursor part(&document);
                part.setPosition(fragment.position());
                part.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                QTextCharFormat colour;
                colour.setForeground(qt_colour(*f.colour));
                part.mergeCharFormat(colour);
            }
        }
    }

    // A Helvetica text draws wholly in the one face that has all its letters
    // (Latin in the Helvetica-like face, Greek and Cyrillic in DejaVu, CJK in
    // the CJK face), so a caption never drops to another face's baseline
    // halfway; parts that name other faces keep theirs.
    void fit_face()
    {
        const text_format f = complete(defaults.merged(present));
        if (*f.face != "Helvetica")
            return;
        const QString helvetica = qt_font(f).family();
        const QStringList families = helvetica_families_for(document.toPlainText());
        if (families == QStringList{helvetica})
            return;
        ready_for(families, draws_bold(document));
        QFont base = document.defaultFont();
        base.setFamilies(families);
        document.setDefaultFont(base);
        set_families_on(document, document.begin(), QTextBlock(), families, [&helvetica](const QStringList& named) {
            return named.isEmpty() || named == QStringList{helvetica};
        });
    }

    // Puts the properties a format names on the whole present text.
    void apply(const text_format& f)
    {
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        QTextCharFormat chars;
        if (f.face)
            chars.setFontFamilies(QStringList{qt_font(f).family()});
        if (f.size)
            chars.setProperty(QTextFormat::FontPixelSize, qt_font(f).pixelSize());
        if (f.colour)
            chars.setForeground(qt_colour(*f.colour));
        if (f.bold)
            chars.setFontWeight(*f.bold ? QFont::Bold : QFont::Normal);
        all.mergeCharFormat(chars);
        if (f.align) {
            QTextBlockFormat blocks;
            blocks.setAlignment(qt_align(*f.align));
            all.mergeBlockFormat(blocks);
        }
    }

    // The largest font size in the text: no glyph's ink reaches further than that past its line.
    double largest_size() const
    {
        double size = document.defaultFont().pixelSize();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                size = std::max(size, double(it.fragment().charFormat().font().pixelSize()));
        return size;
    }

    // What the text may paint: its box, and around it the ink of a text that
    // fits the box. An accent over a capital rises above the line's ascent
    // and so past the box's top gutter; a text that fits its box keeps it
    // whole, and only a text too big for its box is cut at the box's edges.
    // Measured when first asked for: a build sets a text several times.
    const QRectF& paint_area() const
    {
        if (!paint_area_stale)
            return paint_area_;
        paint_area_stale = false;
        paint_area_ = QRectF(0, 0, width, height);
        const QSizeF laid_out = document.size();
        drop_ = centred && laid_out.height() < height ? std::floor((height - laid_out.height()) / 2) : 0;
        const bool fits = laid_out.height() <= height + sub_pixel &&
                          document.idealWidth() + 2 * document.documentMargin() <= width + sub_pixel;
        if (fits) {
            const double reach = largest_size();
            paint_area_.adjust(-reach, -reach, reach, reach);
        }
        return paint_area_;
    }

    // Every change to what the text draws comes through here (text, format,
    // box, wrapping, centring), so the measured ink is forgotten with it.
    void paint_area_changed()
    {
        item_.geometry_changing();
        paint_area_stale = true;
        ink.reset();
        reach.reset();
        item_.update();
    }

    // How far a vertically centred text is drawn below the box's top.
    double drop() const
    {
        paint_area();
        return drop_;
    }

    // Paragraphs of a display text sit flush, as the app lays its boxes out.
    // The style sheet that says so is parsed for the first markup with a
    // paragraph ("<p" or "<P", a "<pre" too): most texts never have one.
    void flush_paragraphs_in(const std::string& html)
    {
        if (paragraphs_flush || (html.find("<p") == std::string::npos && html.find("<P") == std::string::npos))
            return;
        document.setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 0px; }"));
        paragraphs_flush = true;
    }

    QTextDocument document;
    bool paragraphs_flush = false;
    bool centred = false;
    mutable double drop_ = 0;
    mutable QRectF paint_area_;
    mutable bool paint_area_stale = true;
    // The ink in the box's own coordinates, once drawn to find it, and the
    // box sure to hold it, from the glyphs: the focus ring asks for its
    // neighbours' reach each time it is placed.
    mutable std::optional<rect> ink;
    mutable std::optional<rect> reach;
    std::string html;
    bool holds_plain = true;  // the text was set as plain text (or is the first, empty one)
    bool set_afresh = false;  // the text is as set from set_source, with only faceless formats applied since
    bool set_as_html = false;
    std::string set_source;
    text_format set_defaults;
    text_format defaults;
    text_format present;  // what was applied to the present text
    bool selectable = false;
    bool multiline = false;
    bool border = false;
    std::uint32_t border_colour = 0x000000;
    bool background = false;
    std::uint32_t background_colour = 0xffffff;
    display_object::handler change;
    text_item item_;
};

// The union of the laid-out glyphs' boxes as the font engine gives them,
// in the document's coordinates (empty when nothing inks).
QRectF glyph_boxes(const QTextDocument& document)
{
    QRectF all;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QPointF at = layout->position();
        // Line by line: a block's layout asked as a whole knows no text of its own.
        for (int l = 0; l < layout->lineCount(); ++l)
            for (const QGlyphRun& run : layout->lineAt(l).glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                    const QRectF glyph = font.boundingRect(glyphs[i]);
                    if (!glyph.isEmpty())  // a space has none
                        all |= glyph.translated(positions[i] + at);
                }
            }
    }
    return all;
}

// Whether every mark the text makes is a glyph: no list bullet, table
// frame, image, rule or line drawn under, over or through its letters, and
// no letter raised or lowered off its line.
bool glyphs_only(const QTextDocument& document)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList() || block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat() || f.fontUnderline() || f.fontOverline() || f.fontStrikeOut() ||
                f.verticalAlignment() != QTextCharFormat::AlignNormal)
                return false;
        }
    }
    return true;
}

// Whether all a document draws is its glyphs, with no background either,
// and their ink far enough inside the area that no pixel it touches, turned
// any way, reaches the pixels the edge of a clip to the area shades: then
// that clip cuts nothing.
bool ink_inside(const QTextDocument& document, const QRectF& area)
{
    constexpr double room = 2;
    if (!glyphs_only(document) || document.rootFrame()->frameFormat().hasProperty(QTextFormat::BackgroundBrush) ||
        document.rootFrame()->frameFormat().border() > 0)
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush))
                return false;
    }
    return area.adjusted(room, room, -room, -room).contains(glyph_boxes(document));
}

text_item::text_item(text_impl& t) : object_item(t), text_(t) {}

QRectF text_item::boundingRect() const { return text_.paint_area(); }

// Taps hit the box, not the ink beyond it.
QPainterPath text_item::shape() const
{
    QPainterPath box;
    box.addRect(0, 0, text_.width, text_.height);
    return box;
}

std::optional<QRectF> text_item::box_shape() const { return QRectF(0, 0, text_.width, text_.height); }

void text_item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(0, 0, text_.width, text_.height);
    if (text_.background)
        painter->fillRect(box, qt_colour(text_.background_colour));
    painter->save();
    const double drop = text_.drop();
    painter->translate(0, drop);
    // drawContents clips to the paint area itself; a clip of our own on top
    // would be the same rectangle, and a rotated one costs a mask each time.
    const QRectF area = text_.paint_area().translated(0, -drop);
    if (painter->worldTransform().type() == QTransform::TxRotate && ink_inside(text_.document, area)) {
        // A turned label whose ink the clip would not cut draws without it.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        text_.document.documentLayout()->draw(painter, context);
    } else {
        text_.document.drawContents(painter, area);
    }
    painter->restore();
    if (text_.border) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(qt_colour(text_.border_colour), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
    }
}

text_impl& self(const text_field& t) { return static_cast<text_impl&>(t.impl()); }

}  // namespace

text_field::text_field() : display_object(std::make_unique<text_impl>()) {}

void text_field::set_html(const std::string& html)
{
    text_impl& t = self(*this);
    if (t.holds(true, html))
        return;
    const std::string before = t.plain_text();
    t.html = html;
    t.present = {};
    t.layout_defaults();
    t.flush_paragraphs_in(html);
    t.document.setHtml(QString::fromStdString(html));
    t.holds_plain = false;
    t.fill_defaults();
    t.fit_face();
    t.paint_area_changed();
    t.remember(true, html);
    announce_text_change(*this, before, t.plain_text());
}

void text_field::set_text(const std::string& text)
{
    put_plain(text, nullptr);
}

void text_field::set_text(const std::string& text, const text_format& look)
{
    const text_format shown = complete(self(*this).defaults);
    const bool same = (!look.face || look.face == shown.face) && (!look.size || look.size == shown.size) &&
                      (!look.colour || look.colour == shown.colour) && (!look.align || look.align == shown.align) &&
                      (!look.bold || look.bold == shown.bold);
    put_plain(text, same ? nullptr : &look);
}

// A plain text, with a look applied to it when one is given: what set_text
// and set_format do one after the other, in one edit.
void text_field::put_plain(const std::string& text, const text_format* look)
{
    text_impl& t = self(*this);
    if (t.holds(false, text, look ? *look : text_format{}))
        return;
    const std::string before = t.plain_text();
    t.html = QString::fromStdString(text).toHtmlEscaped().toStdString();
    t.present = {};
    t.layout_defaults();
    {
        const text_impl::one_layout batch(t.document);
        t.replace_with_plain(QString::fromStdString(text));
        t.fill_defaults();
        // The faces a text draws in follow its letters and its face only: a
        // look that names no face leaves them, and they are fitted once.
        if (!look || look->face)
            t.fit_face();
        if (look) {
            t.present = *look;
            t.apply(*look);
            t.fit_face();
        }
    }
    t.paint_area_changed();
    t.remember(false, text);
    if (look)
        t.set_afresh = !look->face;
    announce_text_change(*this, before, t.plain_text());
}

std::string text_field::text() const { return self(*this).plain_text(); }
std::string text_field::html() const { return self(*this).html; }

void text_field::set_default_format(const text_format& format)
{
    self(*this).defaults = format;
}

const text_format& text_field::default_format() const { return self(*this).defaults; }

void text_field::set_format(const text_format& format)
{
    text_impl& t = self(*this);
    t.present = t.present.merged(format);
    if (format.face)
        t.set_afresh = false;
    {
        const text_impl::one_layout batch(t.document);
        t.apply(format);
        t.fit_face();
    }
    t.paint_area_changed();
}

text_format text_field::format() const
{
    const text_impl& t = self(*this);
    return complete(t.defaults.merged(t.present));
}

void text_field::set_selectable(bool selectable) { self(*this).selectable = selectable; }
bool text_field::selectable() const { return self(*this).selectable; }
void text_field::set_editing(bool editing) { self(*this).editing = editing; }
bool text_field::editing() const { return self(*this).editing; }

void text_field::set_multiline(bool multiline)
{
    text_impl& t = self(*this);
    t.multiline = multiline;
    t.layout_width();
    t.paint_area_changed();
}

bool text_field::multiline() const { return self(*this).multiline; }

double text_field::natural_width() const
{
    const std::unique_ptr<QTextDocument> copy(self(*this).document.clone());
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    auto lines_at = [&copy](double width) {
        copy->setTextWidth(width);
        copy->size();
        int lines = 0;
        for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
            lines += block.layout() ? block.layout()->lineCount() : 0;
        return lines;
    };
    // The narrowest width that breaks no line: found by halving, as Qt's own
    // line breaking decides it (a blank at a line's end hangs past the box).
    const int lines = lines_at(1e6);
    double fits = 2 * copy->documentMargin() + copy->idealWidth() + 1;
    double breaks = 0;
    while (fits - breaks > 1.0 / 64) {
        const double mid = (fits + breaks) / 2;
        (lines_at(mid) > lines ? breaks : fits) = mid;
    }
    return fits;
}

int text_field::line_count() const
{
    const QTextDocument& document = self(*this).document;
    document.size();  // lays the text out at the box width
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
}

double text_field::text_height() const
{
    const QTextDocument& document = self(*this).document;
    return self(*this).drop() + document.size().height() - document.documentMargin();
}

void text_field::set_vertically_centred(bool centred)
{
    self(*this).centred = centred;
    self(*this).paint_area_changed();
}

bool text_field::vertically_centred() const { return self(*this).centred; }

namespace {

// The box of every pixel the text inks, drawn to find it (drawing lays the text out).
rect measure_ink(text_impl& t)
{
    const QRectF area = t.paint_area();
    const int reach = static_cast<int>(std::ceil(t.largest_size()));
    // The whole laid-out text, with room round it for what leaves the box.
    const QSizeF laid_out = t.document.size();
    const int w = static_cast<int>(std::ceil(std::max(area.width(), laid_out.width()))) + 2 * reach;
    const int h = static_cast<int>(std::ceil(std::max(area.height(), laid_out.height()))) + 2 * reach;
    if (w <= 0 || h <= 0)
        return {};
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.translate(reach, reach + t.drop());
        t.document.drawContents(&painter);
    }
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return {static_cast<double>(left - reach), static_cast<double>(top - reach), static_cast<double>(right - left + 1),
            static_cast<double>(bottom - top + 1)};
}

// The union of the laid-out glyphs' boxes, as the font engine gives them,
// widened by a pixel all round: the box of a glyph is its outline's, while
// antialiasing and placing it on the pixel grid may shade the pixel past it.
rect reach_of_glyphs(text_impl& t)
{
    t.document.size();  // lays the text out at the box width
    const QRectF all = glyph_boxes(t.document).translated(0, t.drop());
    if (all.isEmpty())
        return {};
    // Drawing clips to the paint area: nothing inks beyond it.
    const QRectF area = t.paint_area();
    const QRect whole = QRectF(all.adjusted(-1, -1, 1, 1)).toAlignedRect().intersected(area.toAlignedRect());
    if (whole.isEmpty())
        return {};
    return {static_cast<double>(whole.x()), static_cast<double>(whole.y()), static_cast<double>(whole.width()),
            static_cast<double>(whole.height())};
}

}  // namespace

rect text_field::ink_bounds() const
{
    text_impl& t = self(*this);
    if (!t.ink)
        t.ink = measure_ink(t);
    return *t.ink;
}

rect text_field::ink_reach() const
{
    text_impl& t = self(*this);
    if (!t.reach)
        t.reach = glyphs_only(t.document) ? reach_of_glyphs(t) : ink_bounds();  // else drawn, to be sure
    return *t.reach;
}

void text_field::set_border(bool on, std::uint32_t colour)
{
    self(*this).border = on;
    self(*this).border_colour = colour;
    self(*this).item_.update();
}

void text_field::set_background(bool on, std::uint32_t colour)
{
    self(*this).background = on;
    self(*this).background_colour = colour;
    self(*this).item_.update();
}

void text_field::on_change(handler h) { self(*this).change = std::move(h); }
bool text_field::has_change() const { return static_cast<bool>(self(*this).change); }

void text_field::dispatch_change()
{
    const handler h = self(*this).change;  // a copy: the handler may replace itself
    if (h)
        h(*this);
}

}  // namespace platform
