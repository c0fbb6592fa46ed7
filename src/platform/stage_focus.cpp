// Keyboard focus on the stage: which control has it, the ring that shows it,
// the reading order Tab follows, and the keys that move and press it.

#include <QAccessible>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/stage.h"

namespace platform {

// Drawn above every object and taking no press, so that it never changes
// what a tap reaches.
class focus_ring : public QGraphicsItem {
public:
    focus_ring()
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setZValue(1e11);   // above what the app adds, below an open list's rows
        setVisible(false);
    }

    void place(const QRectF& around, std::uint32_t colour)
    {
        if (around == around_ && colour == colour_ && isVisible())
            return;
        prepareGeometryChange();
        around_ = around;
        colour_ = colour;
        setVisible(true);
        update();
    }

    QRectF boundingRect() const override { return around_.adjusted(-1, -1, 1, 1); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(qt_colour(colour_), band, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawRect(around_.adjusted(band / 2, band / 2, -band / 2, -band / 2));
    }

    // The ring stands a gap away from the control's box, so that it reads as
    // a ring and not as the frame of a field or the edge of a face of its colour.
    static constexpr double gap = 2;
    static constexpr double band = 2;

private:
    QRectF around_;
    std::uint32_t colour_ = 0;
};

void stage::impl::make_focus_ring()
{
    ring = new focus_ring();
    scene->addItem(ring);   // the scene owns it
}

display_object* stage::impl::focused()
{
    if (focus && !focus_alive.expired() && focus->impl().shown_on() == this)
        return focus;
    focus = nullptr;
    if (focus_id.empty())
        return nullptr;
    // A rebuild made the control anew: the one with the same id takes the focus.
    for (display_object* o : all_objects()) {
        const std::string& id = o->field().empty() ? o->name() : o->field();
        if (id == focus_id && is_control(effective_role(*o))) {
            focus = o;
            focus_alive = o->impl().alive;
            return focus;
        }
    }
    return nullptr;
}

void stage::impl::focus_on(display_object* object)
{
    focus = object;
    focus_alive = object ? std::weak_ptr<int>(object->impl().alive) : std::weak_ptr<int>();
    focus_id = object ? (object->field().empty() ? object->name() : object->field()) : std::string();
    refresh_focus_ring();
    if (object)
        announce_focus(*object);
}

void stage::impl::settle()
{
    refresh_focus_ring();
    announce_settled(*this);
}

void stage::impl::refresh_focus_ring()
{
    if (!ring)
        return;
    const display_object* target = focused();
    if (!target || !shown(*target)) {
        ring->setVisible(false);
        return;
    }
    // Round the control's box, kept inside the surface so that a control at
    // its edge still shows the whole ring.
    const double outset = focus_ring::gap + focus_ring::band;
    QRectF around = target->impl().scene_box().adjusted(-outset, -outset, outset, outset);
    const QRectF surface(0, 0, width, height);
    around = around.intersected(surface.adjusted(0, 0, -1, -1));
    if (around.isEmpty()) {
        ring->setVisible(false);
        return;
    }
    ring->place(around, focus_colour);
}

std::vector<display_object*> stage::focus_chain() const
{
    std::vector<display_object*> controls;
    for (display_object* o : impl_->all_objects())
        if (is_control(effective_role(*o)) && shown(*o) && takes_taps(*o) && impl_->free_point(*o))
            controls.push_back(o);
    return in_reading_order(std::move(controls));
}

bool stage::move_focus(bool forward)
{
    std::vector<display_object*> chain = focus_chain();
    if (chain.empty())
        return false;
    display_object* current = impl_->focused();
    // A focused control that left the chain (hidden, disabled) still marks the place to go on from.
    if (current && std::find(chain.begin(), chain.end(), current) == chain.end())
        chain = in_reading_order([&] { chain.push_back(current); return chain; }());
    const auto at = std::find(chain.begin(), chain.end(), current);
    std::size_t next = forward ? 0 : chain.size() - 1;
    if (at != chain.end()) {
        const std::size_t i = static_cast<std::size_t>(at - chain.begin());
        next = forward ? (i + 1) % chain.size() : (i + chain.size() - 1) % chain.size();
    }
    impl_->focus_on(chain[next]);
    return true;
}

bool stage::impl::focus_key(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (display_object* target = focused()) {
        // An open list takes its arrows; it may close and the screen rebuild meanwhile.
        const std::weak_ptr<int> alive = target->impl().alive;
        if (target->impl().focus_key(event.key()))
            return true;
        if (alive.expired())
            return true;
    }
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        const bool back = event.key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        owner->move_focus(!back);
        return true;   // also with nothing to reach: Qt's own focus stays where it is
    }
    const bool press = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!press || (mods & (Qt::ControlModifier | Qt::ShiftModifier)))
        return false;
    display_object* target = focused();
    if (!target)
        return false;
    aimed_tap(*target);
    return true;
}

void stage::set_focus_colour(std::uint32_t colour)
{
    impl_->focus_colour = colour;
    impl_->refresh_focus_ring();
    if (impl_->ring)
        impl_->ring->update();
}

display_object* stage::focused() const { return impl_->focused(); }

void stage::set_focus(display_object* object)
{
    if (object && object->impl().shown_on() != impl_.get())
        object = nullptr;
    impl_->focus_on(object);
}

}  // namespace platform
