#include "facts/triangle_measures.h"

#include <cmath>

#include "solver/digit_loss.h"

namespace quilvane {
namespace {

// From the sides alone, unless the opposite side is nearly the sum of the
// other two (a flat triangle) and the squares cancel: then from the angle
// between them, 4 m^2 = (left - right)^2 + 4 left right cos^2(angle / 2).
double median(double opposite, double left, double right, double angle, const angle_unit& k)
{
    const double plain = std::sqrt(2 * left * left + 2 * right * right - opposite * opposite) / 2;
    const double error = roundoff * (2 * left * left + 2 * right * right + opposite * opposite) / (4 * plain);
    if (!loses_digits(error, plain)) return plain;
    const double half = cosine_of_half(angle, k);
    return std::sqrt((left - right) * (left - right) + 4 * left * right * half * half) / 2;
}

// The cosine form keeps its precision in flat triangles, where the form
// from the sides alone subtracts nearly equal squares.
double bisector(double left, double right, double angle, const angle_unit& k)
{
    return 2 * left * right * cosine_of_half(angle, k) / (left + right);
}

}  // namespace

triangle_measures measure_triangle(const triangle& t, const angle_unit& k)
{
    triangle_measures m;
    m.area = t.a * t.b * sine_of(t.C, k) / 2;
    m.heights = {2 * m.area / t.a, 2 * m.area / t.b, 2 * m.area / t.c};
    m.medians = {median(t.a, t.b, t.c, t.A, k), median(t.b, t.c, t.a, t.B, k), median(t.c, t.a, t.b, t.C, k)};
    m.bisectors = {bisector(t.b, t.c, t.A, k), bisector(t.c, t.a, t.B, k), bisector(t.a, t.b, t.C, k)};
    m.inradius = m.area / ((t.a + t.b + t.c) / 2);
    m.circumradius = t.a * t.b * t.c / (4 * m.area);
    return m;
}

}  // namespace quilvane
