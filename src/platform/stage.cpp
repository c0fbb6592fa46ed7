/*
 * Puts the display list on a QGraphicsScene seen through one view, with web views floating above
 * it. Real input and the tap functions share one path: mouse events go through Qt to the view, and
 * work queued in pending runs once Qt has dealt with the event. The order of the object list
 * matches the stacking order, so name lookups walk it backwards to meet the topmost object first.
 * Objects must leave through erase(), which undoes hover, scene and stage membership together.
 */
#include "platform/stage.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/qt/web_view_impl.h"
#include "platform/web_view.h"

namespace platform {

namespace {

void send_mouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button,
                Qt::MouseButtons buttons)
{
    // sendEvent() delivers before it returns, so an event on the stack is enough and its effects
    // are complete when the caller goes on.
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

// A parent comes before its children and siblings keep their order: A with children B and C,
// followed by D, gives A, B, C, D. Read backwards, that is topmost first.
void flatten(display_object& object, std::vector<display_object*>& out)
{
    out.push_back(&object);
    for (display_object* child : object.impl().children)
        flatten(*child, out);
}

// One hidden ancestor hides everything below it, so the whole chain is walked. Being on a stage is
// not checked here; callers that need it ask shown_on().
bool shown(const display_object& object)
{
    for (const display_object* o = &object; o; o = o->parent())
        if (!o->visible())
            return false;
    return true;
}

// Disabling a container likewise disables what is inside it.
bool takes_taps(const display_object& object)
{
    for (const display_object* o = &object; o; o = o->parent())
        if (!o->enabled())
            return false;
    return true;
}

// ---- the view ----

surface_view::surface_view(stage::impl& owner) : owner_(owner)
{
    setFrameShape(QFrame::NoFrame);
    // Without frame, scroll bars, centring or anchors, scene point (0, 0) stays at the viewport's
    // top left corner when the window changes size.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Moves without a button reach the viewport (the view passes this on to
    // it): the stage's own hover needs them, and no item asks Qt for hover.
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Quilvane"));
}

void surface_view::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    owner_.surface_resized(event->size().width(), event->size().height());
}

bool surface_view::event(QEvent* event)
{
    // Caught here rather than in keyPressEvent() because QWidget::event() uses Tab for its own
    // focus changes before that handler is called. Keys the stage does not want go on to Qt as
    // usual.
    if (event->type() == QEvent::KeyPress && owner_.key_pressed(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QGraphicsView::event(event);
}

void surface_view::mousePressEvent(QMouseEvent* event)
{
    // The scene finishes with the press first; only then does queued work run, which may remove
    // the very object that was pressed.
    QGraphicsView::mousePressEvent(event);
    owner_.run_pending();
}

void surface_view::mouseReleaseEvent(QMouseEvent* event)
{
    // The hover after the last button is up, before the app's handlers run, as Qt places it.
    const bool grabbed = scene() && scene()->mouseGrabberItem();
    // The grabber is read before this call because the scene lets it go while handling the release
    // of the last button.
    QGraphicsView::mouseReleaseEvent(event);
    if (grabbed && event->buttons() == Qt::NoButton)
        owner_.pointer_at(viewport()->mapFromGlobal(event->globalPosition().toPoint()));
    owner_.run_pending();
}

void surface_view::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    // Hover follows a pointer that is not dragging a press.
    if (event->buttons() == Qt::NoButton && scene() && !scene()->mouseGrabberItem())
        owner_.pointer_at(viewport()->mapFromGlobal(event->globalPosition().toPoint()));
    owner_.run_pending();
}

bool surface_view::viewportEvent(QEvent* event)
{
    // The pointer leaving is an event of the viewport, not of the view, so it arrives here and not
    // in event(). Qt still gets it afterwards.
    if (event->type() == QEvent::Leave)
        owner_.pointer_left();
    return QGraphicsView::viewportEvent(event);
}

void surface_view::wheelEvent(QWheelEvent* event)
{
    QGraphicsView::wheelEvent(event);
    owner_.run_pending();
}

void surface_view::paintEvent(QPaintEvent* event)
{
    // Refreshed before the base class paints, so this very frame shows the ring where it belongs.
    if (owner_.ring_stale)
        owner_.refresh_focus_ring();
    QGraphicsView::paintEvent(event);
}

// ---- the stage's Qt side ----

void stage::impl::run_pending()
{
    // Each round takes the list away before running it, because a handler may queue more work and
    // so change the vector being walked. With a and b queued, and a queueing c, the order is a, b,
    // c. The loop ends only when a round queues nothing, so work must not queue itself again
    // without end.
    while (!pending.empty()) {
        std::vector<std::function<void()>> work;
        work.swap(pending);
        for (const auto& w : work)
            w();
    }
    settle();  // the handlers may have moved, hidden or rebuilt the focused control
}

void stage::impl::surface_resized(int w, int h)
{
    // The same size can be reported twice, by Qt's resize event and by stage::resize(); the second
    // report stops here, so the handler runs once per change.
    if (w == width && h == height)
        return;
    // Size and scene rectangle are updated before the handler runs, so a layout done there reads
    // the new values.
    width = w;
    height = h;
    scene->setSceneRect(0, 0, w, h);
    if (resize_handler) {
        const std::function<void()> handler = resize_handler;  // it may detach itself
        handler();
    }
    settle();
}

QWidget* stage::impl::viewport() const { return view->viewport(); }

// Plays a whole click at a scene point through Qt's own delivery, so it meets the same grabbing,
// hover and queued work as a real one. All of it has happened by the time this returns.
void stage::impl::press_release(QPointF scene_point)
{
    QWidget* target = viewport();
    QPointF local = view->mapFromScene(scene_point);
    // A web view floats above the display list and takes what lands on it.
    if (QWidget* child = target->childAt(local.toPoint())) {
        // childAt() gives the innermost widget, which may lie deep inside a browser, so ancestors
        // are tested as well. The browser's viewport then becomes the target, with the point
        // mapped into its coordinates.
        for (web_view* w : web_views)
            if (w->self().browser->isAncestorOf(child) || w->self().browser.get() == child) {
                target = w->self().browser->viewport();
                local = target->mapFrom(viewport(), local.toPoint());
                break;
            }
    }
    // The move comes first so that hover is in place before the press. The release carries no held
    // buttons, as Qt reports the state after the event, and mouseReleaseEvent() relies on that to
    // update hover.
    send_mouse(target, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
    send_mouse(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    send_mouse(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    // What a tap on a web view's link set off runs after the tap, as it does
    // in the event loop (a link's handler may replace the document it is in).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void stage::impl::erase(display_object& object)
{
    announce_departure(object);  // while it still answers
    forget_hover(object);
    const auto at = std::find(objects.begin(), objects.end(), &object);
    // Only objects added directly to the stage are in this list, so finding nothing is no error.
    if (at != objects.end())
        objects.erase(at);
    object_impl& o = object.impl();
    // A scene deletes the items it still holds when it is destroyed, but an item such as a shape's
    // is a member of its impl. removeItem() gives it back so that it is not deleted twice.
    if (o.item().scene() == scene.get())
        scene->removeItem(&o.item());
    o.on = nullptr;
    o.left_stage();
}

// ---- stage ----

stage::stage(int width, int height, bool show) : impl_(std::make_unique<impl>())
{
    impl_->owner = this;
    impl_->scene = std::make_unique<QGraphicsScene>();
    impl_->scene->setItemIndexMethod(QGraphicsScene::NoIndex);  // a small list that changes often
    impl_->make_focus_ring();
    install_accessible_factory();  // before anyone asks for the view's interface
    // Made without a parent widget, so the destructor has to delete it.
    impl_->view = new surface_view(*impl_);
    impl_->view->setScene(impl_->scene.get());
    // Stored before the view is resized, so a resize event with this same size finds nothing to do
    // in surface_resized().
    impl_->width = width;
    impl_->height = height;
    impl_->scene->setSceneRect(0, 0, width, height);
    impl_->view->resize(width, height);
    if (show) {
        impl_->view->show();
        QCoreApplication::processEvents();
    }
}

stage::~stage()
{
    // Loops over a copy, so that taking a view off may change the list itself.
    const std::vector<web_view*> views = impl_->web_views;
    for (web_view* w : views)
        w->take_off();
    // A copy again, since erase() removes each object from impl_->objects while the loop runs.
    const std::vector<display_object*> objects = impl_->objects;
    for (display_object* o : objects)
        impl_->erase(*o);
    // Dropped before the view goes, so no resize handler or queued work of the app can run on a
    // half-dismantled stage.
    impl_->resize_handler = nullptr;
    impl_->pending.clear();
    impl_->view->setScene(nullptr);
    delete impl_->view;
}

int stage::width() const { return impl_->width; }
int stage::height() const { return impl_->height; }
bool stage::available() const { return impl_->view && impl_->width > 0 && impl_->height > 0; }

// Reports the size the view really took, which may differ from the one asked for. A visible window
// has its events processed first, so surface_resized() usually knows the size by then and ignores
// the repeat.
void stage::resize(int width, int height)
{
    impl_->view->resize(width, height);
    if (impl_->view->isVisible())
        QCoreApplication::processEvents();
    // A hidden window gets its resize event only when shown; report the new size now.
    impl_->surface_resized(impl_->view->width(), impl_->view->height());
}

// Swaps the sides: 410 x 640 becomes 640 x 410.
void stage::turn() { resize(impl_->height, impl_->width); }

void stage::attach_resize(std::function<void()> handler) { impl_->resize_handler = std::move(handler); }
void stage::detach_resize() { impl_->resize_handler = nullptr; }
bool stage::resize_attached() const { return static_cast<bool>(impl_->resize_handler); }

void stage::set_background(std::uint32_t colour)
{
    // Takes 0xRRGGBB; QColor ignores the top byte of a QRgb, so the background is opaque.
    impl_->scene->setBackgroundBrush(QColor(QRgb(colour)));
}

void stage::use_touch_points(bool on) { impl_->touch = on; }
bool stage::touch_points() const { return impl_->touch; }

void stage::add(display_object& object)
{
    object_impl& o = object.impl();
    // An object has one place at a time: it leaves its parent, or another stage, before it joins
    // this one.
    if (o.parent)
        o.parent->remove_child(object);
    if (o.on && o.on != impl_.get())
        o.on->erase(object);
    // Adding an object that is already here moves it to the end of the list, which raises it above
    // the others.
    const auto at = std::find(impl_->objects.begin(), impl_->objects.end(), &object);
    if (at != impl_->objects.end())
        impl_->objects.erase(at);
    if (o.item().scene() != impl_->scene.get())
        impl_->scene->addItem(&o.item());
    // The counter only grows, so the newest object gets the highest value and painting agrees with
    // the list order that the lookups depend on.
    o.item().setZValue(impl_->next_z++);
    impl_->objects.push_back(&object);
    // Read before the stage is recorded below, so an object that is merely raised is not announced
    // as new.
    const bool arriving = o.on != impl_.get();
    o.on = impl_.get();
    if (arriving)
        announce_arrival(*impl_, object);
}

void stage::remove(display_object& object)
{
    // An object that is on another stage, or on none, is left alone.
    if (object.impl().on == impl_.get())
        impl_->erase(object);
}

bool stage::contains(const display_object& object) const { return object.impl().on == impl_.get(); }

std::vector<object_info> stage::objects() const
{
    std::vector<display_object*> all;
    for (display_object* o : impl_->objects)
        flatten(*o, all);
    std::vector<object_info> out;
    out.reserve(all.size() + impl_->web_views.size());
    for (const display_object* o : all)
        out.push_back(o->info());
    // Listed last because they lie above every object.
    for (const web_view* w : impl_->web_views)
        out.push_back(w->info());
    return out;
}

display_object* stage::find(const std::string& name) const
{
    std::vector<display_object*> all;
    for (display_object* o : impl_->objects)
        flatten(*o, all);
    // The topmost shown object wins, and a hidden one is returned only when no shown one has the
    // name. With a hidden "ok" above a shown "ok", the shown one is found; with both hidden, the
    // upper one.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->name() == name && shown(**it))
            return *it;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->name() == name)
            return *it;
    return nullptr;
}

display_object* stage::find_field(const std::string& field) const
{
    std::vector<display_object*> all;
    for (display_object* o : impl_->objects)
        flatten(*o, all);
    // Topmost first, whether shown or not, unlike find().
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->field() == field)
            return *it;
    return nullptr;
}

web_view* stage::find_web_view(const std::string& field) const
{
    for (web_view* w : impl_->web_views)
        if (w->field() == field)
            return w;
    return nullptr;
}

bool stage::tap(const std::string& name)
{
    const display_object* object = find(name);
    return object && tap(*object);
}

bool stage::tap(const display_object& object)
{
    // Presses the centre of the box without asking what lies there: true means the click was sent,
    // not that this object received it. tap_element() looks for an uncovered point and tells the
    // cases apart.
    if (object.impl().shown_on() != impl_.get() || !shown(object))
        return false;
    object_impl& o = object.impl();
    impl_->press_release(o.item().mapToScene(o.box().center()));
    return true;
}

std::vector<display_object*> stage::impl::all_objects() const
{
    std::vector<display_object*> all;
    for (display_object* o : objects)
        flatten(*o, all);
    return all;
}

std::vector<display_object*> stage::listing() const { return impl_->all_objects(); }

// The first point, centre first and then outwards over a grid of the box, at
// which a press lands on the object (or on a child of it, which hands the
// tap on) and on no web view; nothing when the object is wholly covered.
std::optional<QPointF> stage::impl::free_point(const display_object& object) const
{
    const stage::impl& s = *this;
    const QGraphicsItem& item = object.impl().item();
    const QRectF box = object.impl().box();
    const auto lands = [&](const QPointF& local) -> std::optional<QPointF> {
        // The box may have gaps: the middle of a rectangle with an outline and no fill belongs to
        // the box but is not part of the drawing.
        if (!item.contains(local))
            return std::nullopt;
        const QPointF at = item.mapToScene(local);
        const QPoint in_view = s.view->mapFromScene(at);
        // Web views are widgets outside the scene, so item_at() cannot see them and they are
        // tested in view coordinates. Hidden ones cover nothing.
        for (const web_view* w : s.web_views)
            if (!w->self().browser->isHidden() && w->self().browser->geometry().contains(in_view))
                return std::nullopt;
        const QGraphicsItem* top = s.item_at(at);
        if (!top)
            return std::nullopt;
        if (top == &item || item.isAncestorOf(top))
            return at;
        // What draws nothing covers nothing (an open list's press catcher):
        // the tap reaches it as a finger's would.
        if (top->flags() & QGraphicsItem::ItemHasNoContents)
            return at;
        return std::nullopt;
    };
    // Nearly every tap lands on the centre: the grid is measured only when it does not.
    if (const std::optional<QPointF> at = lands(box.center()))
        return at;
    // Each point with its distance from the centre, measured once.
    std::vector<std::pair<double, QPointF>> points;
    // Samples the middle of each of 9 x 9 cells, so no point lies on the box's edge: a box 90 wide
    // from 0 is tried at 5, 15 and so on up to 85.
    constexpr int steps = 9;
    points.reserve(steps * steps);
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            const QPointF p(box.left() + box.width() * (i + 0.5) / steps, box.top() + box.height() * (j + 0.5) / steps);
            points.emplace_back(QLineF(p, box.center()).length(), p);
        }
    // Stable, so points equally far from the centre keep their row order and the same layout gives
    // the same point each time.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& point : points)
        if (const std::optional<QPointF> at = lands(point.second))
            return at;
    return std::nullopt;
}

stage::tap_outcome stage::impl::aimed_tap(const display_object& object)
{
    // The order of the tests decides the answer: an object both hidden and disabled is reported as
    // hidden. Nothing is pressed unless all of them pass.
    if (object.impl().shown_on() != this)
        return tap_outcome::not_found;
    if (!shown(object))
        return tap_outcome::hidden;
    if (!takes_taps(object))
        return tap_outcome::disabled;
    const std::optional<QPointF> at = free_point(object);
    if (!at)
        return tap_outcome::covered;
    press_release(*at);
    return tap_outcome::tapped;
}

stage::tap_outcome stage::tap_element(const display_object& object) { return impl_->aimed_tap(object); }

stage::tap_outcome stage::tap_element(const std::string& id)
{
    // A web view floats above the display list.
    for (auto it = impl_->web_views.rbegin(); it != impl_->web_views.rend(); ++it) {
        web_view& w = **it;
        if (w.name() != id && w.field() != id)
            continue;
        const rect r = w.viewport();
        // Pressed in the middle without the checks that objects get, so a matching web view always
        // reports tapped.
        impl_->press_release(QPointF(r.x + r.width / 2, r.y + r.height / 2));
        return tap_outcome::tapped;
    }

    const std::vector<display_object*> all = listing();
    // Keeps the most telling reason among matches that cannot be tapped: disabled replaces hidden,
    // and hidden replaces only not_found. A hidden match above a disabled one therefore ends as
    // disabled.
    tap_outcome outcome = tap_outcome::not_found;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        display_object& o = **it;
        if (o.name() != id && o.field() != id)
            continue;
        if (!shown(o)) {
            if (outcome == tap_outcome::not_found)
                outcome = tap_outcome::hidden;
            continue;
        }
        if (!takes_taps(o)) {
            outcome = tap_outcome::disabled;
            continue;
        }
        // The visible, enabled one on top it is, or none.
        return impl_->aimed_tap(o);
    }
    return outcome;
}

void stage::tap_at(double x, double y) { impl_->press_release(QPointF(x, y)); }

void stage::hover_at(double x, double y)
{
    QWidget* vp = impl_->viewport();
    // No button is held, so the view treats it as plain pointer movement and updates hover. It
    // goes to the stage's own viewport even where a web view lies on top.
    send_mouse(vp, QEvent::MouseMove, impl_->view->mapFromScene(QPointF(x, y)), Qt::NoButton, Qt::NoButton);
}

bool stage::screenshot(const std::string& png_path) const
{
    // Brings the ring up to date first, whether or not it was marked stale. grab() renders child
    // widgets too, so web views are in the picture, and it works for a window that was never
    // shown.
    impl_->refresh_focus_ring();
    const QPixmap picture = impl_->view->grab();
    return !picture.isNull() && picture.save(QString::fromStdString(png_path), "PNG");
}

}  // namespace platform
