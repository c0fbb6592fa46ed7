#pragma once
// Internal to the platform: the stage's Qt parts, a graphics view as the
// window's content and the scene as the display list.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage.h"

namespace platform {

class surface_view;
class focus_ring;

// The object and every parent visible.
bool shown(const display_object& object);
// Presses reach the object: it and every parent enabled.
bool takes_taps(const display_object& object);

struct stage::impl {
    stage* owner = nullptr;
    std::unique_ptr<QGraphicsScene> scene;
    surface_view* view = nullptr;  // the window; owned here
    std::vector<display_object*> objects;  // top-level objects, bottom first
    std::vector<web_view*> web_views;  // web views on screen, in order of putting on
    std::function<void()> resize_handler;
    std::function<bool(const key_press&)> key_handler;
    bool touch = false;
    // Keyboard focus: the object while it lives, and its id to find it again after a rebuild.
    display_object* focus = nullptr;
    std::weak_ptr<int> focus_alive;
    std::string focus_id;
    std::uint32_t focus_colour = 0x000000;
    focus_ring* ring = nullptr;  // owned by the scene
    double next_z = 0;
    int width = 0, height = 0;

    // The app's handlers of a pointer event, run once Qt has finished delivering it,
    // so that a handler may destroy the very objects the event went through.
    std::vector<std::function<void()>> pending;
    void run_pending();

    void surface_resized(int w, int h);
    QWidget* viewport() const;
    void press_release(QPointF scene_point);
    // True when the key press was used (Ctrl+R, or the app's handler took it).
    bool key_pressed(const QKeyEvent& event);
    void erase(display_object& object);

    // Hover, followed by the stage itself rather than by Qt, whose own looks
    // up every item of the scene at each move and release. At a viewport
    // point: the top-most object there that takes presses and its parents
    // are hovered, and an open list's rows above them point at their row.
    void pointer_at(QPoint viewport_point);
    void pointer_left();  // off the surface: nothing hovered
    void forget_hover(display_object& object);  // it and its children leave the stage
    std::vector<std::pair<display_object*, std::weak_ptr<int>>> hovered;  // the hovered object last
    display_object* rows_pointed = nullptr;  // the list whose open rows the pointer is over
    std::weak_ptr<int> rows_pointed_alive;
    const QGraphicsItem* rows_pointed_rows = nullptr;  // those rows (a list opened again has new ones)
    bool rows_pointed_still_open() const;
    void hover_chain_of(display_object* target);  // it and its parents hovered, nothing else
    // The open rows of `owner`'s list point at the scene point, no other rows at any; nullptr for none.
    void point_rows_of(display_object* owner, QPointF scene_point);
    // The top-most item at a scene point (Qt's hit test of a press), among the
    // objects and the open lists' items above them; nullptr for none.
    QGraphicsItem* item_at(QPointF scene_point) const;

    // Every object on the stage, bottom first, each parent before its children.
    std::vector<display_object*> all_objects() const;
    // A point at which a press lands on the object and on no web view; none when covered.
    std::optional<QPointF> free_point(const display_object& object) const;
    stage::tap_outcome aimed_tap(const display_object& object);

    void make_focus_ring();  // once, with the scene
    display_object* focused();  // found again by its id when it left the stage
    void focus_on(display_object* object);
    void refresh_focus_ring();
    // The ring to be worked out again once the event in hand is done (or
    // before the surface is drawn, whichever comes first).
    void ring_changed();
    bool ring_stale = false;
    QRectF focus_box(const display_object& target) const;  // what the ring goes round
    // Objects that came on since the last settle: those still here then are
    // announced to a listening screen reader, once the event in hand is done.
    std::vector<std::pair<display_object*, std::weak_ptr<int>>> arrived;
    // The control a screen reader was last told has the focus.
    const display_object* announced_focus = nullptr;
    std::weak_ptr<int> announced_focus_alive;
    void settle();  // after an event: the ring where the focus is now, the screen reader told
    // The top-most list whose rows are open; none when all are closed.
    display_object* open_list() const;
    // Tab, Shift+Tab, Space and Enter that the app's handler left; true when used.
    bool focus_key(const QKeyEvent& event);
};

// Every object of a subtree, the root first, each parent before its children.
void flatten(display_object& object, std::vector<display_object*>& out);

}  // namespace platform
