#pragma once
// Internal to the platform: the Qt side of a display object. Each object owns
// one graphics item; the item forwards pointer events to the object, which
// runs the app's handlers along the chain of parents.

#include <QGraphicsItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_object.h"
#include "platform/stage.h"

namespace platform {

struct object_impl;

// As Qt widens a box of no width or height before comparing it in its hit tests.
inline QRectF widened(QRectF r)
{
    if (r.width() == 0)
        r.adjust(-0.00001, 0, 0.00001, 0);
    if (r.height() == 0)
        r.adjust(0, -0.00001, 0, 0.00001);
    return r;
}

// The graphics item of an object: hit testing by its shape, pointer events to
// the object. Hover is the stage's own (stage_hover.cpp): an item that asked
// Qt for it would have Qt look up every item of the scene on each move.
class object_item : public QGraphicsItem {
public:
    explicit object_item(object_impl& object);
    object_impl& object;
    void geometry_changing() { prepareGeometryChange(); }
    // Qt's test of a path against the shape, worked out directly when both are
    // plain rectangles (a press's pixel and a box): Qt would intersect them as
    // paths, for each item under every press.
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;
    // The same test for a rectangle of the item's coordinates, given as Qt's
    // path of it would bound it, without building the path.
    bool meets(const QRectF& rect) const;
    // Every repaint an object asks for is counted, so that what was drawn of
    // it before is known to hold still (this hides QGraphicsItem's update(),
    // which is not virtual, for every call the objects make).
    void update(const QRectF& area = QRectF())
    {
        ++repaints;
        QGraphicsItem::update(area);
    }
    unsigned repaints = 0;

protected:
    // The shape as the rectangle it is; none for a drawing.
    virtual std::optional<QRectF> box_shape() const { return std::nullopt; }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

struct object_impl {
    object_impl(object_kind kind);
    virtual ~object_impl();

    object_kind kind;
    display_object* owner = nullptr;  // set by display_object's constructor
    std::string name, field;
    double width = 0, height = 0;
    bool enabled = true;
    bool visible = true;  // the object's own flag; parents may still hide it
    stage::impl* on = nullptr;  // the stage it was added to directly
    display_object* parent = nullptr;
    std::vector<display_object*> children;
    display_object::handler click, touch_begin, touch_end;
    // Expires with the object, so that a handler that destroys objects stops the chain.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    double next_child_z = 0;
    accessible_role role = accessible_role::automatic;
    std::string accessible_name;
    bool selected = false;
    bool editing = false;  // typing goes into it now
    // The caption that names it on the screen (a value field's title), while it lives.
    const display_object* caption = nullptr;
    std::weak_ptr<int> caption_alive;
    unsigned accessible_id = 0;  // the QAccessible::Id of its interface, once asked for

    virtual object_item& item() = 0;
    // The object's box in its own coordinates (a shape: its drawing).
    virtual QRectF box() const { return {0, 0, width, height}; }
    // That box on the stage, rotation included (what a text paints may reach beyond it).
    QRectF scene_box() { return item().mapRectToScene(box()); }

    // Hooks of the kinds.
    virtual void pressed() {}
    virtual void released() {}
    virtual void clicked() {}  // before the click handlers run
    virtual void hovered(bool) {}  // the pointer came over it (or over a child) or left
    // An open list's rows, which lie above everything on the stage, and below
    // them the item that takes a press anywhere else; nullptr for none.
    virtual QGraphicsItem* open_rows() const { return nullptr; }
    virtual QGraphicsItem* open_catcher() const { return nullptr; }
    // The pointer over the open rows at that point of them, or off them.
    virtual void point_rows(std::optional<QPointF> /*at*/) {}
    virtual void enabling_changed() {}
    virtual void size_changed() {}
    virtual void left_stage() {}  // taken off the stage (or the stage went away)
    virtual std::string plain_text() const { return {}; }
    // A value field: whether the app lets the user pick it to type into.
    virtual bool takes_input() const { return false; }
    // The box of character `offset` of plain_text() (UTF-16 units), in the
    // object's coordinates, and the character at a point of it (-1 for none).
    virtual QRectF character_box(int /*offset*/) const { return {}; }
    virtual int character_at(QPointF /*point*/) const { return -1; }
    virtual std::string label_text() const { return {}; }
    // The label as a reader takes it: "" when its face draws it as a pictogram.
    virtual std::string readable_label() const { return {}; }
    // A key pressed while the object has the keyboard focus, before the stage's
    // own focus keys; true when the object used it (an open list its arrows).
    virtual bool focus_key(int /*qt_key*/) { return false; }
    // The items of a list, for screen readers: how many, each one's label,
    // the selected one, and the scene point of an item's open row, scrolled
    // into view (none while the list is closed).
    virtual int item_count() const { return 0; }
    virtual std::string item_label(int) const { return {}; }
    virtual int selected_item() const { return -1; }
    virtual bool items_open() const { return false; }
    virtual int pointed_item() const { return -1; }  // the open row the arrows or the pointer point at
    virtual bool item_shown(int) const { return false; }  // its row is open and scrolled into view
    virtual std::optional<QPointF> item_point(int) { return std::nullopt; }
    std::vector<unsigned> item_accessible_ids;  // the items' QAccessible::Ids, once asked for

    // Runs the handler chosen by which on this object and each parent up the chain.
    void bubble(display_object::handler object_impl::*which);
    // The stage this object shows on, directly or through its parents; nullptr when off.
    stage::impl* shown_on() const;
    void update_hit_testing();
    // Runs work after the pointer event in delivery (at once when off stage).
    void post(std::function<void()> work);
};

}  // namespace platform
