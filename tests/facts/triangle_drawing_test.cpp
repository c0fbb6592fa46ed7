/*
 * Checks the SVG drawing of a solved triangle, or of two side by side where both fit the input.
 * The draw helper solves a case, collects the first and, if present, the second triangle, and
 * renders them in that order. The geometry test reads the vertices back out of the SVG text and
 * measures them against the solved sides, pairing polygons and triangles by position. The label
 * tests search the same text for names, values and colours.
 */
#include "facts/triangle_drawing.h"

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "typed_request.h"

namespace quilvane {
namespace {

// A position in SVG pixels, where y grows downwards: a smaller y is higher up in the picture.
struct point {
    double x, y;
};

double distance(point p, point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The vertices A, B, C of every triangle the drawing holds, in order.
std::vector<std::array<point, 3>> polygons_of(const std::string& svg)
{
    std::vector<std::array<point, 3>> out;
    // Matches only polygons whose first attribute is points, with plain decimals and single spaces
    // between the pairs. A change of that format finds no polygons and shows up as a wrong count.
    // The delimiter re is needed because the pattern itself holds a bracket followed by a quote,
    // which would end a plain raw string.
    const std::regex polygon(R"re(<polygon points="([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polygon); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        out.push_back({point{std::stod(m[1]), std::stod(m[2])}, point{std::stod(m[3]), std::stod(m[4])},
                       point{std::stod(m[5]), std::stod(m[6])}});
    }
    return out;
}

struct drawing_case {
    const char* name;
    int mode, unit;
    std::array<std::string, 6> typed;
    // How many triangles the input allows, and so how many polygons and panels the drawing must
    // have.
    std::size_t triangles;
};

void PrintTo(const drawing_case& c, std::ostream* os) { *os << c.name; }

// The SVG with the triangles it was made from, in drawing order: polygon n shows triangles[n].
struct drawn {
    std::string svg;
    std::vector<shown_triangle> triangles;
};

drawn draw(const drawing_case& c)
{
    const solve_request rq = test::typed_request(c.mode, c.typed, c.unit);
    const solve_outcome out = solve_triangle(rq);
    const std::optional<triangle_facts> facts = facts_of(rq, out);
    // Without facts the result stays empty, so a case that fails to solve is caught by the count
    // of triangles instead of reading an empty optional.
    if (!facts) return {};
    drawn d;
    d.triangles.push_back(facts->first);
    if (facts->second) d.triangles.push_back(*facts->second);
    d.svg = triangle_svg(d.triangles, c.mode, c.unit, drawing_colours{});
    return d;
}

class Drawing : public ::testing::TestWithParam<drawing_case> {};

// Drawn to scale: the distances between the vertices stand in the ratio of
// the sides (a = |BC|, b = |CA|, c = |AB|), every triangle at one scale, and
// each inside its own 400 x 400 panel.
TEST_P(Drawing, VertexDistancesStandInTheRatioOfTheSides)
{
    const drawn d = draw(GetParam());
    ASSERT_EQ(d.triangles.size(), GetParam().triangles);
    const auto polygons = polygons_of(d.svg);
    // Must stop the test on a mismatch, since the loop uses the polygon's number as an index into
    // d.triangles.
    ASSERT_EQ(polygons.size(), d.triangles.size()) << d.svg;
    std::optional<double> scale;
    for (std::size_t n = 0; n < polygons.size(); ++n) {
        const auto& [A, B, C] = polygons[n];
        const triangle& t = d.triangles[n].values;
        // Pixels per unit of length, taken from the whole perimeter so that no single side sets
        // the measure. If 3-4-5 had drawn sides of 180, 240 and 300, this would be 720 / 12 = 60,
        // and each side is then checked against its length times 60.
        const double per_unit = (distance(B, C) + distance(C, A) + distance(A, B)) / (t.a + t.b + t.c);
        // Coordinates have two decimals: allow a hundredth of a pixel each way.
        EXPECT_NEAR(distance(B, C), t.a * per_unit, 0.03);
        EXPECT_NEAR(distance(C, A), t.b * per_unit, 0.03);
        EXPECT_NEAR(distance(A, B), t.c * per_unit, 0.03);
        // The first triangle has nothing to be compared with; a second one may differ from it by 2
        // percent.
        if (scale) {
            EXPECT_NEAR(per_unit, *scale, 0.02 * *scale);
        }
        scale = per_unit;
        for (const point& p : {A, B, C}) {
            // Panels lie side by side: the first spans x from 0 to 400, the second from 400 to
            // 800, and y is the same for both.
            EXPECT_GE(p.x, 400.0 * static_cast<double>(n));
            EXPECT_LE(p.x, 400.0 * static_cast<double>(n + 1));
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 400);
        }
        // Side b lies level, B above it.
        EXPECT_NEAR(A.y, C.y, 0.01);
        EXPECT_LT(B.y, A.y);
    }
    const std::string width = std::to_string(400 * polygons.size());
    EXPECT_NE(d.svg.find("viewBox=\"0 0 " + width + " 400\""), std::string::npos);
}

// The shapes strain the fit into the panel: a sliver of 1, 100, 100, legs of 30 and 1, and obtuse
// angles at A. With 9, 3, 7 the angle at A is obtuse as 81 > 9 + 49, so B lies beyond the end of
// side b.
INSTANTIATE_TEST_SUITE_P(
    Facts, Drawing,
    ::testing::Values(drawing_case{"RightThreeFourFive", 0, 0, {"3", "4", "", "", "", ""}, 1},
                      drawing_case{"Equilateral", 1, 0, {"1", "1", "1", "", "", ""}, 1},
                      drawing_case{"ObtuseAtA", 1, 0, {"9", "3", "7", "", "", ""}, 1},
                      drawing_case{"Flat", 1, 0, {"1", "100", "100", "", "", ""}, 1},
                      drawing_case{"TallInRadians", 0, 1, {"30", "1", "", "", "", ""}, 1},
                      drawing_case{"ObtuseFromTwoSidesAndTheAngleBetween", 1, 0, {"7", "3", "", "", "", "38.2"}, 1},
                      drawing_case{"TwoTriangles", 1, 0, {"5", "7", "", "30", "", ""}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingLabels, NameTheVerticesSidesAndAnglesWithTheirMarks)
{
    const drawn d = draw({"", 1, 0, {"5", "7", "", "30", "", ""}, 2});
    // The brackets around a text pin the whole label, so a = 5 would not be found in a = 5.0. Both
    // values of c are sought because the two triangles share one SVG.
    for (const char* text : {">A<", ">B<", ">C<", ">a = 5<", ">b = 7<", ">c = 9.63<", ">c = 2.49<",
                             ">\xCE\xB1 = 30\xCB\x9A<", ">\xCE\xB2 = 135.57\xCB\x9A<", ">\xCE\xB3 = 14.43\xCB\x9A<"}) {
        EXPECT_NE(d.svg.find(text), std::string::npos) << text;
    }
    // Mode 0 names the sides h, b and H, and in radians the right angle reads 1.57 rad.
    const drawn right = draw({"", 0, 1, {"3", "4", "", "", "", ""}, 1});
    for (const char* text : {">h = 3<", ">b = 4<", ">H = 5<", ">\xCE\xB3 = 1.57 rad<"}) {
        EXPECT_NE(right.svg.find(text), std::string::npos) << text;
    }
}

TEST(DrawingLabels, UseTheGivenColours)
{
    const solve_request rq = test::typed_request(0, {"3", "4", "", "", "", ""});
    const std::optional<triangle_facts> facts = facts_of(rq, solve_triangle(rq));
    ASSERT_TRUE(facts);
    // Five different values, so that each must reach the text by itself. 0x0a0b0c also shows that
    // a leading zero is kept, in lower case and six digits.
    const drawing_colours colours{0xfefefe, 0x123456, 0xabcdef, 0x0a0b0c, 0x778899};
    const std::string svg = triangle_svg(std::vector<shown_triangle>{facts->first}, 0, 0, colours);
    for (const char* colour : {"#fefefe", "#123456", "#abcdef", "#0a0b0c", "#778899"}) {
        EXPECT_NE(svg.find(colour), std::string::npos) << colour;
    }
}

// No triangles must give an empty text, not an SVG of width 0.
TEST(DrawingLabels, NothingToDrawGivesNoText) { EXPECT_EQ(triangle_svg({}, 1, 0, drawing_colours{}), ""); }

}  // namespace
}  // namespace quilvane
