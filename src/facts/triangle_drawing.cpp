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

constexpr double label_size = 13;      // font size of the values
constexpr double letter_size = 16;     // font size of the vertex letters
constexpr double arc_radius = 22;      // of an angle's arc, at most
constexpr double square_side = 12;     // of the right-angle mark
constexpr double gap = 4;              // between a label and the line or point it belongs to
constexpr double edge = 16;            // the least room between a label and the panel's edge
constexpr double caption_room = 40;    // above the drawing, for the panel's caption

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
            ems += ch == ' ' || ch == '.' ? 0.28 : (ch >= '0' && ch <= '9') ? 0.56 : 0.62;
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
    std::array<double, 3> arc_radii{};  // of each vertex's arc
    int right_angle_at = -1;            // the vertex with the square instead of an arc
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
        for (label& l : labels) l.centre = l.centre + by;
    }
};

// Signed distance of `p` from the line through q and r, positive on the side of `inside`.
double distance_inside(point p, point q, point r, point inside)
{
    const point n = unit_vector(point{-(r - q).y, (r - q).x});
    const double sign = (inside.x - q.x) * n.x + (inside.y - q.y) * n.y < 0 ? -1 : 1;
    return sign * ((p.x - q.x) * n.x + (p.y - q.y) * n.y);
}

// Whether the label's box lies inside the triangle, `gap` clear of every side
// and of the arc of radius `radius` about vertex `at`.
bool fits_inside(const label& l, const std::array<point, 3>& v, int at, double radius,
                 const std::vector<label>& placed)
{
    const box b = l.bounds();
    for (const label& other : placed) {
        if (overlap(b, other.bounds())) return false;
    }
    const point corners[] = {{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}};
    for (int side = 0; side < 3; ++side) {
        const point q = v[(side + 1) % 3], r = v[(side + 2) % 3];
        for (const point& c : corners) {
            if (distance_inside(c, q, r, v[side]) < gap) return false;
        }
    }
    const point p = v[at];
    const double dx = std::max(std::fabs(p.x - l.centre.x) - l.half_width(), 0.0);
    const double dy = std::max(std::fabs(p.y - l.centre.y) - l.half_height(), 0.0);
    return std::hypot(dx, dy) >= radius + gap;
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

    for (int i = 0; i < 3; ++i) {
        const point p = v[i], q = v[(i + 1) % 3], r = v[(i + 2) % 3];
        const point inward = unit_vector(incentre - p), outward = -1.0 * inward;
        const double radius = t.right_angle_at == i ? square_side * std::sqrt(2.0)
                              : std::min(arc_radius, 0.3 * std::min(length(q - p), length(r - p)));
        out.arc_radii[i] = radius;

        label letter{{}, letter_size, colours.outline, true, std::string(vertex_letters[i])};
        letter.centre = p + letter.reach(outward) * outward;

        // The angle's value on its bisector inside the angle, as near the
        // vertex as it fits clear of the sides, the arc and the values placed
        // so far; a narrow angle, or a small drawing, puts it outside, under
        // or over the vertex letter.
        label angle{{}, label_size, colours.values, false,
                    joined({angle_letters[i], " = ", with_unit_mark(t.fields[3 + i], unit)})};
        const double near_q = length(q - p) / (length(q - p) + length(r - p));
        // Further in than a little beyond the arc it would seem to belong to
        // the other angles.
        const double deepest = std::min(length(q + near_q * (r - q) - p), radius + angle.half_width() + 30);
        bool inside = false;
        for (double d = radius + gap; d <= deepest && !inside; d += 1) {
            angle.centre = p + d * inward;
            inside = fits_inside(angle, v, i, radius, out.labels);
        }
        if (!inside) {
            const double below = outward.y >= 0 ? 1 : -1;
            angle.centre = letter.centre + point{0, below * (letter.half_height() + angle.half_height())};
        }
        out.labels.push_back(std::move(letter));
        out.labels.push_back(std::move(angle));
    }

    // The value of side i beside its middle, on the side away from vertex i;
    // where a vertex's labels are in the way, further out or along the side.
    for (int i = 0; i < 3; ++i) {
        const point p = v[i], q = v[(i + 1) % 3], r = v[(i + 2) % 3];
        const point middle = 0.5 * (q + r);
        const point along = unit_vector(r - q);
        point normal{-along.y, along.x};
        if ((p.x - middle.x) * normal.x + (p.y - middle.y) * normal.y > 0) normal = -1.0 * normal;
        label side{{}, label_size, colours.values, false,
                   joined({side_letters[mode == 0 ? 0 : 1][i], " = ", t.fields[i]})};
        const double reach = side.reach(normal);
        side.centre = middle + reach * normal;
        bool clear = false;
        for (double further = 0; further <= 48 && !clear; further += 4) {
            for (const double slide : {0.0, 12.0, -12.0, 24.0, -24.0}) {
                const label tried{middle + slide * along + (reach + further) * normal, side.size, side.fill, false,
                                  side.text};
                clear = std::none_of(out.labels.begin(), out.labels.end(),
                                     [&](const label& other) { return overlap(tried.bounds(), other.bounds()); });
                if (clear) {
                    side.centre = tried.centre;
                    break;
                }
            }
        }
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
            const point s1 = p + square_side * to_q, s2 = s1 + square_side * to_r, s3 = p + square_side * to_r;
            d = joined({"M", num(s1.x), ",", num(s1.y), " L", num(s2.x), ",", num(s2.y), " L", num(s3.x), ",",
                        num(s3.y)});
        } else {
            const double radius = l.arc_radii[i];
            const point from = p + radius * to_q, to = p + radius * to_r;
            const bool clockwise = to_q.x * to_r.y - to_q.y * to_r.x > 0;
            d = joined({"M", num(from.x), ",", num(from.y), " A", num(radius), ",", num(radius), " 0 0 ",
                        clockwise ? "1 " : "0 ", num(to.x), ",", num(to.y)});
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

}  // namespace

std::string triangle_svg(std::span<const shown_triangle> triangles, int mode, int unit,
                         const drawing_colours& colours)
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
    static constexpr std::string_view captions[] = {"First triangle", "Second triangle"};
    for (std::size_t n = 0; n < laid.size(); ++n) {
        svg += "<g>\n";
        if (laid.size() > 1) {
            put(svg, {"<text x=\"", num(drawing_panel * static_cast<double>(n) + edge),
                      "\" y=\"28\" font-size=\"13\" font-weight=\"bold\" fill=\"", colour(colours.values), "\">",
                      captions[std::min<std::size_t>(n, 1)], "</text>\n"});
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
