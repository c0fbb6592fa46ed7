/*
 * Keeps each drawing command as a piece: a path with the fill and pen in force when it was begun.
 * The style setters only change what the next piece takes, so pieces already drawn keep their
 * look. Commands that add to a path end in changed(), which rebuilds the bounds and the hit path
 * that the graphics item reports to Qt. Pieces are painted in the order they were made, later ones
 * over earlier ones.
 */
#include "platform/shape.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <optional>

#include "platform/qt/object_impl.h"

namespace platform {

namespace {

struct piece {
    QPainterPath path;
    std::optional<QColor> fill;
    std::optional<QPen> pen;
    bool open = false;
    bool crisp = false;  // upright rectangles and level or plumb lines: drawn without smoothing
};

struct shape_impl;

class shape_item : public object_item {
public:
    explicit shape_item(shape_impl& s);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    shape_impl& shape_;
};

struct shape_impl : object_impl {
    shape_impl() : object_impl(object_kind::shape), item_(*this) {}
    ~shape_impl() override { item_.setParentItem(nullptr); }

    object_item& item() override { return item_; }
    QRectF box() const override { return bounds; }

    void changed()
    {
        // Comes before bounds is touched, since a Qt scene has to hear of a new bounding rectangle
        // while the old one still holds.
        item_.geometry_changing();
        bounds = QRectF();
        hit = QPainterPath();
        for (const piece& p : pieces) {
            QRectF r = p.path.boundingRect();
            if (p.fill)
                hit.addPath(p.path);
            // The outline counts in the size and takes taps: a 10 x 10 rectangle at (0, 0) with a
            // 4 pixel pen spans -2 to 12, so it is 14 wide.
            if (p.pen) {
                QPainterPathStroker stroker(*p.pen);
                const QPainterPath outline = stroker.createStroke(p.path);
                hit.addPath(outline);
                r = r.united(outline.boundingRect());
            }
            bounds = bounds.isNull() ? r : bounds.united(r);
        }
        // Under Qt's default odd-even rule a spot covered by two pieces would count as outside and
        // miss the tap.
        hit.setFillRule(Qt::WindingFill);
        item_.update();
    }

    piece& start(bool open)
    {
        // line_to() extends pieces.back(), so a running line must end here or its next segment
        // would be added to the new piece.
        open_piece = false;
        pieces.push_back({});
        piece& p = pieces.back();
        p.open = open;
        if (pen)
            p.pen = *pen;
        if (!open)
            p.fill = fill;
        return p;
    }

    std::vector<piece> pieces;
    std::optional<QPen> pen;
    std::optional<QColor> fill;
    // Outlives a change of style: the next line_to() begins a new piece here, so the line goes on
    // in the new look.
    QPointF pen_at;
    bool open_piece = false;
    QRectF bounds;
    QPainterPath hit;
    shape_item item_;
};

shape_item::shape_item(shape_impl& s) : object_item(s), shape_(s) {}

// One pixel more on each side leaves room for what smoothing spills over the exact edge.
QRectF shape_item::boundingRect() const { return shape_.bounds.adjusted(-1, -1, 1, 1); }

QPainterPath shape_item::shape() const { return shape_.hit; }

void shape_item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    for (const piece& p : shape_.pieces) {
        // Straight rectangles stay crisp; slanted edges are smoothed.
        painter->setRenderHint(QPainter::Antialiasing, !p.crisp);
        painter->setPen(p.pen ? *p.pen : QPen(Qt::NoPen));
        painter->setBrush(p.fill && !p.open ? QBrush(*p.fill) : QBrush(Qt::NoBrush));
        painter->drawPath(p.path);
    }
}

QColor colour(std::uint32_t rgb, double alpha)
{
    // The mask drops a high byte and the alpha is held to 0..1, so 1.5 becomes opaque.
    QColor c(QRgb(rgb & 0xffffffu));
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

}  // namespace

shape::shape() : display_object(std::make_unique<shape_impl>()) {}

static shape_impl& self(const shape& s) { return static_cast<shape_impl&>(s.impl()); }

void shape::clear()
{
    shape_impl& s = self(*this);
    s.pieces.clear();
    s.pen.reset();
    s.fill.reset();
    s.pen_at = {};
    s.open_piece = false;
    s.changed();
}

void shape::line_style(double width, std::uint32_t rgb, double alpha)
{
    shape_impl& s = self(*this);
    // Qt draws a pen of width 0 as a one-pixel line, so no outline has to mean no pen.
    if (width <= 0) {
        s.pen.reset();
    } else {
        QPen pen(colour(rgb, alpha), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        s.pen = pen;
    }
    s.open_piece = false;
}

void shape::begin_fill(std::uint32_t rgb, double alpha)
{
    self(*this).fill = colour(rgb, alpha);
    self(*this).open_piece = false;
}

void shape::end_fill()
{
    self(*this).fill.reset();
    self(*this).open_piece = false;
}

void shape::draw_rect(double x, double y, double width, double height)
{
    shape_impl& s = self(*this);
    piece& p = s.start(false);
    p.path.addRect(x, y, width, height);
    p.crisp = true;
    s.changed();
}

void shape::draw_polygon(const std::vector<point>& corners)
{
    // front() below needs at least one corner.
    if (corners.empty())
        return;
    shape_impl& s = self(*this);
    QPainterPath& path = s.start(false).path;
    path.moveTo(corners.front().x, corners.front().y);
    for (std::size_t i = 1; i < corners.size(); ++i)
        path.lineTo(corners[i].x, corners[i].y);
    path.closeSubpath();
    s.changed();
}

void shape::move_to(double x, double y)
{
    shape_impl& s = self(*this);
    s.pen_at = QPointF(x, y);
    s.open_piece = false;
}

void shape::line_to(double x, double y)
{
    shape_impl& s = self(*this);
    if (!s.open_piece) {
        piece& p = s.start(true);
        p.path.moveTo(s.pen_at);
        p.crisp = true;
        s.open_piece = true;
    }
    piece& p = s.pieces.back();
    // A smoothed one-pixel line between pixel rows paints two pale rows; a
    // path of only level and plumb segments stays one pixel of its colour.
    p.crisp = p.crisp && (x == s.pen_at.x() || y == s.pen_at.y());
    p.path.lineTo(x, y);
    // Moved only after the test above has used the old end: (0, 0) to (10, 0) is level and stays
    // crisp, but going on to (14, 7) smooths the whole piece, and no later segment makes it crisp
    // again.
    s.pen_at = QPointF(x, y);
    s.changed();
}

double shape::width() const { return display_object::width(); }
double shape::height() const { return display_object::height(); }

}  // namespace platform
