// The pointer over the stage: which objects are hovered and an open list's
// pointed row. Qt would work these out itself if the items asked it for
// hover, at the price of looking up every item of the scene, and sorting
// them, at each move and after each release; the stage knows its objects in
// stacking order and stops at the first one that answers.

#include <QPainterPath>
#include <QTransform>

#include <algorithm>

#include "platform/qt/object_impl.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"

namespace platform {

namespace {

// The item's bounding box on the scene, widened as Qt widens it for its look-ups.
QRectF scene_bounds(const QGraphicsItem& item, const QTransform& t, bool moved_only)
{
    const QRectF bounds = widened(item.boundingRect());
    return moved_only ? bounds.translated(t.dx(), t.dy()) : t.mapRect(bounds);
}

// Whether the item is under the pixel as Qt's own hover look-up decides it:
// shown, its bounding box meeting the pixel and its shape meeting it too.
bool under(const QGraphicsItem& item, const QRectF& pixel)
{
    if (!item.isVisible())
        return false;
    const QTransform t = item.sceneTransform();
    const bool moved_only = t.type() <= QTransform::TxTranslate;
    if (!pixel.intersects(scene_bounds(item, t, moved_only)))
        return false;
    const auto* object = dynamic_cast<const object_item*>(&item);
    if (object && moved_only) {
        // The pixel moved into the item as Qt moves its path, corner by corner.
        const QPointF from(pixel.left() - t.dx(), pixel.top() - t.dy());
        const QPointF to(pixel.right() - t.dx(), pixel.bottom() - t.dy());
        return object->meets(QRectF(from.x(), from.y(), to.x() - from.x(), to.y() - from.y()));
    }
    QPainterPath path;
    path.addRect(pixel);
    if (moved_only)
        path.translate(-t.dx(), -t.dy());
    else
        path = t.inverted().map(path);
    return item.collidesWithPath(path, Qt::IntersectsItemShape);
}

// Whether a press at the scene point finds the item, as Qt's look-up of a point decides it.
bool at_point(const QGraphicsItem& item, QPointF scene_point)
{
    if (!item.isVisible())
        return false;
    const QTransform t = item.sceneTransform();
    const bool moved_only = t.type() <= QTransform::TxTranslate;
    if (!QRectF(scene_point, QSizeF(1, 1)).intersects(scene_bounds(item, t, moved_only)))
        return false;
    return item.contains(moved_only ? scene_point - QPointF(t.dx(), t.dy()) : t.inverted().map(scene_point));
}

bool takes_presses(const QGraphicsItem& item) { return item.acceptedMouseButtons() & Qt::LeftButton; }

// The first object, top-most first (an object's children, the last first,
// before it), for which `found` is true. Nothing is copied on the way.
template <typename Found>
display_object* top_down(display_object& object, const Found& found)
{
    const std::vector<display_object*>& children = object.impl().children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (display_object* o = top_down(**it, found))
            return o;
    return found(object) ? &object : nullptr;
}

template <typename Found>
display_object* top_down(const std::vector<display_object*>& objects, const Found& found)
{
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (display_object* o = top_down(**it, found))
            return o;
    return nullptr;
}

}  // namespace

void stage::impl::pointer_at(QPoint viewport_point)
{
    // The pixel under the pointer, on the scene.
    const QRectF in_view(QPointF(viewport_point), QSizeF(1, 1));
    const QRectF pixel = view->isTransformed() ? view->viewportTransform().inverted().mapRect(in_view) : in_view;
    const QPointF scene_point = view->mapToScene(viewport_point);

    // An open list's rows lie above every object: over them, no object is
    // hovered. Rows show whether or not their list does.
    display_object* const rows_owner = top_down(objects, [&pixel](display_object& o) {
        const QGraphicsItem* rows = o.impl().open_rows();
        return rows && under(*rows, pixel);
    });
    point_rows_of(rows_owner, scene_point);

    // Top down, the first object there that takes presses (none under open rows).
    display_object* const target = rows_owner ? nullptr : top_down(objects, [&pixel](display_object& o) {
        const QGraphicsItem& item = o.impl().item();
        return takes_presses(item) && under(item, pixel);
    });

    hover_chain_of(target);
}

void stage::impl::hover_chain_of(display_object* target)
{
    std::vector<std::pair<display_object*, std::weak_ptr<int>>> now;
    for (display_object* o = target; o; o = o->parent())
        now.emplace_back(o, o->impl().alive);
    std::reverse(now.begin(), now.end());
    const auto in = [](const auto& list, const display_object* o) {
        return std::any_of(list.begin(), list.end(), [o](const auto& entry) { return entry.first == o; });
    };
    const std::vector<std::pair<display_object*, std::weak_ptr<int>>> before = std::exchange(hovered, now);
    for (auto it = before.rbegin(); it != before.rend(); ++it)
        if (!it->second.expired() && !in(now, it->first) && takes_presses(it->first->impl().item()))
            it->first->impl().hovered(false);
    for (const auto& [o, alive] : now)
        if (!alive.expired() && !in(before, o))
            o->impl().hovered(true);
}

void stage::impl::point_rows_of(display_object* owner, QPointF scene_point)
{
    const QGraphicsItem* rows = owner ? owner->impl().open_rows() : nullptr;
    if (rows_pointed_still_open() && rows_pointed_rows != rows)
        rows_pointed->impl().point_rows(std::nullopt);
    rows_pointed = owner;
    rows_pointed_alive = owner ? std::weak_ptr<int>(owner->impl().alive) : std::weak_ptr<int>();
    rows_pointed_rows = rows;
    if (owner)
        owner->impl().point_rows(rows->mapFromScene(scene_point));
}

bool stage::impl::rows_pointed_still_open() const
{
    return !rows_pointed_alive.expired() && rows_pointed_rows && rows_pointed->impl().open_rows() == rows_pointed_rows;
}

void stage::impl::pointer_left()
{
    hover_chain_of(nullptr);
    point_rows_of(nullptr, {});
}

void stage::impl::forget_hover(display_object& object)
{
    std::vector<display_object*> leaving;
    flatten(object, leaving);
    std::erase_if(hovered, [&leaving](const auto& entry) {
        return std::find(leaving.begin(), leaving.end(), entry.first) != leaving.end();
    });
}

QGraphicsItem* stage::impl::item_at(QPointF scene_point) const
{
    QGraphicsItem* open_item = nullptr;
    top_down(objects, [&](display_object& o) {
        for (QGraphicsItem* open : {o.impl().open_rows(), o.impl().open_catcher()})
            if (open && takes_presses(*open) && at_point(*open, scene_point)) {
                open_item = open;
                return true;
            }
        return false;
    });
    if (open_item)
        return open_item;
    display_object* const top = top_down(objects, [&scene_point](display_object& o) {
        const QGraphicsItem& item = o.impl().item();
        return takes_presses(item) && at_point(item, scene_point);
    });
    return top ? &top->impl().item() : nullptr;
}

}  // namespace platform
