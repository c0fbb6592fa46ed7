#include "facts/triangle_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "math/ecma_number.h"
#include "solver/angle_unit.h"
#include "solver/unit_mark.h"

namespace quilvane {
namespace {

struct point {
    double x = 0, y = 0;
};

point operator+(point p, point q) { return {p.x + q.x, p.y + q.y}; }
point operator-(point p, point q) { return {p.x - q.x, p.y - q.y}; }
point operator*(double s, point p) { return {s * p.x, s * p.y}; }
double length(point p) { return std::hypot(p.x, p.y); }
point unit_vector(point p)
{
    const double l = length(p);
    return l > 0 ? point{p.x / l, p.y / l} : point{0, 0};
}

constexpr double label_size = drawing_value_size;
constexpr double letter_size = 16;  // font size of the vertex letters
constexpr double arc_radius = 22;  // of an angle's arc, at most
constexpr double square_side = 12;  // of the right-angle mark
constexpr double gap = 4;  // between a label and the line or point it belongs to
constexpr double edge = 16;  // the least room between a label and the panel's edge
constexpr double caption_room = 40;  // above the drawing, for the panel's caption
constexpr double caption_size = 13;  // font size of a panel's caption
constexpr double caption_baseline = 28;  // from the panel's top
constexpr double least_enlarged = 0.6;  // of the labels' wanted size, where there is no room for it
constexpr double least_triangle = 0.3;  // of its first scale, before enlarged labels shrink

// The sizes of one drawing's labels, all in one proportion to the worksheet's.
struct label_sizes {
    double scale = 1;
    double value() const { return label_size * scale; }
    double letter() const { return letter_size * scale; }
    double caption() const { return caption_size * scale; }
    double spacing() const { return gap * scale; }
    double caption_room_of(std::size_t triangles) const { return triangles > 1 ? caption_room * scale : 0; }
};

// Coordinates with two decimals: the drawing does not depend on the locale.
std::string num(double v)
{
    char text[number_text_capacity];
    std::string s(text, write_fixed(std::round(v * 100) / 100 + 0.0, 2, text));
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// Appends the pieces in order: the drawing is built by appending, never by
// adding texts together.
void put(std::string& out, std::initializer_list<std::string_view> pieces)
{
    for (const std::string_view piece : pieces) out += piece;
}

std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    put(out, pieces);
    return out;
}

std::string colour(std::uint32_t rgb)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (int shift = 20; shift >= 0; shift -= 4) s += digits[(rgb >> shift) & 0xf];
    return s;
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
    return out;
}

// The vertices A, B, C in the plane with y upwards: A at the origin, C along
// the x axis at b, B at c from A under alpha.
std::array<point, 3> plane_vertices(const triangle& t, const angle_unit& k)
{
    const double alpha = t.A * k.u;
    return {point{0, 0}, point{t.c * std::cos(alpha), t.c * std::sin(alpha)}, point{t.b, 0}};
}

struct box {
    double left, right, top, bottom;  // y downwards, as drawn
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    void take(const box& other)
    {
        left = std::min(left, other.left);
        right = std::max(right, other.right);
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
};

bool overlap(const box& a, const box& b, double spacing)
{
    return a.left < b.right + spacing && b.left < a.right + spacing && a.top < b.bottom + spacing &&
           b.top < a.bottom + spacing;
}

// A label centred on `centre`, with the room its text takes: an average
// glyph of Helvetica is a little over half the font size wide.
struct label {
    point centre;
    double size = label_size;
    std::uint32_t fill = 0;
    bool bold = false;
    std::string text;
    double spacing = gap;  // the room it keeps, in proportion to its size

    double half_width() const
    {
        double ems = 0;
        for (const char ch : text) {
            if ((static_cast<unsigned char>(ch) & 0xc0) == 0x80) continue;  // inside a UTF-8 sequence
            ems += ch == ' ' || ch == '.' ? 0.28 : (ch >= '0' && ch <= '9') ? 0.56
                                                                            : 0.62;
        }
        return 0.5 * size * ems;
    }
    double half_height() const { return 0.5 * size; }
    box bounds() const
    {
        return {centre.x - half_width(), centre.x + half_width(), centre.y - half_height(),
                centre.y + half_height()};
    }
    // How far the centre must lie from a point, in direction `d` (a unit
    // vector), for the text to clear it by its spacing.
    double reach(point d) const { return spacing + std::fabs(d.x) * half_width() + std::fabs(d.y) * half_height(); }
};

// One triangle laid out in drawing coordinates at some scale.
struct layout {
    std::array<point, 3> v;
    std::array<double, 3> arc_radii{};  // of each vertex's arc, or the half diagonal of its square
    int right_angle_at = -1;  // the vertex with the square instead of an arc
    double square = square_side;  // the side of that square
    std::array<std::vector<point>, 3> marks;  // each corner's arc or square as a line through points
    std::vector<label> labels;

    box bounds() const
    {
        box b{v[0].x, v[0].x, v[0].y, v[0].y};
        for (const point& p : v) b.take({p.x, p.x, p.y, p.y});
        for (const label& l : labels) b.take(l.bounds());
        return b;
    }
    void shift(point by)
    {
        for (point& p : v) p = p + by;
        for (std::vector<point>& mark : marks) {
            for (point& p : mark) p = p + by;
        }
        for (label& l : labels) l.centre = l.centre + by;
    }
};

double dot(point p, point q) { return p.x * q.x + p.y * q.y; }
double cross(point p, point q) { return p.x * q.y - p.y * q.x; }

// Distance of `p` from the segment from q to r.
double segment_distance(point p, point q, point r)
{
    const point d = r - q;
    const double l2 = dot(d, d);
    const double t = l2 > 0 ? std::clamp(dot(p - q, d) / l2, 0.0, 1.0) : 0.0;
    return length(p - (q + t * d));
}

// Distance of `p` from the box, 0 inside it.
double box_distance(point p, const box& b)
{
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
    return std::hypot(dx, dy);
}

// Whether the segment from q to r comes within `clearance` of the box: it
// is clipped against the box grown by that much.
bool segment_touches(point q, point r, const box& b, double clearance)
{
    double t0 = 0, t1 = 1;
    const point d = r - q;
    const double p[] = {-d.x, d.x, -d.y, d.y};
    const double w[] = {q.x - (b.left - clearance), (b.right + clearance) - q.x, q.y - (b.top - clearance),
                        (b.bottom + clearance) - q.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (w[i] < 0) return false;
        } else if (p[i] < 0) {
            t0 = std::max(t0, w[i] / p[i]);
        } else {
            t1 = std::min(t1, w[i] / p[i]);
        }
    }
    return t0 <= t1;
}

// Where a label may stand: clear of the labels placed so far, of the sides,
// of every corner's mark, and nearer its own vertex (or side) than any other.
// Inside its own corner a label stays beyond the arc; everywhere else it
// keeps clear of the whole disc of another corner's mark, and of the drawn
// mark of its own.
struct placement_rules {
    const layout& l;
    int vertex = -1;  // the label belongs to this vertex
    int side = -1;  // or to this side (opposite that vertex)
    bool inside = false;  // the label stands inside its vertex's angle
    double nearer = 0;  // a side's label nearer its side by at least this much

    bool allows(const label& candidate) const
    {
        const box b = candidate.bounds();
        for (const label& other : l.labels) {
            if (overlap(b, other.bounds(), std::max(candidate.spacing, other.spacing))) return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (segment_touches(l.v[(i + 1) % 3], l.v[(i + 2) % 3], b, candidate.spacing)) return false;
            if ((i != vertex || inside) && box_distance(l.v[i], b) < l.arc_radii[i] + candidate.spacing) return false;
            const std::vector<point>& mark = l.marks[i];
            for (std::size_t n = 1; n < mark.size(); ++n) {
                if (segment_touches(mark[n - 1], mark[n], b, candidate.spacing / 2)) return false;
            }
        }
        const point c = candidate.centre;
        if (vertex >= 0) {
            // Never across the triangle, where it would read as the far side's.
            const point q = l.v[(vertex + 1) % 3], r = l.v[(vertex + 2) % 3];
            if (!(cross(r - q, l.v[vertex] - q) * cross(r - q, c - q) > 0)) return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (vertex >= 0 && i != vertex && !(length(c - l.v[vertex]) < length(c - l.v[i]))) return false;
            if (side >= 0 && i != side &&
                !(segment_distance(c, l.v[(side + 1) % 3], l.v[(side + 2) % 3]) + nearer <
                  segment_distance(c, l.v[(i + 1) % 3], l.v[(i + 2) % 3]))) {
                return false;
            }
        }
        return true;
    }
};

point rotated(point d, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

// Tries positions around `p`, starting in direction `d` and turning either
// way by growing steps, at growing distances (as far as the label is large);
// the label takes the first the rules allow (true), else the first one tried.
bool place_around(label& l, point p, point d, const placement_rules& rules, double reach_scale)
{
    for (double further = 0; further <= 240 * reach_scale; further += 3 * reach_scale) {
        for (int step = 0; step <= 24; ++step) {
            const double turn = (step % 2 ? 1 : -1) * ((step + 1) / 2) * 15.0;
            const point dir = rotated(d, turn * M_PI / 180);
            label tried = l;
            tried.centre = p + (further + tried.reach(dir)) * dir;
            if (rules.allows(tried)) {
                l.centre = tried.centre;
                return true;
            }
        }
    }
    l.centre = p + l.reach(d) * d;
    return false;
}

// `placed` turns false when a label found no place the rules allow.
layout lay_out(const shown_triangle& t, const std::array<point, 3>& v, int mode, int unit,
               const drawing_colours& colours, const label_sizes& sizes, bool& placed)
{
    const double reach_scale = sizes.scale;
    static constexpr std::string_view vertex_letters[] = {"A", "B", "C"};
    static constexpr std::string_view angle_letters[] = {"\xCE\xB1", "\xCE\xB2", "\xCE\xB3"};
    static constexpr std::string_view side_letters[2][3] = {{"h", "b", "H"}, {"a", "b", "c"}};

    layout out;
    out.v = v;
    out.right_angle_at = t.right_angle_at;
    // Side i lies opposite vertex i; the incentre lies on every bisector.
    const std::array<double, 3> side_px{length(v[1] - v[2]), length(v[2] - v[0]), length(v[0] - v[1])};
    const double perimeter_px = side_px[0] + side_px[1] + side_px[2];
    const point incentre = (1 / perimeter_px) * (side_px[0] * v[0] + side_px[1] * v[1] + side_px[2] * v[2]);
    std::array<point, 3> inward{}, outward{};

    // Each corner's mark stays inside its corner: an arc no longer than a
    // third of the shorter side at it and short of the opposite side (an
    // angle near 180˚ leaves it little room); a square whose far corner stays
    // well inside a thin right triangle.
    for (int i = 0; i < 3; ++i) {
        const point p = v[i], q = v[(i + 1) % 3], r = v[(i + 2) % 3];
        inward[i] = unit_vector(incentre - p);
        outward[i] = -1.0 * inward[i];
        const double l1 = length(q - p), l2 = length(r - p);
        const double height = std::fabs((q - p).x * (r - p).y - (q - p).y * (r - p).x) / side_px[i];
        if (t.right_angle_at == i) {
            out.square = std::min(square_side, 0.4 * l1 * l2 / (l1 + l2));
            out.arc_radii[i] = out.square * std::sqrt(2.0);
        } else {
            out.arc_radii[i] = std::min({arc_radius, 0.3 * std::min(l1, l2), 0.8 * height});
        }
        const point to_q = unit_vector(q - p), to_r = unit_vector(r - p);
        if (t.right_angle_at == i) {
            const point s1 = p + out.square * to_q;
            out.marks[i] = {s1, s1 + out.square * to_r, p + out.square * to_r};
        } else {
            const double sweep = std::atan2(to_q.x * to_r.y - to_q.y * to_r.x, dot(to_q, to_r));
            for (int n = 0; n <= 12; ++n) out.marks[i].push_back(p + out.arc_radii[i] * rotated(to_q, sweep * n / 12));
        }
    }

    // The vertex letters first, just outside their vertex.
    for (int i = 0; i < 3; ++i) {
        label letter{{}, sizes.letter(), colours.outline, true, std::string(vertex_letters[i]), sizes.spacing()};
        placed = place_around(letter, v[i], outward[i], placement_rules{out, i, -1}, reach_scale) && placed;
        out.labels.push_back(std::move(letter));
    }

    // The angle's value on its bisector inside the angle, as near the vertex
    // as it fits; a narrow angle, or a small drawing, puts it outside beside
    // the vertex letter. Either way nearer its own vertex than any other.
    for (int i = 0; i < 3; ++i) {
        const point p = v[i];
        const double radius = out.arc_radii[i];
        label angle{{}, sizes.value(), colours.values, false, joined({angle_letters[i], " = ", with_unit_mark(t.fields[3 + i], unit)}), sizes.spacing()};
        const placement_rules within{out, i, -1, true};
        bool inside = false;
        for (double d = radius + angle.spacing; d <= radius + angle.half_width() + 30 * reach_scale && !inside; d += 1) {
            angle.centre = p + d * inward[i];
            inside = within.allows(angle);
        }
        if (!inside) placed = place_around(angle, p, outward[i], placement_rules{out, i, -1}, reach_scale) && placed;
        out.labels.push_back(std::move(angle));
    }

    // The value of side i beside its middle, on the side away from vertex i;
    // where something is in the way, further out or along the side.
    for (int i = 0; i < 3; ++i) {
        const point p = v[i], q = v[(i + 1) % 3], r = v[(i + 2) % 3];
        const point middle = 0.5 * (q + r);
        const point along = unit_vector(r - q);
        point normal{-along.y, along.x};
        if ((p.x - middle.x) * normal.x + (p.y - middle.y) * normal.y > 0) normal = -1.0 * normal;
        label side{{}, sizes.value(), colours.values, false, joined({side_letters[mode == 0 ? 0 : 1][i], " = ", t.fields[i]}), sizes.spacing()};
        const double reach = side.reach(normal);
        // Off the ends of the side it would be as near the next side, which
        // its coordinates' rounding could tip: first a place plainly nearer,
        // and only where there is none one nearer at all.
        bool clear = false;
        for (const double nearer : {0.05, 0.0}) {
            const placement_rules rules{out, -1, i, false, nearer};
            for (double further = 0; further <= 48 * reach_scale && !clear; further += 4 * reach_scale) {
                for (const double share : {0.0, 0.15, -0.15, 0.3, -0.3, 0.45, -0.45}) {
                    label tried = side;
                    tried.centre = middle + share * side_px[i] * along + (reach + further) * normal;
                    if (rules.allows(tried)) {
                        side.centre = tried.centre;
                        clear = true;
                        break;
                    }
                }
            }
            if (!clear) clear = place_around(side, middle, normal, rules, reach_scale);
            if (clear) break;
        }
        placed = clear && placed;
        out.labels.push_back(std::move(side));
    }
    return out;
}

// The top left corner of triangle n's panel.
point panel_corner(std::size_t n, bool stacked)
{
    const double along = drawing_panel * static_cast<double>(n);
    return stacked ? point{0, along} : point{along, 0};
}

// The triangles laid out at `scale`, each centred in its panel by all it draws.
std::vector<layout> lay_out_all(std::span<const shown_triangle> triangles, double scale, int mode, int unit,
                                const angle_unit& k, const drawing_colours& colours, const label_sizes& sizes,
                                bool stacked, bool& placed)
{
    std::vector<layout> all;
    const double top = sizes.caption_room_of(triangles.size());
    placed = true;
    for (std::size_t n = 0; n < triangles.size(); ++n) {
        const std::array<point, 3> plane = plane_vertices(triangles[n].values, k);
        std::array<point, 3> v;
        for (int i = 0; i < 3; ++i) v[i] = {plane[i].x * scale, -plane[i].y * scale};  // y turned downwards
        layout l = lay_out(triangles[n], v, mode, unit, colours, sizes, placed);
        const box b = l.bounds();
        const point centre = panel_corner(n, stacked) + point{drawing_panel / 2, (drawing_panel + top) / 2};
        l.shift(centre - point{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        all.push_back(std::move(l));
    }
    return all;
}

void draw(std::string& svg, const layout& l, const drawing_colours& colours)
{
    svg += "<polygon points=\"";
    for (int i = 0; i < 3; ++i) put(svg, {i ? " " : "", num(l.v[i].x), ",", num(l.v[i].y)});
    put(svg, {"\" fill=\"", colour(colours.fill), "\" fill-opacity=\"0.12\" stroke=\"", colour(colours.outline),
              "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"/>\n"});
    for (int i = 0; i < 3; ++i) {
        const point p = l.v[i];
        const point to_q = unit_vector(l.v[(i + 1) % 3] - p), to_r = unit_vector(l.v[(i + 2) % 3] - p);
        std::string d;
        if (l.right_angle_at == i) {
            const point s1 = p + l.square * to_q, s2 = s1 + l.square * to_r, s3 = p + l.square * to_r;
            d = joined({"M", num(s1.x), ",", num(s1.y), " L", num(s2.x), ",", num(s2.y), " L", num(s3.x), ",",
                        num(s3.y)});
        } else {
            // In two halves through the bisector: each under a right angle,
            // so the rounded end points never let the arc flip outside.
            const double radius = l.arc_radii[i];
            const point from = p + radius * to_q, to = p + radius * to_r;
            const point middle = p + radius * unit_vector(to_q + to_r);
            const bool clockwise = to_q.x * to_r.y - to_q.y * to_r.x > 0;
            const std::string arc = joined({" A", num(radius), ",", num(radius), " 0 0 ", clockwise ? "1 " : "0 "});
            d = joined({"M", num(from.x), ",", num(from.y), arc, num(middle.x), ",", num(middle.y), arc, num(to.x), ",",
                        num(to.y)});
        }
        put(svg, {"<path d=\"", d, "\" fill=\"none\" stroke=\"", colour(colours.marks), "\" stroke-width=\"1.5\"/>\n"});
    }
    for (const label& t : l.labels) {
        // The baseline a little below the centre puts the digits' middle on it.
        put(svg, {"<text x=\"", num(t.centre.x), "\" y=\"", num(t.centre.y + 0.35 * t.size), "\" font-size=\"",
                  num(t.size), "\" text-anchor=\"middle\" fill=\"", colour(t.fill), "\"",
                  t.bold ? " font-weight=\"bold\"" : "", ">", escaped(t.text), "</text>\n"});
    }
}

// A caption as XML character data.
std::string escaped_text(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        if (ch == '<') out += "&lt;";
        else if (ch == '>') out += "&gt;";
        else if (ch == '&') out += "&amp;";
        else out += ch;
    }
    return out;
}

}  // namespace

std::string triangle_svg(std::span<const shown_triangle> triangles, int mode, int unit,
                         const drawing_colours& colours, std::array<std::string_view, 2> captions,
                         const drawing_style& style)
{
    if (triangles.empty()) return {};
    const angle_unit k = make_angle_unit(unit);
    const bool stacked = style.stacked && triangles.size() > 1;
    const double wanted = style.label_scale > 0 ? style.label_scale : 1.0;
    const double least = std::min(wanted, std::max(1.0, least_enlarged * wanted));
    const double top = label_sizes{}.caption_room_of(triangles.size());

    // One scale for all, so that equal sides are drawn equally long: the
    // largest at which the triangles fill the panels inside the margin and
    // their labels stay clear of the edges.
    double scale = 0;
    for (const shown_triangle& t : triangles) {
        const std::array<point, 3> v = plane_vertices(t.values, k);
        double left = v[0].x, right = v[0].x, low = v[0].y, high = v[0].y;
        for (const point& p : v) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            low = std::min(low, p.y), high = std::max(high, p.y);
        }
        const double longest = std::max({right - left, high - low, 1e-300});
        const double s = (drawing_panel - 2 * drawing_margin - top) / longest;
        scale = scale == 0 ? s : std::min(scale, s);
    }
    // The labels at their wanted size where the triangle can make room for
    // them; else a little smaller, until they fit or are as small as they go
    // (where the triangle shrinks as far as it must, and a label with no
    // place at all stands where it first tried).
    const double first_scale = scale;
    label_sizes sizes{wanted};
    std::vector<layout> laid;
    for (;;) {
        const bool last = sizes.scale <= least;
        const double room_top = sizes.caption_room_of(triangles.size());
        scale = first_scale;
        bool placed = true;
        laid = lay_out_all(triangles, scale, mode, unit, k, colours, sizes, stacked, placed);
        bool fits = false;
        for (int tries = 0; tries < 60; ++tries) {
            double room = 1;
            for (const layout& l : laid) {
                const box b = l.bounds();
                room = std::min({room, (drawing_panel - 2 * edge) / b.width(),
                                 (drawing_panel - 2 * edge - room_top) / b.height()});
            }
            if (room >= 1) {
                fits = true;
                break;
            }
            const double smaller = scale * std::max(0.5, room * 0.98);
            if (!last && smaller < least_triangle * first_scale) break;
            scale = smaller;
            laid = lay_out_all(triangles, scale, mode, unit, k, colours, sizes, stacked, placed);
        }
        if (last || (fits && placed)) break;
        sizes.scale = std::max(least, sizes.scale * 0.9);
    }

    const double across = stacked ? 1 : static_cast<double>(triangles.size());
    const double width = drawing_panel * across;
    const double height = drawing_panel * static_cast<double>(triangles.size()) / across;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    put(svg, {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", num(width), "\" height=\"", num(height),
              "\" viewBox=\"0 0 ", num(width), " ", num(height), "\" font-family=\"Helvetica, Arial, sans-serif\">\n"});
    put(svg, {"<rect width=\"", num(width), "\" height=\"", num(height), "\" fill=\"", colour(colours.paper),
              "\"/>\n"});
    for (std::size_t n = 0; n < laid.size(); ++n) {
        svg += "<g>\n";
        if (laid.size() > 1) {
            const point corner = panel_corner(n, stacked);
            put(svg, {"<text x=\"", num(corner.x + edge), "\" y=\"", num(corner.y + caption_baseline * sizes.scale),
                      "\" font-size=\"", num(sizes.caption()), "\" font-weight=\"bold\" fill=\"", colour(colours.values),
                      "\">", escaped_text(captions[std::min<std::size_t>(n, 1)]), "</text>\n"});
        }
        draw(svg, laid[n], colours);
        svg += "</g>\n";
    }
    if (laid.size() > 1) {
        // Between the panels, short of the edges.
        const point from = stacked ? point{16, drawing_panel} : point{drawing_panel, 16};
        const point to = stacked ? point{drawing_panel - 16, drawing_panel} : point{drawing_panel, drawing_panel - 16};
        put(svg, {"<line x1=\"", num(from.x), "\" y1=\"", num(from.y), "\" x2=\"", num(to.x), "\" y2=\"", num(to.y),
                  "\" stroke=\"", colour(colours.values), "\" stroke-opacity=\"0.25\" stroke-width=\"1\"/>\n"});
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace quilvane
