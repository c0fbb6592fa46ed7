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

constexpr double label_size = 13;  // font size of the values
constexpr double letter_size = 16;  // font size of the vertex letters
constexpr double arc_radius = 22;  // of an angle's arc, at most
constexpr double square_side = 12;  // of the right-angle mark
constexpr double gap = 4;  // between a label and the line or point it belongs to
constexpr double edge = 16;  // the least room between a label and the panel's edge
constexpr double caption_room = 40;  // above the drawing, for the panel's caption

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

bool overlap(const box& a, const box& b)
{
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

// A label centred on `centre`, with the room its text takes: an average
// glyph of Helvetica is a little over half the font size wide.
struct label {
    point centre;
    double size = label_size;
    std::uint32_t fill = 0;
    bool bold = false;
    std::string text;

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
    // vector), for the text to clear it by `gap`.
    double reach(point d) const { return gap + std::fabs(d.x) * half_width() + std::fabs(d.y) * half_height(); }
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

    bool allows(const label& candidate) const
    {
        const box b = candidate.bounds();
        for (const label& other : l.labels) {
            if (overlap(b, other.bounds())) return false;
        }
        for (int i = 0; i < 3; ++i) {
            if (segment_touches(l.v[(i + 1) % 3], l.v[(i + 2) % 3], b, gap)) return false;
            if ((i != vertex || inside) && box_distance(l.v[i], b) < l.arc_radii[i] + gap) return false;
            const std::vector<point>& mark = l.marks[i];
            for (std::size_t n = 1; n < mark.size(); ++n) {
                if (segment_touches(mark[n - 1], mark[n], b, gap / 2)) return false;
            }
        }
        const point c = candidate.centre;
        for (int i = 0; i < 3; ++i) {
            if (vertex >= 0 && i != vertex && !(length(c - l.v[vertex]) < length(c - l.v[i]))) return false;
            if (side >= 0 && i != side &&
                !(segment_distance(c, l.v[(side + 1) % 3], l.v[(side + 2) % 3]) <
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
// way by growing steps, at growing distances; the label takes the first the
// rules allow, else the first one tried.
void place_around(label& l, point p, point d, const placement_rules& rules)
{
    for (double further = 0; further <= 120; further += 3) {
        for (int step = 0; step <= 24; ++step) {
            const double turn = (step % 2 ? 1 : -1) * ((step + 1) / 2) * 15.0;
            const point dir = rotated(d, turn * M_PI / 180);
            label tried = l;
            tried.centre = p + (further + tried.reach(dir)) * dir;
            if (rules.allows(tried)) {
                l.centre = tried.centre;
                return;
            }
        }
    }
    l.centre = p + l.reach(d) * d;
}

layout lay_out(const shown_triangle& t, const std::array<point, 3>& v, int mode, int unit,
               const drawing_colours& colours)
{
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
        label letter{{}, letter_size, colours.outline, true, std::string(vertex_letters[i])};
        place_around(letter, v[i], outward[i], placement_rules{out, i, -1});
        out.labels.push_back(std::move(letter));
    }

    // The angle's value on its bisector inside the angle, as near the vertex
    // as it fits; a narrow angle, or a small drawing, puts it outside beside
    // the vertex letter. Either way nearer its own vertex than any other.
    for (int i = 0; i < 3; ++i) {
        const point p = v[i];
        const double radius = out.arc_radii[i];
        label angle{{}, label_size, colours.values, false, joined({angle_letters[i], " = ", with_unit_mark(t.fields[3 + i], unit)})};
        const placement_rules within{out, i, -1, true};
        bool inside = false;
        for (double d = radius + gap; d <= radius + angle.half_width() + 30 && !inside; d += 1) {
            angle.centre = p + d * inward[i];
            inside = within.allows(angle);
        }
        if (!inside) place_around(angle, p, outward[i], placement_rules{out, i, -1});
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
        label side{{}, label_size, colours.values, false, joined({side_letters[mode == 0 ? 0 : 1][i], " = ", t.fields[i]})};
        const placement_rules rules{out, -1, i};
        const double reach = side.reach(normal);
        bool clear = false;
        for (double further = 0; further <= 48 && !clear; further += 4) {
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
        if (!clear) place_around(side, middle, normal, rules);
        out.labels.push_back(std::move(side));
    }
    return out;
}

// The triangles laid out at `scale`, each centred in its panel by all it draws.
std::vector<layout> lay_out_all(std::span<const shown_triangle> triangles, double scale, int mode, int unit,
                                const angle_unit& k, const drawing_colours& colours)
{
    std::vector<layout> all;
    const double top = triangles.size() > 1 ? caption_room : 0;
    for (std::size_t n = 0; n < triangles.size(); ++n) {
        const std::array<point, 3> plane = plane_vertices(triangles[n].values, k);
        std::array<point, 3> v;
        for (int i = 0; i < 3; ++i) v[i] = {plane[i].x * scale, -plane[i].y * scale};  // y turned downwards
        layout l = lay_out(triangles[n], v, mode, unit, colours);
        const box b = l.bounds();
        const point centre{drawing_panel * (static_cast<double>(n) + 0.5), (drawing_panel + top) / 2};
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
                         const drawing_colours& colours, std::array<std::string_view, 2> captions)
{
    if (triangles.empty()) return {};
    const angle_unit k = make_angle_unit(unit);
    const double top = triangles.size() > 1 ? caption_room : 0;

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
    std::vector<layout> laid = lay_out_all(triangles, scale, mode, unit, k, colours);
    for (int tries = 0; tries < 60; ++tries) {
        double room = 1;
        for (const layout& l : laid) {
            const box b = l.bounds();
            room = std::min({room, (drawing_panel - 2 * edge) / b.width(), (drawing_panel - 2 * edge - top) / b.height()});
        }
        if (room >= 1) break;
        scale *= std::max(0.5, room * 0.98);
        laid = lay_out_all(triangles, scale, mode, unit, k, colours);
    }

    const double width = drawing_panel * static_cast<double>(triangles.size());
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    put(svg, {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", num(width), "\" height=\"", num(drawing_panel),
              "\" viewBox=\"0 0 ", num(width), " ", num(drawing_panel), "\" font-family=\"Helvetica, Arial, sans-serif\">\n"});
    put(svg, {"<rect width=\"", num(width), "\" height=\"", num(drawing_panel), "\" fill=\"", colour(colours.paper),
              "\"/>\n"});
    for (std::size_t n = 0; n < laid.size(); ++n) {
        svg += "<g>\n";
        if (laid.size() > 1) {
            put(svg, {"<text x=\"", num(drawing_panel * static_cast<double>(n) + edge),
                      "\" y=\"28\" font-size=\"13\" font-weight=\"bold\" fill=\"", colour(colours.values), "\">",
                      escaped_text(captions[std::min<std::size_t>(n, 1)]), "</text>\n"});
        }
        draw(svg, laid[n], colours);
        svg += "</g>\n";
    }
    if (laid.size() > 1) {
        put(svg, {"<line x1=\"", num(drawing_panel), "\" y1=\"16\" x2=\"", num(drawing_panel), "\" y2=\"",
                  num(drawing_panel - 16), "\" stroke=\"", colour(colours.values),
                  "\" stroke-opacity=\"0.25\" stroke-width=\"1\"/>\n"});
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace quilvane
