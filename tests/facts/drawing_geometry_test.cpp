// The geometry of the drawing, read back from the SVG over a few hundred
// random triangles of every shape, at the worksheet's size of labels and at
// the larger sizes a screen asks for, side by side and stacked: each
// corner's mark inside its own corner, no label on another label, a side or
// a mark, each label nearer its own vertex (or side) than any other, a
// vertex's letter and angle on the vertex's side of the opposite side, and
// the labels as large as asked wherever the triangle can make room.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "facts/triangle_drawing.h"
#include "support/case_names.h"
#include "typed_request.h"

namespace quilvane {
namespace {

struct point {
    double x = 0, y = 0;
};

point operator-(point p, point q) { return {p.x - q.x, p.y - q.y}; }
double distance(point p, point q) { return std::hypot(p.x - q.x, p.y - q.y); }
double cross(point p, point q) { return p.x * q.y - p.y * q.x; }

double segment_distance(point p, point q, point r)
{
    const point d = r - q;
    const double l2 = d.x * d.x + d.y * d.y;
    const double t = l2 > 0 ? std::clamp(((p.x - q.x) * d.x + (p.y - q.y) * d.y) / l2, 0.0, 1.0) : 0.0;
    return distance(p, {q.x + t * d.x, q.y + t * d.y});
}

struct text_box {
    double left, right, top, bottom;
    std::string text;
    bool bold;
    double size = 0;
    point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// Whether the segment crosses the inside of the box (Liang-Barsky clipping).
bool crosses(point q, point r, const text_box& b)
{
    double t0 = 0, t1 = 1;
    const point d = r - q;
    const double p[] = {-d.x, d.x, -d.y, d.y};
    const double w[] = {q.x - b.left, b.right - q.x, q.y - b.top, b.bottom - q.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (w[i] <= 0) return false;
        } else if (p[i] < 0) {
            t0 = std::max(t0, w[i] / p[i]);
        } else {
            t1 = std::min(t1, w[i] / p[i]);
        }
    }
    return t0 < t1;
}

// One panel of the drawing: the triangle, each corner's mark as points
// along it, and the labels as the boxes their texts take (the drawing's own
// measure of a glyph: digits 0.56 of the font size, blanks and points 0.28,
// other characters 0.62; as tall as the font size, the baseline 0.35 of it
// below the middle).
struct panel {
    std::array<point, 3> v;
    std::array<std::vector<point>, 3> marks;
    std::vector<text_box> labels;
};

point parsed_point(const std::string& text)
{
    const std::size_t comma = text.find(',');
    return {std::stod(text.substr(0, comma)), std::stod(text.substr(comma + 1))};
}

// The points of a mark path about vertex `v`: a polyline as it is, each arc
// sampled along the way its sweep flag turns.
std::vector<point> mark_points(const std::string& d, point v)
{
    std::vector<point> out;
    std::istringstream in(d);
    std::string word;
    while (in >> word) {
        if (word[0] == 'M' || word[0] == 'L') {
            out.push_back(parsed_point(word.substr(1)));
        } else if (word[0] == 'A') {
            std::string rotation, large, sweep, to;
            in >> rotation >> large >> sweep >> to;
            const point from = out.back(), end = parsed_point(to);
            // The arc under a straight angle (large-arc 0) about the vertex;
            // its sweep must turn the same way, unless the ends are too close
            // for two-decimal coordinates to tell.
            EXPECT_EQ(large, "0");
            const double a0 = std::atan2(from.y - v.y, from.x - v.x);
            double turn = std::remainder(std::atan2(end.y - v.y, end.x - v.x) - a0, 2 * M_PI);
            if (distance(from, end) > 0.05) {
                EXPECT_EQ(sweep, turn > 0 ? "1" : "0") << "an arc drawn the other way round";
            }
            const double r = distance(from, v);
            for (int n = 1; n <= 16; ++n) {
                const double a = a0 + turn * n / 16;
                out.push_back({v.x + r * std::cos(a), v.y + r * std::sin(a)});
            }
        }
    }
    return out;
}

std::vector<panel> panels_of(const std::string& svg)
{
    std::vector<panel> out;
    const std::regex polygon(R"re(<polygon points="([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+)")re");
    const std::regex path(R"re(<path d="([^"]*)")re");
    const std::regex text(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)" font-size="([0-9.]+)"[^>]*?( font-weight="bold")?>([^<]*)</text>)re");
    std::size_t from = 0;
    for (std::size_t at = svg.find("<g>", from); at != std::string::npos; at = svg.find("<g>", from)) {
        const std::size_t end = svg.find("</g>", at);
        const std::string group = svg.substr(at, end - at);
        from = end;
        std::smatch m;
        if (!std::regex_search(group, m, polygon)) continue;
        panel p;
        for (int i = 0; i < 3; ++i) p.v[i] = {std::stod(m[1 + 2 * i]), std::stod(m[2 + 2 * i])};
        int corner = 0;
        for (auto it = std::sregex_iterator(group.begin(), group.end(), path); it != std::sregex_iterator() && corner < 3;
             ++it, ++corner) {
            p.marks[corner] = mark_points((*it)[1], p.v[corner]);
        }
        for (auto it = std::sregex_iterator(group.begin(), group.end(), text); it != std::sregex_iterator(); ++it) {
            const std::smatch& t = *it;
            const double size = std::stod(t[3]);
            const std::string content = t[5];
            if (content == "First triangle" || content == "Second triangle") continue;  // the panel's caption
            double ems = 0;
            for (const char ch : content) {
                if ((static_cast<unsigned char>(ch) & 0xc0) == 0x80) continue;
                ems += ch == ' ' || ch == '.' ? 0.28 : (ch >= '0' && ch <= '9') ? 0.56
                                                                                : 0.62;
            }
            const double x = std::stod(t[1]), middle = std::stod(t[2]) - 0.35 * size;
            p.labels.push_back({x - size * ems / 2, x + size * ems / 2, middle - size / 2, middle + size / 2, content,
                                t[4].matched, size});
        }
        out.push_back(std::move(p));
    }
    return out;
}

// The vertex a label names or measures, or the side, from its text.
int vertex_of(const text_box& l)
{
    static const std::string letters[] = {"A", "B", "C"}, angles[] = {"\xCE\xB1", "\xCE\xB2", "\xCE\xB3"};
    for (int i = 0; i < 3; ++i) {
        if ((l.bold && l.text == letters[i]) || l.text.rfind(angles[i] + " = ", 0) == 0) return i;
    }
    return -1;
}

int side_of(const text_box& l, int mode)
{
    static const std::string names[2][3] = {{"h", "b", "H"}, {"a", "b", "c"}};
    for (int i = 0; i < 3; ++i) {
        if (l.text.rfind(names[mode][i] + " = ", 0) == 0) return i;
    }
    return -1;
}

// A label box a quarter pixel smaller each way: coordinates carry two
// decimals, and boxes that merely touch do not overlap.
text_box shrunk(const text_box& b)
{
    return {b.left + 0.25, b.right - 0.25, b.top + 0.25, b.bottom - 0.25, b.text, b.bold, b.size};
}

bool overlap(const text_box& a, const text_box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void check_panel(const panel& p, int mode)
{
    // Every mark inside the triangle and nearer its own vertex than the others.
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(p.marks[i].empty()) << "corner " << i;
        for (const point& m : p.marks[i]) {
            for (int s = 0; s < 3; ++s) {
                const point q = p.v[(s + 1) % 3], r = p.v[(s + 2) % 3];
                const double inside = cross(r - q, m - q) * cross(r - q, p.v[s] - q) >= 0 ? 1 : -1;
                EXPECT_GE(inside * std::fabs(cross(r - q, m - q)) / distance(q, r), -0.05)
                    << "the mark of corner " << i << " leaves the triangle over side " << s;
            }
            EXPECT_LT(distance(m, p.v[i]), std::min(distance(m, p.v[(i + 1) % 3]), distance(m, p.v[(i + 2) % 3])))
                << "the mark of corner " << i << " reaches another corner";
        }
    }
    for (std::size_t n = 0; n < p.labels.size(); ++n) {
        const text_box b = shrunk(p.labels[n]);
        for (std::size_t o = n + 1; o < p.labels.size(); ++o) {
            EXPECT_FALSE(overlap(b, shrunk(p.labels[o]))) << b.text << " overlaps " << p.labels[o].text;
        }
        for (int s = 0; s < 3; ++s) {
            EXPECT_FALSE(crosses(p.v[(s + 1) % 3], p.v[(s + 2) % 3], b)) << b.text << " lies on side " << s;
            for (std::size_t k = 1; k < p.marks[s].size(); ++k) {
                EXPECT_FALSE(crosses(p.marks[s][k - 1], p.marks[s][k], b)) << b.text << " lies on the mark of " << s;
            }
        }
        const point c = b.centre();
        if (const int i = vertex_of(b); i >= 0) {
            EXPECT_LT(distance(c, p.v[i]), std::min(distance(c, p.v[(i + 1) % 3]), distance(c, p.v[(i + 2) % 3])))
                << b.text << " is nearer another vertex";
            const point q = p.v[(i + 1) % 3], r = p.v[(i + 2) % 3];
            EXPECT_GT(cross(r - q, p.v[i] - q) * cross(r - q, c - q), 0)
                << b.text << " stands across the opposite side, beside the other two vertices";
        } else if (const int s = side_of(b, mode); s >= 0) {
            const auto from_side = [&](int k) { return segment_distance(c, p.v[(k + 1) % 3], p.v[(k + 2) % 3]); };
            EXPECT_LT(from_side(s), std::min(from_side((s + 1) % 3), from_side((s + 2) % 3)))
                << b.text << " is nearer another side";
        } else {
            ADD_FAILURE() << "a label of nothing: " << b.text;
        }
    }
}

// Typed values for a random triangle of one of the shapes.
struct random_request {
    int mode, unit, dp;
    std::array<std::string, 6> typed;
};

random_request random_shape(std::mt19937_64& rng, int n)
{
    std::uniform_real_distribution<double> unit_interval(0, 1);
    const auto between = [&](double low, double high) { return low + (high - low) * unit_interval(rng); };
    const auto text = [](double v) {
        std::ostringstream s;
        s.precision(10);
        s << v;
        return s.str();
    };
    random_request r{1, static_cast<int>(rng() % 2), static_cast<int>(rng() % 9), {}};
    const double straight = r.unit == 0 ? 180 : M_PI;
    const double size = std::pow(10, between(-2, 4));
    switch (n % 7) {
    case 0:  // any three sides
    {
        const double a = size * between(0.2, 1), b = size * between(0.2, 1);
        r.typed = {text(a), text(b), text(std::fabs(a - b) + (a + b - std::fabs(a - b)) * between(0.05, 0.95)), "", "", ""};
        break;
    }
    case 1:  // thin: a tiny angle between two sides
        r.typed = {text(size), text(size * between(0.3, 1)), "", "", "", text(straight * between(0.0005, 0.02))};
        break;
    case 2:  // flat: an angle near the straight one
        r.typed = {text(size), text(size * between(0.05, 1)), "", "", "", text(straight * between(0.94, 0.9995))};
        break;
    case 3:  // a right triangle, often a thin one
        r.mode = 0;
        r.typed = {text(size), text(size * std::pow(10, between(-2.5, 2.5))), "", "", "", ""};
        break;
    case 4:  // isosceles or equilateral
        r.typed = {text(size), text(size), n % 2 ? text(size) : "", "", "", n % 2 ? "" : text(straight * between(0.05, 0.95))};
        break;
    case 5:  // two sides and an angle opposite one: often two triangles
    {
        const double angle = straight * between(0.03, 0.45);
        const double other = size, height = other * std::sin(angle * (r.unit == 0 ? M_PI / 180 : 1));
        r.typed = {text(height + (other - height) * between(0.02, 0.98)), text(other), "", text(angle), "", ""};
        break;
    }
    default:  // two angles and a side, one angle possibly obtuse
    {
        const double A = straight * between(0.02, 0.9);
        r.typed = {"", "", text(size), text(A), text((straight - A) * between(0.05, 0.95)), ""};
        break;
    }
    }
    return r;
}

// The worksheet's labels, and the ones a screen asks for: about 1.5 times
// as large on a phone in portrait (two triangles stacked), up to 1.75 times
// in landscape, where the drawing is low.
struct style_case {
    std::string name;
    drawing_style style;
};

void PrintTo(const style_case& c, std::ostream* out) { *out << c.name; }

const style_case style_cases[] = {
    {"worksheet", {}},
    {"phone stacked", {1.5, true}},
    {"landscape", {1.75, false}},
    {"large stacked", {1.75, true}},
};

class DrawingGeometry : public ::testing::TestWithParam<style_case> {};

TEST_P(DrawingGeometry, MarksAndLabelsKeepToTheirOwnPlaceOnRandomTriangles)
{
    const drawing_style& style = GetParam().style;
    // The labels' size: as asked where there is room, and never below the
    // least the drawing may take (0.6 of it, not below the worksheet's).
    const double wanted = 13 * style.label_scale, least = 13 * std::max(1.0, 0.6 * style.label_scale);
    std::mt19937_64 rng(18);
    int drawn = 0;
    for (int n = 0; n < 350; ++n) {
        const random_request r = random_shape(rng, n);
        const solve_request rq = test::typed_request(r.mode, r.typed, r.unit, r.dp);
        const std::optional<triangle_facts> facts = facts_of(rq, solve_triangle(rq));
        if (!facts) continue;
        std::vector<shown_triangle> triangles{facts->first};
        if (facts->second) triangles.push_back(*facts->second);
        const std::string svg = triangle_svg(triangles, r.mode, r.unit, drawing_colours{},
                                             {"First triangle", "Second triangle"}, style);
        const std::vector<panel> panels = panels_of(svg);
        ASSERT_EQ(panels.size(), triangles.size()) << svg;
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << " unit " << r.unit << " dp " << r.dp << " fields "
                                        << r.typed[0] << " | " << r.typed[1] << " | " << r.typed[2] << " | "
                                        << r.typed[3] << " | " << r.typed[4] << " | " << r.typed[5]);
        for (const panel& p : panels) {
            check_panel(p, r.mode);
            for (const text_box& l : p.labels) {
                if (l.bold) continue;  // the letters are larger, in the same proportion
                EXPECT_LE(l.size, wanted + 0.01) << l.text;
                EXPECT_GE(l.size, least - 0.01) << l.text;
            }
        }
        ++drawn;
    }
    EXPECT_GT(drawn, 300);
}

// Values as people type them, two places shown: the labels keep the size
// asked for, the triangle smaller where it must make room for them.
TEST_P(DrawingGeometry, EverydayTrianglesKeepTheLabelsAsLargeAsAsked)
{
    struct everyday {
        int mode;
        std::array<std::string, 6> typed;
    };
    const everyday requests[] = {
        {0, {"3", "4", "", "", "", ""}},
        {0, {"1", "40", "", "", "", ""}},
        {0, {"", "12.5", "13", "", "", ""}},
        {1, {"5", "7", "", "30", "", ""}},
        {1, {"3", "4", "5", "", "", ""}},
        {1, {"10", "10", "10", "", "", ""}},
        {1, {"2", "3", "4.9", "", "", ""}},
        {1, {"100", "120", "", "", "", "10"}},
        {1, {"", "", "5", "120", "20", ""}},
        {1, {"4", "5", "", "", "", "170"}},
        {1, {"6", "6", "", "", "", "20"}},
        {1, {"8", "15", "17", "", "", ""}},
    };
    const drawing_style& style = GetParam().style;
    for (const everyday& e : requests) {
        SCOPED_TRACE(testing::Message() << e.typed[0] << " | " << e.typed[1] << " | " << e.typed[2] << " | "
                                        << e.typed[3] << " | " << e.typed[4] << " | " << e.typed[5]);
        const solve_request rq = test::typed_request(e.mode, e.typed);
        const std::optional<triangle_facts> facts = facts_of(rq, solve_triangle(rq));
        ASSERT_TRUE(facts);
        std::vector<shown_triangle> triangles{facts->first};
        if (facts->second) triangles.push_back(*facts->second);
        const std::vector<panel> panels = panels_of(
            triangle_svg(triangles, e.mode, 0, drawing_colours{}, {"First triangle", "Second triangle"}, style));
        ASSERT_EQ(panels.size(), triangles.size());
        for (const panel& p : panels) {
            check_panel(p, e.mode);
            for (const text_box& l : p.labels)
                EXPECT_NEAR(l.size, l.bold ? 16 * style.label_scale : 13 * style.label_scale, 0.01) << l.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, DrawingGeometry, ::testing::ValuesIn(style_cases),
                         test_support::case_names(&style_case::name));

// The second triangle of a 5, b 7, alpha 30: beta is 135.57 degrees. Its
// value stands by B, above side b, not under it beside b's own value.
TEST_P(DrawingGeometry, AnObtuseAnglesValueStandsBesideItsVertex)
{
    const solve_request rq = test::typed_request(1, {"5", "7", "", "30", "", ""});
    const std::optional<triangle_facts> facts = facts_of(rq, solve_triangle(rq));
    ASSERT_TRUE(facts && facts->second);
    const std::vector<shown_triangle> triangles{facts->first, *facts->second};
    const std::vector<panel> panels =
        panels_of(triangle_svg(triangles, 1, 0, drawing_colours{}, {"First triangle", "Second triangle"}, GetParam().style));
    ASSERT_EQ(panels.size(), 2u);
    const panel& second = panels[1];
    const auto beta = std::find_if(second.labels.begin(), second.labels.end(),
                                   [](const text_box& l) { return l.text == "\xCE\xB2 = 135.57\xCB\x9A"; });
    ASSERT_NE(beta, second.labels.end());
    const double base = std::max(second.v[0].y, second.v[2].y);  // side b lies level, B above it
    EXPECT_LT(beta->bottom, base) << "under side b";
    check_panel(second, 1);
}

}  // namespace
}  // namespace quilvane
