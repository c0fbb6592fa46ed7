#include "platform/web_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/qt/accessible_impl.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/web_view_impl.h"

namespace platform {

closed_browser::closed_browser()
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    // Drawn like every other text of the app: unhinted, so no dot of an "i" merges into its stem.
    QFont drawn = font();
    drawn.setHintingPreference(QFont::PreferNoHinting);
    setFont(drawn);
    document()->setDefaultFont(drawn);
}

namespace {

// Each line the document sets in Helvetica draws in the one face that has
// all its characters, as the app's text fields do: a Greek or Japanese
// result line keeps one baseline.
void fit_faces(QTextDocument& document)
{
    const QString helvetica = QString::fromStdString(family_for_face("Helvetica"));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QStringList families = helvetica_families_for(block.text());
        if (families == QStringList{helvetica})
            continue;
        set_families_on(document, block, block.next(), families, [&helvetica](const QStringList& named) {
            return !named.isEmpty() && (named.front() == QLatin1String("Helvetica") || named.front() == helvetica);
        });
    }
}

// How far below the document's top its last line with something to read
// ends: the blank lines after it are no reason to scroll.
double last_text_bottom(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    double bottom = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        const QString text = block.text();
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const QString part = text.mid(line.textStart(), line.textLength());
            const bool blank = std::all_of(part.begin(), part.end(), [](QChar c) {
                return c.isSpace() || c == QChar::LineSeparator || c == QChar::ObjectReplacementCharacter;
            });
            if (!blank)
                bottom = std::max(bottom, top + line.y() + line.height());
        }
    }
    return bottom;
}

}  // namespace

void web_view::impl::fit_scroll_bars()
{
    // Off a stage nothing shows the browser, and putting it on decides for
    // the document it then holds: a load behind the screen lays out nothing.
    if (!on)
        return;
    closed_browser& b = *browser;
    // Laid out on a copy at the view's width: the browser lays its own out
    // only once it is shown.
    const std::unique_ptr<QTextDocument> document(b.document()->clone());
    document->setTextWidth(b.width());
    const bool too_wide = document->idealWidth() > b.width();
    const double room = b.height() - (too_wide ? b.horizontalScrollBar()->sizeHint().height() : 0);
    const bool fits = last_text_bottom(*document) <= room;
    b.setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (fits)
        b.verticalScrollBar()->setValue(0);
}

namespace {

// The drawing at its size in pixels times the pixel ratio, on white.
QImage rendered(const web_image& image, qreal ratio)
{
    const QSize size(std::max(1, static_cast<int>(image.width * ratio + 0.5)),
                     std::max(1, static_cast<int>(image.height * ratio + 0.5)));
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QSvgRenderer svg(QByteArray::fromStdString(image.svg));
    if (svg.isValid()) {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    out.setDevicePixelRatio(ratio);
    return out;
}

}  // namespace

QVariant closed_browser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return {};
    const auto found = images.find(name.toString());
    return found == images.end() ? QVariant() : QVariant(found->second);
}

closed_browser& web_view::impl::made()
{
    if (!browser) {
        browser = std::make_unique<closed_browser>();
        browser->hide();
        if (text_size > 0) {
            QFont sized = browser->document()->defaultFont();
            sized.setPixelSize(std::max(1, static_cast<int>(std::lround(text_size))));
            browser->document()->setDefaultFont(sized);
        }
        QObject::connect(browser.get(), &QTextBrowser::anchorClicked, [this](const QUrl& href) {
            // The handler may load a new document into this very view: after the click.
            if (link_handler) {
                const std::function<void(const std::string&)> handler = link_handler;
                const std::string target = href.toString().toStdString();
                QMetaObject::invokeMethod(
                    browser.get(), [handler, target] { handler(target); },
                    Qt::QueuedConnection);
            }
        });
    }
    return *browser;
}

web_view::web_view() : impl_(std::make_unique<impl>()) {}

web_view::~web_view()
{
    take_off();
    forget_accessible(impl_->accessible_id);
}

namespace {

// A document's own style sheet, the first thing in its head, is parsed again
// with every load, while documents loaded one after another carry the same
// one: it goes to the browser's default style sheet, set only when it
// changes, and the document is read without it. Any other document is read
// as it stands.
void read_into(closed_browser& b, const std::string& html)
{
    static constexpr std::string_view open = "<head><style type=\"text/css\">";
    static constexpr std::string_view close = "</style></head>";
    const std::size_t head = html.find(open);
    const std::size_t end = head == std::string::npos ? head : html.find(close, head + open.size());
    const bool split = end != std::string::npos && html.compare(0, head, "<!DOCTYPE HTML>") == 0 &&
                       html.find("<style", head + open.size()) > end;
    const QString sheet =
        split ? QString::fromStdString(html.substr(head + open.size(), end - head - open.size())) : QString();
    if (b.document()->defaultStyleSheet() != sheet)
        b.document()->setDefaultStyleSheet(sheet);
    b.setHtml(QString::fromStdString(split ? html.substr(0, head) + "<head></head>" + html.substr(end + close.size())
                                           : html));
}

}  // namespace

void web_view::load_html(const std::string& html) { load_html(html, {}); }

void web_view::load_html(const std::string& html, const std::vector<web_image>& images)
{
    closed_browser& b = impl_->made();
    b.images.clear();
    const qreal ratio = b.devicePixelRatioF();
    for (const web_image& image : images)
        b.images[QString::fromStdString(image.name)] = rendered(image, ratio);
    impl_->html = html;
    impl_->read_again();
}

void web_view::impl::read_again()
{
    unread = true;
    if (on) {
        read();
        fit_scroll_bars();
    }
}

closed_browser& web_view::impl::read()
{
    closed_browser& b = made();
    if (unread) {
        unread = false;
        read_into(b, html);
        fit_faces(*b.document());
    }
    return b;
}

void web_view::on_link(std::function<void(const std::string& href)> handler)
{
    impl_->link_handler = std::move(handler);
}

namespace {

// The box on the stage of the document's text from `from` to `to` (positions
// in the document, within one line), with the document scrolled to show it.
rect box_of(const web_view::impl& view, int from, int to)
{
    closed_browser& b = *view.browser;
    QAbstractTextDocumentLayout* layout = b.document()->documentLayout();
    // A view that is not drawn (a stage never shown) has not laid its
    // document out: at its width, as drawing it would.
    if (!b.isVisible())
        b.document()->setTextWidth(view.viewport.width - b.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &b));
    b.document()->idealWidth();  // lays the whole document out, not only its first screen
    const QTextBlock block = b.document()->findBlock(from);
    const QRectF block_box = layout->blockBoundingRect(block);
    const int start = from - block.position(), end = to - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(start);
    if (!line.isValid())
        return {};
    const QRectF in_document(block_box.x() + line.cursorToX(start), block_box.y() + line.y(),
                             line.cursorToX(end) - line.cursorToX(start), line.height());
    // Scrolled into view, as a finger scrolls to it before the tap.
    QScrollBar* down = b.verticalScrollBar();
    const int visible = b.viewport()->height();
    if (in_document.top() < down->value() || in_document.bottom() > down->value() + visible)
        down->setValue(static_cast<int>(in_document.center().y()) - visible / 2);
    QScrollBar* across = b.horizontalScrollBar();
    const QPointF in_viewport = in_document.topLeft() - QPointF(across->value(), down->value());
    const QPoint at = b.viewport()->mapTo(&b, in_viewport.toPoint()) + b.pos();
    const QRect box(at, in_document.size().toSize());
    return {static_cast<double>(box.x()), static_cast<double>(box.y()), static_cast<double>(box.width()),
            static_cast<double>(box.height())};
}

}  // namespace

rect web_view::link_rect(const std::string& href) const
{
    if (!impl_->on)
        return {};
    closed_browser& b = *impl_->browser;
    const QString wanted = QString::fromStdString(href);
    for (QTextBlock block = b.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor() && fragment.charFormat().anchorHref() == wanted)
                return box_of(*impl_, fragment.position(), fragment.position() + fragment.length());
        }
    }
    return {};
}

rect web_view::text_rect(const std::string& text) const
{
    if (!impl_->on)
        return {};
    const QTextCursor found = impl_->browser->document()->find(QString::fromStdString(text));
    if (found.isNull())
        return {};
    return box_of(*impl_, found.selectionStart(), found.selectionEnd());
}

void web_view::set_text_size(double pixels)
{
    impl_->text_size = pixels;
    if (pixels <= 0 || !impl_->browser)
        return;  // a browser made later takes the size then
    closed_browser& b = *impl_->browser;
    QFont sized = b.document()->defaultFont();
    sized.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    if (sized == b.document()->defaultFont())
        return;
    b.document()->setDefaultFont(sized);
    // The document's sizes were resolved against the old size when it was
    // read; its drawings stay as they were rendered.
    if (!impl_->html.empty() && !impl_->unread)
        impl_->read_again();
}

double web_view::text_size() const { return impl_->text_size; }

const std::string& web_view::html() const { return impl_->html; }

std::string web_view::text() const
{
    return impl_->browser ? impl_->read().toPlainText().toStdString() : std::string();
}

void web_view::put_on(stage& s, const rect& viewport)
{
    if (impl_->on && impl_->on != &s)
        take_off();
    impl_->viewport = viewport;
    // Read as a load behind the screen always was: before the browser joins the stage.
    closed_browser& b = impl_->read();
    if (!impl_->on) {
        b.setParent(s.self().viewport());
        s.self().web_views.push_back(this);
        impl_->on = &s;
        announce_document(*this, true);
    }
    b.setGeometry(static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                  static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    impl_->fit_scroll_bars();
    b.raise();
    b.show();
}

void web_view::take_off()
{
    if (!impl_->on)
        return;
    announce_document(*this, false);  // while it is still listed
    auto& views = impl_->on->self().web_views;
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    impl_->browser->hide();
    impl_->browser->setParent(nullptr);  // keeps the document; a parentless hidden widget shows nowhere
    impl_->on = nullptr;
}

bool web_view::on_screen() const { return impl_->on != nullptr; }
rect web_view::viewport() const { return impl_->viewport; }

void web_view::set_name(const std::string& name) { impl_->name = name; }
const std::string& web_view::name() const { return impl_->name; }
void web_view::set_field(const std::string& field) { impl_->field = field; }
const std::string& web_view::field() const { return impl_->field; }

object_info web_view::info() const
{
    object_info i;
    i.field = impl_->field;
    i.name = impl_->name;
    i.kind = object_kind::web_view;
    i.x = impl_->viewport.x;
    i.y = impl_->viewport.y;
    i.width = impl_->viewport.width;
    i.height = impl_->viewport.height;
    i.visible = impl_->on != nullptr;
    i.text = text();
    i.accessible = accessible();
    return i;
}

}  // namespace platform
