/*
 * Draws a push button and tracks the pointer state that decides its look. The public methods reach
 * one button_impl through self(); its setters store a value and ask the item to repaint, so
 * nothing is drawn until Qt calls paint(). Pointer and enabling events go through set(), which
 * changes hover and pressing together. paint() then asks current() for the look, fills and
 * outlines the box with that look's skin, and puts the label or pictogram on top.
 */
#include "platform/push_button.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

#include "platform/pictogram.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/qt_font.h"

namespace platform {

namespace {

struct button_impl;

class button_item : public object_item {
public:
    explicit button_item(button_impl& b);
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    std::optional<QRectF> box_shape() const override { return boundingRect(); }

private:
    button_impl& button_;
};

struct button_impl : object_impl {
    button_impl() : object_impl(object_kind::button), item_(*this) {}

    object_item& item() override { return item_; }
    std::string label_text() const override { return label; }
    // Empty when the face turns any character of the label into a pictogram: "3" in Webdings is
    // drawn as an arrow, so the digit would mislead a reader. A label the face leaves unchanged is
    // returned as it is.
    std::string readable_label() const override
    {
        const std::string face = *complete(label_format).face;
        return is_pictogram_face(face) && pictogram_text(face, label) != label ? std::string() : label;
    }

    void pressed() override { set(hover, true); }
    void released() override { set(hover, false); }
    // Leaving while held drops the press for good: hovered(false) clears pressing, so a later
    // hovered(true) gives the over look, not down.
    void hovered(bool on) override { set(on, pressing && on); }
    // Both flags are cleared so that a button disabled while held does not come back looking
    // pressed.
    void enabling_changed() override { set(false, false); }
    void left_stage() override { set(false, false); }

    void set(bool over, bool down)
    {
        hover = over;
        pressing = down;
        item_.update();
    }

    // The first match wins: disabled hides every pointer state, and emphasis shows only when the
    // button is neither held nor hovered.
    look current() const
    {
        if (!enabled)
            return look::disabled;
        if (pressing)
            return look::down;
        if (hover)
            return look::over;
        return emphasized ? look::emphasized : look::up;
    }

    std::string label;
    // Indexed by the numeric value of look, so each value must stay below 6.
    std::array<skin, 6> skins{};
    text_format label_format, disabled_format;
    bool emphasized = false;
    bool hover = false;
    bool pressing = false;
    button_item item_;
};

button_item::button_item(button_impl& b) : object_item(b), button_(b) {}

QRectF button_item::boundingRect() const { return {0, 0, button_.width, button_.height}; }

QColor with_alpha(std::uint32_t rgb, double alpha)
{
    QColor c = qt_colour(rgb);
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

void button_item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = boundingRect();
    const skin& face = button_.skins[static_cast<std::size_t>(button_.current())];
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(box, with_alpha(face.fill, face.fill_alpha));
    // Width 0 has to be skipped, since Qt draws a zero-width pen as a one-pixel line.
    if (face.line_width > 0) {
        // The outline lies inside the face, as the app measures its boxes.
        const double inset = face.line_width / 2;
        QPen pen(with_alpha(face.line_colour, face.line_alpha), face.line_width, Qt::SolidLine,
                 Qt::SquareCap, Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A pen is centred on its path: with width 2 the path moves in by 1 and the stroke covers
        // the outer 2 units of the box.
        painter->drawRect(box.adjusted(inset, inset, -inset, -inset));
    }
    if (button_.label.empty())
        return;
    const text_format f = complete(button_.enabled ? button_.label_format : button_.disabled_format);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QString drawn = QString::fromStdString(pictogram_text(*f.face, button_.label));
    const QFont font = qt_font(f, drawn);
    painter->setFont(font);
    painter->setPen(qt_colour(*f.colour));
    const QRectF text_box = box.adjusted(2, 0, -2, 0);
    // Unchanged text means no pictogram was substituted, so normal line layout applies.
    if (drawn.toStdString() == button_.label) {
        painter->drawText(text_box, static_cast<int>(qt_align(*f.align) | Qt::AlignVCenter), drawn);
        return;
    }
    // A pictogram is a picture, not a line of text: its own ink stands in the
    // middle of the face, not the line box of letters it has none of.
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(drawn);
    const double advance = metrics.horizontalAdvance(drawn);
    double x = text_box.left();
    if (*f.align == text_align::centre)
        x = text_box.center().x() - advance / 2;
    else if (*f.align == text_align::right)
        x = text_box.right() - advance;
    // Ink is measured from the baseline, negative upwards. In a box 20 high, ink with top -12 and
    // height 10 has its middle at -7, so the baseline is 17 and the ink spans 5 to 15.
    const double baseline = box.center().y() - (ink.top() + ink.height() / 2);
    painter->drawText(QPointF(x, baseline), drawn);
}

// The unchecked cast holds because the constructor installs a button_impl.
button_impl& self(const push_button& b) { return static_cast<button_impl&>(b.impl()); }

}  // namespace

push_button::push_button() : display_object(std::make_unique<button_impl>()) {}

void push_button::set_label(const std::string& label)
{
    self(*this).label = label;
    self(*this).item_.update();
}

const std::string& push_button::label() const { return self(*this).label; }

void push_button::set_skin(look which, const skin& face)
{
    self(*this).skins[static_cast<std::size_t>(which)] = face;
    self(*this).item_.update();
}

// Overwrites all six looks, so skins for single looks must be set after this call.
void push_button::set_skins(const skin& face)
{
    self(*this).skins.fill(face);
    self(*this).item_.update();
}

const skin& push_button::skin_of(look which) const { return self(*this).skins[static_cast<std::size_t>(which)]; }

void push_button::set_label_format(const text_format& format)
{
    self(*this).label_format = format;
    self(*this).item_.update();
}

void push_button::set_disabled_label_format(const text_format& format)
{
    self(*this).disabled_format = format;
    self(*this).item_.update();
}

void push_button::set_emphasized(bool emphasized)
{
    self(*this).emphasized = emphasized;
    self(*this).item_.update();
}

bool push_button::emphasized() const { return self(*this).emphasized; }

void push_button::roll_out() { self(*this).set(false, false); }

look push_button::current_look() const { return self(*this).current(); }

}  // namespace platform
