#pragma once
// Internal to the platform: the stage's Qt parts, a graphics view as the
// window's content and the scene as the display list.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

#include <functional>
#include <memory>
#include <vector>

#include "platform/stage.h"

namespace platform {

class surface_view;

struct stage::impl {
    stage* owner = nullptr;
    std::unique_ptr<QGraphicsScene> scene;
    surface_view* view = nullptr;            // the window; owned here
    std::vector<display_object*> objects;    // top-level objects, bottom first
    std::vector<web_view*> web_views;        // web views on screen, in order of putting on
    std::function<void()> resize_handler;
    std::function<bool(const key_press&)> key_handler;
    bool touch = false;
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
};

}  // namespace platform
