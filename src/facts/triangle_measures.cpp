#include "facts/triangle_measures.h"

#include <cmath>

namespace quilvane {
namespace {

double median(double opposite, double left, double right)
{
    return std::sqrt(2 * left * left + 2 * right * right - opposite * opposite) / 2;
}

// The cosine form keeps its precision in flat triangles, where the form
// from the sides alone subtracts nearly equal squares.
double bisector(double left, double right, double angle_radians)
{
    return 2 * left * right * std::cos(angle_radians / 2) / (left + right);
}

}  // namespace

triangle_measures measure_triangle(const triangle& t, const angle_unit& k)
{
    triangle_measures m;
    m.area = t.a * t.b * std::sin(t.C * k.u) / 2;
    m.heights = {2 * m.area / t.a, 2 * m.area / t.b, 2 * m.area / t.c};
    m.medians = {median(t.a, t.b, t.c), median(t.b, t.c, t.a), median(t.c, t.a, t.b)};
    m.bisectors = {bisector(t.b, t.c, t.A * k.u), bisector(t.c, t.a, t.B * k.u), bisector(t.a, t.b, t.C * k.u)};
    m.inradius = m.area / ((t.a + t.b + t.c) / 2);
    m.circumradius = t.a * t.b * t.c / (4 * m.area);
    return m;
}

}  // namespace quilvane
