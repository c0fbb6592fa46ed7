#pragma once
// Internal to the platform: the main window's content, a graphics view that
// shows the scene unscaled from its top-left corner and reports resizes.

#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "platform/qt/stage_impl.h"

namespace platform {

class surface_view : public QGraphicsView {
public:
    explicit surface_view(stage::impl& owner);
    stage::impl& owner() const { return owner_; }

protected:
    // Key presses are taken here, before the view's own Tab focus handling.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;  // the pointer leaving
    void paintEvent(QPaintEvent* event) override;  // the focus ring brought up to date first

private:
    stage::impl& owner_;
};

}  // namespace platform
