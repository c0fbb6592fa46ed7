#include "facts/triangle_measures.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "solver/triangle_solver.h"
#include "typed_request.h"

namespace quilvane {
namespace {

struct point {
    double x, y;
};

double distance(point p, point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The identities that tie the measures together, on triangles the solver
// solved from random sides and angles in both units: the area both ways
// round, each height from the area, and the medians and bisectors against
// the triangle's own vertices (a median ends at the middle of its side, a
// bisector where it divides the side in the ratio of the other two).
TEST(TriangleMeasures, AgreeWithOneAnotherOnRandomTriangles)
{
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> side(0.5, 50), share(0.1, 0.8);
    int checked = 0;
    for (int n = 0; n < 400; ++n) {
        const int unit = n % 2;
        const angle_unit k = make_angle_unit(unit);
        std::array<std::string, 6> typed;
        if (n % 4 < 2) {
            // Three sides that make a triangle.
            const double a = side(rng), b = side(rng);
            const double c = std::fabs(a - b) + (a + b - std::fabs(a - b)) * share(rng);
            typed = {std::to_string(a), std::to_string(b), std::to_string(c), "", "", ""};
        } else {
            // Two sides and the angle between them.
            typed = {std::to_string(side(rng)), std::to_string(side(rng)), "", "", "",
                     std::to_string(k.R * share(rng))};
        }
        const solve_request rq = test::typed_request(1, typed, unit);
        const solve_outcome out = solve_triangle(rq);
        if (out.status != solve_status::solved) continue;
        ++checked;
        const triangle& t = out.solved;
        const triangle_measures m = measure_triangle(t, k);
        SCOPED_TRACE(testing::Message() << "a " << t.a << " b " << t.b << " c " << t.c << " unit " << unit);

        const double tolerance = 1e-9;
        const double s = (t.a + t.b + t.c) / 2;
        EXPECT_NEAR(m.area, std::sqrt(s * (s - t.a) * (s - t.b) * (s - t.c)), tolerance * m.area * 10);
        EXPECT_NEAR(m.area, m.inradius * s, tolerance * m.area);
        EXPECT_NEAR(m.area, t.a * t.b * t.c / (4 * m.circumradius), tolerance * m.area);
        const double sides[] = {t.a, t.b, t.c};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.heights[i], 2 * m.area / sides[i], tolerance * m.heights[i]);

        // The vertices: A at the origin, C on the x axis, B above it.
        const double alpha = t.A * k.u;
        const point A{0, 0}, C{t.b, 0}, B{t.c * std::cos(alpha), t.c * std::sin(alpha)};
        ASSERT_NEAR(distance(B, C), t.a, 1e-9 * t.a);
        const point vertex[] = {A, B, C};
        const point ends[3][2] = {{B, C}, {C, A}, {A, B}};
        for (int i = 0; i < 3; ++i) {
            const point p = ends[i][0], q = ends[i][1];
            const point middle{(p.x + q.x) / 2, (p.y + q.y) / 2};
            EXPECT_NEAR(m.medians[i], distance(vertex[i], middle), tolerance * m.medians[i]);
            // |p foot| : |foot q| = |vertex p| : |vertex q|.
            const double near = distance(vertex[i], p), far = distance(vertex[i], q);
            const point foot{p.x + (q.x - p.x) * near / (near + far), p.y + (q.y - p.y) * near / (near + far)};
            EXPECT_NEAR(m.bisectors[i], distance(vertex[i], foot), tolerance * m.bisectors[i]);
            // The height is the distance of the vertex from the line of its side.
            const double cross = std::fabs((q.x - p.x) * (vertex[i].y - p.y) - (q.y - p.y) * (vertex[i].x - p.x));
            EXPECT_NEAR(m.heights[i], cross / distance(p, q), 1e-8 * m.heights[i]);
        }
    }
    EXPECT_GT(checked, 350);
}

// In a flat isosceles triangle the median, the height and the bisector to
// the long side are one line; the sides' form of the median cancels there.
TEST(TriangleMeasures, FlatIsoscelesMedianIsItsHeight)
{
    const std::array<std::array<std::string, 6>, 3> flat{{
        {"", "99999999", "99999999", "179.999999", "", ""},
        {"", "1", "1", "179.9999", "", ""},
        {"", "1000", "1000", "179.99999999", "", ""},
    }};
    for (const auto& typed : flat) {
        const solve_outcome out = solve_triangle(test::typed_request(1, typed));
        ASSERT_EQ(out.status, solve_status::solved) << out.text;
        const triangle_measures m = measure_triangle(out.solved, make_angle_unit(0));
        SCOPED_TRACE(typed[3]);
        EXPECT_GT(m.heights[0], 0);
        EXPECT_NEAR(m.medians[0], m.heights[0], 1e-9 * m.heights[0]);
        EXPECT_NEAR(m.bisectors[0], m.heights[0], 1e-9 * m.heights[0]);
    }
}

}  // namespace
}  // namespace quilvane
