// Keyboard focus on the stage: which control has it, the ring that shows it,
// the reading order Tab follows, and the keys that move and press it.

#include <QAccessible>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>

#include <QImage>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/contrast.h"
#include "platform/qt/accessible_impl.h"
#include "platform/qt/object_impl.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/stage.h"
#include "platform/text_field.h"

namespace platform {

namespace {

// One item as the picture under the ring was drawn from it: which object,
// where it stood, how it showed and how many repaints it had asked for.
struct drawn_item {
    const QGraphicsItem* item = nullptr;
    std::weak_ptr<int> alive;  // the object's: an item made later at the same address is another
    QTransform at;
    QRectF bounds;
    double opacity = 1;
    double z = 0;
    unsigned repaints = 0;

    bool operator==(const drawn_item& o) const
    {
        return item == o.item && !alive.expired() && !o.alive.expired() && !alive.owner_before(o.alive) &&
               !o.alive.owner_before(alive) && at == o.at && bounds == o.bounds && opacity == o.opacity && z == o.z &&
               repaints == o.repaints;
    }
};

// What the ring's colours were worked out from: the picture under it (its
// area and the items drawn there) and what was read from it.
struct ring_ground {
    QRect area, fill_area;
    std::array<int, 4> room{};
    std::uint32_t focus_colour = 0;
    QRgb background = 0;
    std::vector<drawn_item> items;
    bool operator==(const ring_ground&) const = default;
};

}  // namespace

// Drawn above every object and taking no press, so that it never changes
// what a tap reaches.
class focus_ring : public QGraphicsItem {
public:
    focus_ring()
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setZValue(1e11);  // above what the app adds, below an open list's rows
        setVisible(false);
    }

    static constexpr double band = 2;  // each of its two bands (the inner one may be a gap)
    static constexpr int full = 2 * static_cast<int>(band);

    // A side with less room than both bands (a neighbour's text close by)
    // keeps one pixel of the outer band first, then of the inner one.
    static int outer_width(int room) { return room >= full - 1 ? static_cast<int>(band) : std::min(room, 1); }
    static int inner_width(int room) { return std::min(static_cast<int>(band), room - outer_width(room)); }

    // outer: the band that meets what lies round the control, side by side
    // (top, bottom, left, right: a neighbour's face may lie under one side);
    // inner: the band that meets the control, where no one colour stands apart
    // from both (none: a gap, so that the ring reads as a ring and not as the
    // frame of a field or the edge of a face of its colour); room: each side's
    // width, both bands unless a neighbour's text lies close; keep_off: that
    // text's ink, which the ring never covers.
    void place(const QRectF& around, const std::array<std::uint32_t, 4>& outer, std::optional<std::uint32_t> inner,
               const std::array<int, 4>& room, const std::vector<QRect>& keep_off)
    {
        if (around == around_ && outer == outer_ && inner == inner_ && room == room_ && keep_off == keep_off_ &&
            isVisible())
            return;
        prepareGeometryChange();
        around_ = around;
        outer_ = outer;
        inner_ = inner;
        room_ = room;
        keep_off_ = keep_off;
        setVisible(true);
        update();
    }

    QRectF boundingRect() const override { return around_.adjusted(-1, -1, 1, 1); }

    // Top, bottom, left and right bands of the given widths along the inside of r.
    static std::array<QRectF, 4> sides(const QRectF& r, const std::array<int, 4>& w)
    {
        return {QRectF(r.left(), r.top(), r.width(), w[0]), QRectF(r.left(), r.bottom() - w[1], r.width(), w[1]),
                QRectF(r.left(), r.top() + w[0], w[2], r.height() - w[0] - w[1]),
                QRectF(r.right() - w[3], r.top() + w[0], w[3], r.height() - w[0] - w[1])};
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing, false);
        if (!keep_off_.empty()) {
            QRegion allowed(boundingRect().toAlignedRect());
            for (const QRect& ink : keep_off_)
                allowed -= ink;
            painter->setClipRegion(allowed);
        }
        std::array<int, 4> outer_w{}, inner_w{};
        for (std::size_t i = 0; i < room_.size(); ++i) {
            outer_w[i] = outer_width(room_[i]);
            inner_w[i] = inner_width(room_[i]);
        }
        const std::array<QRectF, 4> outer = sides(around_, outer_w);
        for (std::size_t i = 0; i < outer.size(); ++i)
            if (outer_w[i] > 0)
                painter->fillRect(outer[i], qt_colour(outer_[i]));
        if (!inner_)
            return;
        const std::array<QRectF, 4> inner =
            sides(around_.adjusted(outer_w[2], outer_w[0], -outer_w[3], -outer_w[1]), inner_w);
        for (std::size_t i = 0; i < inner.size(); ++i)
            if (inner_w[i] > 0)
                painter->fillRect(inner[i], qt_colour(*inner_));
    }

    // The ground of the colours placed last, while it can be told unchanged.
    std::optional<ring_ground> ground_;
    std::array<std::uint32_t, 4> ground_outer_{};
    std::optional<std::uint32_t> ground_inner_;

private:
    QRectF around_;
    std::array<std::uint32_t, 4> outer_{};
    std::optional<std::uint32_t> inner_;
    std::array<int, 4> room_{full, full, full, full};
    std::vector<QRect> keep_off_;
};

void stage::impl::make_focus_ring()
{
    ring = new focus_ring();
    scene->addItem(ring);  // the scene owns it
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
    ring_changed();
    if (object)
        announce_focus(*object);
}

void stage::impl::settle()
{
    ring_changed();
    announce_settled(*this);
}

// Working out the ring's colours draws what lies under it, so it is done once
// for all that happened before the event loop comes round again (a tap is a
// move, a press and a release), and before any picture of the surface.
void stage::impl::ring_changed()
{
    if (ring_stale)
        return;
    ring_stale = true;
    if (!view) {
        refresh_focus_ring();
        return;
    }
    QMetaObject::invokeMethod(
        view,
        [this] {
            if (ring_stale)
                refresh_focus_ring();
        },
        Qt::QueuedConnection);
}

namespace {

// How far a frame drawn round a control (a value field's box) may reach
// beyond it and still count as part of it: the ring goes round the frame.
constexpr double frame_reach = 8;

// The picture is RGB32: read straight from its lines, a run of one colour
// at a time. Each colour with its count, in ascending order of colour; an
// area holds a few colours (a face, a frame, a text's shades), so a flat list
// sorted once beats a tree grown node by node.
std::vector<std::pair<std::uint32_t, int>> colour_counts(const QImage& picture, const QRect& area)
{
    std::vector<std::pair<std::uint32_t, int>> counts;
    std::size_t last = 0;  // the colour counted last: the next run is often the same again
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = inside.left(); x <= inside.right();) {
            const std::uint32_t colour = line[x] & 0xffffff;
            int run = 1;
            while (x + run <= inside.right() && (line[x + run] & 0xffffff) == colour)
                ++run;
            if (last >= counts.size() || counts[last].first != colour) {
                last = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == colour; }) -
                       counts.begin();
                if (last == counts.size())
                    counts.emplace_back(colour, 0);
            }
            counts[last].second += run;
            x += run;
        }
    }
    std::sort(counts.begin(), counts.end());
    return counts;
}

// The colours that cover a good share of the area (a neighbour's face under
// one row of a band counts as much as the screen under the other).
void add_colours_of(const QImage& picture, const QRect& area, std::vector<std::uint32_t>& out)
{
    const std::vector<std::pair<std::uint32_t, int>> counts = colour_counts(picture, area);
    int total = 0;
    for (const auto& [colour, count] : counts)
        total += count;
    for (const auto& [colour, count] : counts)
        if (count * 8 >= total * 3)
            out.push_back(colour);
}

// The colour most of the area's pixels have.
std::uint32_t commonest(const QImage& picture, const QRect& area)
{
    const std::vector<std::pair<std::uint32_t, int>> counts = colour_counts(picture, area);
    std::uint32_t best = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            best = colour;
        }
    return best;
}

// Where a text may leave ink (its glyphs' reach), in whole scene pixels; an
// empty rectangle when it draws nothing.
QRect scene_ink_reach(const object_item& item, const text_field& text)
{
    const rect ink = text.ink_reach();
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    return item.mapRectToScene(QRectF(ink.x, ink.y, ink.width, ink.height)).toAlignedRect();
}

// Where the text of the other text fields near the ring leaves ink, in
// whole scene pixels: the ring is kept off a caption that lies close to the
// control. The control's own text and its children's lie inside the ring.
std::vector<QRect> ink_near(const std::vector<display_object*>& objects, const display_object& target,
                            const QRectF& around)
{
    std::vector<QRect> inks;
    for (display_object* o : objects) {
        if (o->kind() != object_kind::text || !shown(*o))
            continue;
        bool inside_target = false;
        for (const display_object* p = o; p && !inside_target; p = p->parent())
            inside_target = p == &target;
        if (inside_target)
            continue;
        // Ink may leave the box (an accent above it) but never what the text may paint.
        if (!o->impl().item().sceneBoundingRect().intersects(around))
            continue;
        // Found from the glyphs' boxes, so that placing the ring draws no text.
        const QRect scene_ink = scene_ink_reach(o->impl().item(), *static_cast<const text_field*>(o));
        if (!scene_ink.isEmpty() && scene_ink.intersects(around.toAlignedRect()))
            inks.push_back(scene_ink);
    }
    return inks;
}

// Each side's room (top, bottom, left, right) between the control's box and
// the ink beyond it; ink that overlaps the box in both directions leaves the
// sides as they are and is only clipped out of the ring.
std::array<int, 4> room_beside(const QRectF& box, const std::vector<QRect>& inks, std::array<int, 4> room)
{
    const QRect b = box.toAlignedRect();
    for (const QRect& ink : inks) {
        // Past the ink on each side: how much of the band width is left.
        const std::array<int, 4> left_over{b.top() - (ink.top() + ink.height()), ink.top() - (b.top() + b.height()),
                                           b.left() - (ink.left() + ink.width()), ink.left() - (b.left() + b.width())};
        std::optional<std::size_t> side;
        for (std::size_t i = 0; i < left_over.size(); ++i)
            if (left_over[i] >= 0 && (!side || left_over[i] > left_over[*side]))
                side = i;
        if (side)
            room[*side] = std::min(room[*side], left_over[*side]);
    }
    return room;
}

// Whether the item may paint a pixel of the area. A text paints its box (a
// background, a border) and its ink, and what it may paint reaches well
// past both (a field above the focused one, typed into): it draws nothing
// there while neither its box nor its ink's reach meets the area.
bool draws_in(const object_item& item, const QRect& area)
{
    const auto* text = dynamic_cast<const text_field*>(item.object.owner);
    if (!text)
        return true;
    const QRectF box = item.mapRectToScene(item.object.box());
    if (box.toAlignedRect().intersects(area))
        return true;
    return scene_ink_reach(item, *text).intersects(area);
}

// The items a picture of the area draws, topmost first, as scene->render
// picks them; none when one is not an object's (an open list's rows), whose
// repaints are not counted.
std::optional<std::vector<drawn_item>> items_under(const QGraphicsScene& scene, const QRect& area,
                                                   const QGraphicsItem* ring)
{
    std::vector<drawn_item> drawn;
    for (const QGraphicsItem* item : scene.items(QRectF(area), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (item == ring)
            continue;
        const auto* object = dynamic_cast<const object_item*>(item);
        if (!object)
            return std::nullopt;
        if (!draws_in(*object, area))
            continue;
        drawn.push_back({item, object->object.alive, item->sceneTransform(), item->boundingRect(),
                         item->effectiveOpacity(), item->zValue(), object->repaints});
    }
    return drawn;
}

}  // namespace

// The control's box, with a frame that lies closely round it.
QRectF stage::impl::focus_box(const display_object& target) const
{
    QRectF box = const_cast<display_object&>(target).impl().scene_box();
    const QRectF reach = box.adjusted(-frame_reach, -frame_reach, frame_reach, frame_reach);
    QRectF framed = box;
    for (display_object* o : all_objects()) {
        if (o == &target || o->kind() != object_kind::shape || !shown(*o))
            continue;
        const QRectF frame = o->impl().scene_box();
        if (frame.contains(box) && reach.contains(frame))
            framed = framed.united(frame);
    }
    return framed;
}

void stage::impl::refresh_focus_ring()
{
    ring_stale = false;
    if (!ring)
        return;
    const display_object* target = focused();
    // A control that can take the focus no more (hidden, disabled, covered) shows no ring.
    if (!target || !shown(*target) || !takes_taps(*target) || !free_point(*target)) {
        ring->setVisible(false);
        return;
    }
    // Round the control and its frame, kept inside the surface so that a
    // control at its edge still shows the whole ring.
    const double outset = 2 * focus_ring::band;
    const QRectF box = focus_box(*target);
    QRectF around = box.adjusted(-outset, -outset, outset, outset);
    const QRectF surface(0, 0, width, height);
    around = around.intersected(surface.adjusted(0, 0, -1, -1));
    if (around.isEmpty()) {
        ring->setVisible(false);
        return;
    }
    // A side with a neighbour's text within reach comes in to clear it.
    const std::vector<QRect> inks = ink_near(all_objects(), *target, around);
    std::array<int, 4> room{focus_ring::full, focus_ring::full, focus_ring::full, focus_ring::full};
    if (!inks.empty()) {
        room = room_beside(box, inks, room);
        // In whole pixels, as the room was measured.
        const QRect whole = box.toAlignedRect();
        if (room[0] < focus_ring::full)
            around.setTop(std::max(around.top(), static_cast<double>(whole.top() - room[0])));
        if (room[1] < focus_ring::full)
            around.setBottom(std::min(around.bottom(), static_cast<double>(whole.top() + whole.height() + room[1])));
        if (room[2] < focus_ring::full)
            around.setLeft(std::max(around.left(), static_cast<double>(whole.left() - room[2])));
        if (room[3] < focus_ring::full)
            around.setRight(std::min(around.right(), static_cast<double>(whole.left() + whole.width() + room[3])));
    }
    // In the focus colour where it stands apart from both the control's fill
    // and what lies round it, else in black, white or a grey that does.
    // Working that out draws what lies under the ring: not again while
    // nothing there changed (a tap elsewhere while a field holds the focus).
    const QRect area = around.toAlignedRect();
    const QRect fill_area = const_cast<display_object*>(target)->impl().scene_box().toAlignedRect();
    const QColor background = scene->backgroundBrush().color();
    std::optional<ring_ground> ground;
    if (std::optional<std::vector<drawn_item>> items = items_under(*scene, area, ring)) {
        ground = ring_ground{area, fill_area, room, focus_colour, background.rgb(), std::move(*items)};
        if (ring->ground_ && *ring->ground_ == *ground) {
            ring->place(around, ring->ground_outer_, ring->ground_inner_, room, inks);
            return;
        }
    }
    QImage under(area.size(), QImage::Format_RGB32);
    under.fill(background);
    {
        const bool was_visible = ring->isVisible();
        ring->setVisible(false);
        QPainter painter(&under);
        scene->render(&painter, QRectF(0, 0, area.width(), area.height()), QRectF(area));
        painter.end();
        ring->setVisible(was_visible);
    }
    const QRect local(QPoint(0, 0), area.size());
    std::array<int, 4> b{};
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = focus_ring::outer_width(room[i]);
    const std::uint32_t fill = commonest(under, fill_area.translated(-area.topLeft()));
    const std::array<QRect, 4> sides{QRect(local.left(), local.top(), local.width(), b[0]),
                                     QRect(local.left(), local.bottom() - b[1] + 1, local.width(), b[1]),
                                     QRect(local.left(), local.top(), b[2], local.height()),
                                     QRect(local.right() - b[3] + 1, local.top(), b[3], local.height())};
    std::array<std::vector<std::uint32_t>, 4> beneath;
    std::vector<std::uint32_t> all{fill};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        add_colours_of(under, sides[i], beneath[i]);
        all.insert(all.end(), beneath[i].begin(), beneath[i].end());
    }
    const std::vector<std::uint32_t> colours{focus_colour, 0x000000, 0xffffff, 0x595959,
                                             0x767676, 0x949494, 0x3a3a3a, 0xb0b0b0};
    const auto stands_apart = [](std::uint32_t c, const std::vector<std::uint32_t>& from) {
        return std::all_of(from.begin(), from.end(), [&](std::uint32_t f) { return contrast_ratio(c, f) >= 3.0; });
    };
    const std::uint32_t one = most_distinct(colours, all, 3.0);
    std::array<std::uint32_t, 4> outer{one, one, one, one};
    std::optional<std::uint32_t> inner;
    // Else each side stands apart from what lies under it, and an inner band from the fill.
    if (!stands_apart(one, all)) {
        for (std::size_t i = 0; i < sides.size(); ++i)
            outer[i] = most_distinct(colours, beneath[i], 3.0);
        inner = most_distinct(colours, {fill}, 3.0);
    }
    ring->ground_ = std::move(ground);
    ring->ground_outer_ = outer;
    ring->ground_inner_ = inner;
    ring->place(around, outer, inner, room, inks);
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

display_object* stage::impl::open_list() const
{
    const std::vector<display_object*> all = all_objects();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->impl().items_open())
            return *it;
    return nullptr;
}

bool stage::impl::focus_key(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    // An open list takes its arrows, Enter and Escape whether a key or a tap
    // opened it, as a popup holds the keyboard; else the focused control.
    display_object* target = open_list();
    if (!target)
        target = focused();
    if (target) {
        // It may close and the screen rebuild meanwhile.
        const std::weak_ptr<int> alive = target->impl().alive;
        if (target->impl().focus_key(event.key()))
            return true;
        if (alive.expired())
            return true;
    }
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        const bool back = event.key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        static_cast<void>(owner->move_focus(!back));
        return true;  // also with nothing to reach: Qt's own focus stays where it is
    }
    const bool press = event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!press || (mods & (Qt::ControlModifier | Qt::ShiftModifier)))
        return false;
    target = focused();
    if (!target)
        return false;
    aimed_tap(*target);
    return true;
}

void stage::set_focus_colour(std::uint32_t colour)
{
    impl_->focus_colour = colour;
    impl_->ring_changed();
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
