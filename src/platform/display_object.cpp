/*
 * Joins the app's tree of display objects to a matching tree of Qt graphics items. Presses and
 * releases arrive at the item, update the object at once, and post the app's handlers to the
 * stage's queue, from where they bubble from the object up through its parents. Adding and
 * removing children keeps three things in step: the parent links, the Qt item tree and which items
 * accept the mouse. Since handlers may destroy objects, deferred work holds a weak pointer to
 * `alive` and checks it before touching anything.
 */
#include "platform/display_object.h"

#include <QGraphicsScene>
#include <QPainterPath>

#include <algorithm>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/stage_impl.h"

namespace platform {

const char* kind_name(object_kind kind)
{
    switch (kind) {
    case object_kind::shape: return "shape";
    case object_kind::text: return "text";
    case object_kind::button: return "button";
    case object_kind::web_view: return "web_view";
    case object_kind::list: return "list";
    }
    // Reached only by a value outside the enumeration.
    return "shape";
}

// ---- the item ----

object_item::object_item(object_impl& o) : object(o) {}

namespace {

// The path is one axis-aligned rectangle, drawn as QPainterPath::addRect draws it.
bool plain_rectangle(const QPainterPath& path)
{
    // A move to the first corner and four lines, the last one back to the start.
    if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo())
        return false;
    for (int i = 1; i < 5; ++i)
        if (!path.elementAt(i).isLineTo())
            return false;
    const auto e = [&path](int i) { return path.elementAt(i); };
    // Corners run along the top, down the right side, back along the bottom and up; any slanted
    // edge fails one of these equalities.
    return e(1).y == e(0).y && e(2).x == e(1).x && e(3).x == e(0).x && e(3).y == e(2).y && e(4).x == e(0).x &&
           e(4).y == e(0).y;
}

}  // namespace

bool object_item::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    // The shortcut holds only for a box-shaped, unclipped item tested by intersection against a
    // plain rectangle; everything else takes Qt's general path test.
    if (!box_shape() || mode != Qt::IntersectsItemShape || isClipped() || !plain_rectangle(path))
        return QGraphicsItem::collidesWithPath(path, mode);
    return meets(path.controlPointRect());
}

bool object_item::meets(const QRectF& with) const
{
    const std::optional<QRectF> box = box_shape();
    if (!box || isClipped()) {
        QPainterPath path;
        path.addRect(with);
        return QGraphicsItem::collidesWithPath(path, Qt::IntersectsItemShape);
    }
    // Qt's own steps: the bounding boxes must meet, an empty shape meets
    // nothing, and two rectangles meet where their edges touch too.
    if (!widened(boundingRect()).intersects(widened(with)) || box->isNull())
        return false;
    // A box of negative width or height would have its edges swapped and fail the comparisons
    // below.
    const QRectF mine = box->normalized();
    // Inclusive: a box ending at x = 10 meets one starting at x = 10, since 10 <= 10.
    return std::max(with.left(), mine.left()) <= std::min(with.right(), mine.right()) &&
           std::max(with.top(), mine.top()) <= std::min(with.bottom(), mine.bottom());
}

void object_item::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // An ignored press goes on to the item beneath.
        event->ignore();
        return;
    }
    event->accept();
    object.pressed();
    object_impl* o = &object;
    // The queue may run this after the object is gone, so the raw pointer is used only once
    // `alive` is seen to hold.
    object.post([o, alive = std::weak_ptr<int>(object.alive)] {
        if (!alive.expired())
            o->bubble(&object_impl::touch_begin);
    });
}

void object_item::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Settled now, at the release position; by the time the queued work runs the object may have
    // moved or changed shape.
    const bool inside = shape().contains(event->pos());
    object.released();
    object_impl* o = &object;
    object.post([o, inside, alive = std::weak_ptr<int>(object.alive)] {
        if (alive.expired())
            return;
        o->bubble(&object_impl::touch_end);
        // Asked again after each step, because the handlers just run may have destroyed the
        // object.
        if (inside && !alive.expired())
            o->clicked();
        if (inside && !alive.expired())
            o->bubble(&object_impl::click);
    });
}

// ---- the object's Qt side ----

object_impl::object_impl(object_kind k) : kind(k) {}

object_impl::~object_impl()
{
    forget_accessible(accessible_id);
    for (unsigned& id : item_accessible_ids)
        forget_accessible(id);
}

void object_impl::bubble(display_object::handler object_impl::*which)
{
    // Collect the chain first: a handler may tear down the objects above it.
    struct step {
        std::weak_ptr<int> alive;
        display_object* target;
    };
    std::vector<step> chain;
    for (object_impl* o = this; o; o = o->parent ? &o->parent->impl() : nullptr)
        chain.push_back({o->alive, o->owner});
    for (const step& s : chain) {
        // One destroyed object ends the bubbling, even if parents further up still live.
        if (s.alive.expired())
            return;
        display_object::handler h = s.target->impl().*which;  // a copy: it may be replaced meanwhile
        if (h)
            h(*s.target);
    }
}

stage::impl* object_impl::shown_on() const
{
    // Only the topmost object's `on` counts; a child is on a stage through its root.
    const object_impl* o = this;
    while (o->parent)
        o = &o->parent->impl();
    return o->on;
}

void object_impl::post(std::function<void()> work)
{
    // Off stage there is no queue, so the work runs before this returns.
    if (stage::impl* s = shown_on())
        s->pending.push_back(std::move(work));
    else
        work();
}

void object_impl::update_hit_testing()
{
    // A disabled object, and everything inside it, lets presses fall through to what lies beneath.
    bool takes = enabled;
    // Stops at the first disabled ancestor; one is enough to refuse presses.
    for (const display_object* p = parent; p && takes; p = p->parent())
        takes = p->enabled();
    // It takes hover too (the stage's own, see stage_hover.cpp) exactly when it takes presses.
    item().setAcceptedMouseButtons(takes ? Qt::LeftButton : Qt::NoButton);
    // Children depend on this object's flag too, so the whole subtree is worked out again.
    for (display_object* child : children)
        child->impl().update_hit_testing();
}

// ---- display_object ----

display_object::display_object(std::unique_ptr<object_impl> impl) : impl_(std::move(impl))
{
    impl_->owner = this;
}

display_object::~display_object()
{
    object_impl& o = *impl_;
    if (o.parent)
        o.parent->remove_child(*this);
    if (o.on)
        o.on->erase(*this);
    // Children outlive us as loose objects; the item must not take theirs along.
    for (display_object* child : o.children) {
        // A QGraphicsItem deletes its child items when destroyed, and this object's item may go
        // with `impl_` after this body, so the children's items are detached first.
        child->impl().parent = nullptr;
        QGraphicsItem& ci = child->impl().item();
        if (ci.scene())
            ci.scene()->removeItem(&ci);
        ci.setParentItem(nullptr);
    }
    o.children.clear();
}

object_kind display_object::kind() const { return impl_->kind; }

void display_object::set_name(const std::string& name) { impl_->name = name; }
const std::string& display_object::name() const { return impl_->name; }
void display_object::set_field(const std::string& field) { impl_->field = field; }
const std::string& display_object::field() const { return impl_->field; }

void display_object::move(double x, double y) { impl_->item().setPos(x, y); }
double display_object::x() const { return impl_->item().pos().x(); }
double display_object::y() const { return impl_->item().pos().y(); }

void display_object::set_size(double width, double height)
{
    // Comes before the new size is stored: Qt needs notice of a geometry change while the old
    // bounds still hold.
    impl_->item().geometry_changing();
    // A negative size becomes 0.
    impl_->width = std::max(0.0, width);
    impl_->height = std::max(0.0, height);
    impl_->size_changed();
    impl_->item().update();
}

double display_object::width() const { return impl_->box().width(); }
double display_object::height() const { return impl_->box().height(); }

void display_object::set_rotation(double degrees) { impl_->item().setRotation(degrees); }
double display_object::rotation() const { return impl_->item().rotation(); }

void display_object::set_visible(bool visible)
{
    // Compared before the flag is overwritten, so setting the same value again announces nothing.
    const bool changed = visible != impl_->visible;
    impl_->visible = visible;
    impl_->item().setVisible(visible);
    if (changed)
        announce_shown(*this, visible);
}

bool display_object::visible() const { return impl_->visible; }

void display_object::set_hand_cursor(bool hand)
{
    if (hand)
        impl_->item().setCursor(Qt::PointingHandCursor);
    else
        impl_->item().unsetCursor();
}

void display_object::set_enabled(bool enabled)
{
    const bool changed = enabled != impl_->enabled;
    impl_->enabled = enabled;
    impl_->update_hit_testing();
    impl_->enabling_changed();
    impl_->item().update();
    if (changed)
        announce_enabling(*this);
}

bool display_object::enabled() const { return impl_->enabled; }

void display_object::add_child(display_object& child)
{
    if (&child == this)
        return;
    // Climbs from this object to the root: if A holds B, adding A to B finds A on the way up and
    // is refused.
    for (const display_object* p = this; p; p = p->parent())
        if (p == &child)
            return;  // would make a loop
    object_impl& c = child.impl();
    // Also when the old parent is this object: adding a child again moves it to the top of its
    // siblings.
    if (c.parent)
        c.parent->remove_child(child);
    if (c.on)
        c.on->erase(child);
    c.parent = this;
    impl_->children.push_back(&child);
    c.item().setParentItem(&impl_->item());
    // The counter goes up with each adding, so a later child draws above the earlier ones even
    // after removals.
    c.item().setZValue(impl_->next_child_z++);
    // Needs the parent link set above, as it reads the ancestors' flags.
    c.update_hit_testing();
    if (stage::impl* s = impl_->shown_on())
        announce_arrival(*s, child);
}

void display_object::remove_child(display_object& child)
{
    auto& kids = impl_->children;
    const auto at = std::find(kids.begin(), kids.end(), &child);
    if (at == kids.end())
        return;
    announce_departure(child);  // while it still answers
    if (stage::impl* s = impl_->shown_on())
        s->forget_hover(child);
    kids.erase(at);
    object_impl& c = child.impl();
    c.parent = nullptr;
    // Clearing the Qt parent alone would leave the item in the scene as a top-level one, still
    // drawn.
    if (c.item().scene())
        c.item().scene()->removeItem(&c.item());
    c.item().setParentItem(nullptr);
    // With no parent left, only the child's own flag decides, so one freed from a disabled parent
    // may take presses again.
    c.update_hit_testing();
    c.left_stage();
}

display_object* display_object::parent() const { return impl_->parent; }

bool display_object::on_stage() const { return impl_->shown_on() != nullptr; }

rect display_object::stage_bounds() const
{
    // The upright rectangle around the turned box: 100 by 20 rotated by 90 degrees gives 20 by
    // 100.
    const QRectF r = impl_->item().mapRectToScene(impl_->box());
    return {r.x(), r.y(), r.width(), r.height()};
}

void display_object::on_click(handler h) { impl_->click = std::move(h); }
void display_object::on_touch_begin(handler h) { impl_->touch_begin = std::move(h); }
void display_object::on_touch_end(handler h) { impl_->touch_end = std::move(h); }

// Runs the handlers right away, without the stage's queue.
void display_object::click() { impl_->bubble(&object_impl::click); }

object_info display_object::info() const
{
    object_info i;
    i.field = impl_->field;
    i.name = impl_->name;
    i.kind = impl_->kind;
    const QRectF box = impl_->box();
    // Only the corner is mapped, so width and height below stay unrotated, unlike in
    // stage_bounds().
    const QPointF origin = impl_->item().mapToScene(box.topLeft());
    i.x = origin.x();
    i.y = origin.y();
    i.width = box.width();
    i.height = box.height();
    i.rotation = impl_->item().rotation();
    i.visible = impl_->visible;
    for (const display_object* p = parent(); p && i.visible; p = p->parent())
        i.visible = p->visible();
    // The object's own flag, whereas `visible` above takes in the parents.
    i.enabled = impl_->enabled;
    i.text = impl_->plain_text();
    i.label = impl_->label_text();
    i.accessible = accessible();
    return i;
}

}  // namespace platform
