#include "solver/triangle_cases.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "solver/digit_loss.h"
#include "solver/solver_messages.h"

namespace quilvane {

namespace {

// The angle opposite z, in radians, of the triangle with sides x, y, z, in
// the form that keeps its digits for needle-like and flat triangles: the
// differences are taken so that each one is exact or of nearly exact terms.
double angle_opposite(double z, double x, double y)
{
    if (x < y) std::swap(x, y);
    const double mu = y >= z ? z - (x - y) : y - (x - z);
    return 2 * std::atan(std::sqrt(((x - y) + z) * mu / ((x + (y + z)) * ((x - z) + y))));
}

// The angle opposite x from the sides' cosine law, unless acos near 1 or -1
// magnifies the rounding of its argument.
double angle_from_sides(double x, double y, double z, double w)
{
    const double cosine = (y * y + z * z - x * x) / (2 * y * z);
    const double plain = std::acos(cosine) * w;
    const double error = (x * x + y * y + z * z) / (4 * y * z) * inverse_error(cosine) * w;
    return loses_digits(error, plain) ? angle_opposite(x, y, z) * w : plain;
}

// Two sides x, y and the angle G between them: the third side z, then the
// angle X opposite x. The cosine law cancels for a small G between nearly
// equal sides, and the inverse sine of sin(G) x / z is ill-conditioned (or
// pushed past 1) where X is near the right angle; both then take a form
// that is not.
void side_angle_side(double x, double y, double G, double& z, double& X, const angle_unit& k)
{
    const double u = k.u, w = k.w, R = k.R;
    z = std::sqrt(x * x + y * y - 2 * x * y * std::cos(G * u));
    // The relative error of z: the angle found from it inherits it, so it
    // must stay far below what the sides alone could show.
    double z_error = roundoff * 2 * (x * x + y * y) / (z * z);
    if (loses_digits(z_error * z, z) || !(z_error <= 1e-12)) {
        const double half = std::sin(G * u / 2);
        z = std::sqrt((x - y) * (x - y) + 4 * x * y * half * half);
        z_error = 4 * roundoff;
    }
    const double sine = sine_of(G, k) * x / z;
    X = std::asin(sine) * w;
    if (x * x > y * y + z * z) X = R - X;
    // The inverse sine's slope magnifies the relative error of its argument:
    // a few roundoffs of its own and that of z. Past 1 the slope is infinite.
    const double slope = sine / std::sqrt(std::max(1 - sine * sine, 0.0));
    if (loses_digits((4 * roundoff + z_error) * slope * w, X)) {
        // y - x cos(G), kept apart as (y - x) + 2 x sin^2(G / 2) for a tiny G.
        const double half = std::sin(G * u / 2);
        X = std::atan2(x * sine_of(G, k), (y - x) + 2 * x * half * half) * w;
    }
}

// The angle found by the inverse sine in a side-side-angle case. Where the
// side is the height the sine is 1, but its rounding may leave it a few
// units either side: the triangle is then right, never refused.
double side_side_angle(double sine, const angle_unit& k)
{
    return std::fabs(sine - 1) <= 8 * roundoff ? k.Q : std::asin(sine) * k.w;
}

}  // namespace

std::string_view broken_rule(const triangle& t, const angle_unit& k)
{
    const double a = t.a, b = t.b, c = t.c, A = t.A, B = t.B, C = t.C;
    const double Q = k.Q, R = k.R;
    if (C == Q && (A >= Q || B >= Q || A + B > Q)) return msg_wrong_angles;
    if (A >= R || B >= R || C >= R || A + B + C > R) return msg_wrong_angles;
    if (C == Q && c > 0 && (a >= c || b >= c)) return msg_wrong_hypotenuse;
    if (a > 0 && b > 0 && c > 0 && (a + b <= c || a + c <= b || b + c <= a)) return msg_wrong_sides;
    if (a == 0 && b == 0 && c == 0) return msg_no_side;
    return {};
}

int solve_right_triangle(triangle& t, const angle_unit& k)
{
    using std::acos, std::atan2, std::cos, std::sin, std::sqrt;
    double &a = t.a, &b = t.b, &c = t.c, &A = t.A, &B = t.B;
    const double w = k.w, u = k.u, Q = k.Q;
    const bool pa = present(a), pb = present(b), pc = present(c);
    const bool pA = present(A), pB = present(B);

    // A short leg: the difference of the squares cancels, the product of
    // the hypotenuse and a sine does not.
    const auto short_leg = [&](double& leg, double other, double angle) {
        if (loses_digits(leg_error(c, other), leg)) leg = c * sin(angle * u);
    };
    // A tiny alpha: acos near 1 magnifies the rounding of b / c.
    const auto tiny_alpha = [&] {
        if (loses_digits(inverse_error(b / c) * w, A)) A = atan2(a, b) * w;
    };
    // A divisor cos(x) near the right angle: sin of the small complement.
    const auto by_cosine = [&](double side, double angle, double complement) {
        const double plain = side / cos(angle * u);
        return loses_digits(cosine_error(angle * u) * plain, plain) ? side / sin(complement * u) : plain;
    };

    if (pa && pb) {
        c = sqrt(a * a + b * b);
        A = acos(b / c) * w;
        tiny_alpha();
        B = Q - A;
        return 1;
    }
    if (pa && pc) {
        b = sqrt(c * c - a * a);
        if (loses_digits(leg_error(c, a), b)) b = sqrt((c - a) * (c + a));
        A = acos(b / c) * w;
        tiny_alpha();
        B = Q - A;
        return 2;
    }
    if (pb && pc) {
        a = sqrt(c * c - b * b);
        if (loses_digits(leg_error(c, b), a)) a = sqrt((c - b) * (c + b));
        A = acos(b / c) * w;
        tiny_alpha();
        B = Q - A;
        return 3;
    }
    if (pa && pA) {
        B = Q - A;
        c = a / sin(A * u);
        b = sqrt(c * c - a * a);
        short_leg(b, a, B);
        return 4;
    }
    if (pa && pB) {
        A = Q - B;
        c = by_cosine(a, B, A);
        b = sqrt(c * c - a * a);
        short_leg(b, a, B);
        return 5;
    }
    if (pb && pA) {
        B = Q - A;
        c = by_cosine(b, A, B);
        a = sqrt(c * c - b * b);
        short_leg(a, b, A);
        return 6;
    }
    if (pb && pB) {
        A = Q - B;
        c = b / sin(B * u);
        a = sqrt(c * c - b * b);
        short_leg(a, b, A);
        return 7;
    }
    if (pc && pA) {
        B = Q - A;
        a = c * sin(A * u);
        b = sqrt(c * c - a * a);
        short_leg(b, a, B);
        return 8;
    }
    if (pc && pB) {
        A = Q - B;
        b = c * cos(A * u);
        if (loses_digits(cosine_error(A * u) * b, b)) b = c * sin(B * u);
        a = sqrt(c * c - b * b);
        short_leg(a, b, A);
        return 9;
    }
    return 0;
}

int solve_general_triangle(triangle& t, const angle_unit& k)
{
    double &a = t.a, &b = t.b, &c = t.c, &A = t.A, &B = t.B, &C = t.C;
    const double w = k.w, R = k.R;
    const bool pa = present(a), pb = present(b), pc = present(c);
    const bool pA = present(A), pB = present(B), pC = present(C);

    if (pa && pb && pc) {
        A = angle_from_sides(a, b, c, w);
        B = angle_from_sides(b, a, c, w);
        C = R - A - B;
        return 1;
    }
    if (pa && pb && pA) {
        B = side_side_angle(sine_of(A, k) * b / a, k);
        C = R - A - B;
        c = a * sine_of(C, k) / sine_of(A, k);
        return 2;
    }
    if (pa && pb && pB) {
        A = side_side_angle(sine_of(B, k) * a / b, k);
        C = R - A - B;
        c = a * sine_of(C, k) / sine_of(A, k);
        return 3;
    }
    if (pa && pb && pC) {
        side_angle_side(a, b, C, c, A, k);
        B = R - A - C;
        return 4;
    }
    if (pa && pc && pA) {
        C = side_side_angle(sine_of(A, k) * c / a, k);
        B = R - A - C;
        b = a * sine_of(B, k) / sine_of(A, k);
        return 5;
    }
    if (pa && pc && pB) {
        side_angle_side(a, c, B, b, A, k);
        C = R - A - B;
        return 6;
    }
    if (pa && pc && pC) {
        A = side_side_angle(sine_of(C, k) * a / c, k);
        B = R - A - C;
        b = a * sine_of(B, k) / sine_of(A, k);
        return 7;
    }
    if (pb && pc && pA) {
        side_angle_side(b, c, A, a, B, k);
        C = R - A - B;
        return 8;
    }
    if (pb && pc && pB) {
        C = side_side_angle(sine_of(B, k) * c / b, k);
        A = R - B - C;
        a = b * sine_of(A, k) / sine_of(B, k);
        return 9;
    }
    if (pb && pc && pC) {
        B = side_side_angle(sine_of(C, k) * b / c, k);
        A = R - B - C;
        a = b * sine_of(A, k) / sine_of(B, k);
        return 10;
    }
    if (pa && pA && pB) {
        C = R - A - B;
        b = a * sine_of(B, k) / sine_of(A, k);
        c = a * sine_of(C, k) / sine_of(A, k);
        return 11;
    }
    if (pa && pA && pC) {
        B = R - A - C;
        c = a * sine_of(C, k) / sine_of(A, k);
        b = a * sine_of(B, k) / sine_of(A, k);
        return 12;
    }
    if (pa && pB && pC) {
        A = R - B - C;
        c = a * sine_of(C, k) / sine_of(A, k);
        b = a * sine_of(B, k) / sine_of(A, k);
        return 13;
    }
    if (pb && pA && pB) {
        C = R - A - B;
        a = b * sine_of(A, k) / sine_of(B, k);
        c = b * sine_of(C, k) / sine_of(B, k);
        return 14;
    }
    if (pb && pA && pC) {
        B = R - A - C;
        a = b * sine_of(A, k) / sine_of(B, k);
        c = b * sine_of(C, k) / sine_of(B, k);
        return 15;
    }
    if (pb && pB && pC) {
        A = R - B - C;
        a = b * sine_of(A, k) / sine_of(B, k);
        c = b * sine_of(C, k) / sine_of(B, k);
        return 16;
    }
    if (pc && pA && pB) {
        C = R - A - B;
        a = c * sine_of(A, k) / sine_of(C, k);
        b = c * sine_of(B, k) / sine_of(C, k);
        return 17;
    }
    if (pc && pA && pC) {
        B = R - A - C;
        a = c * sine_of(A, k) / sine_of(C, k);
        b = c * sine_of(B, k) / sine_of(C, k);
        return 18;
    }
    if (pc && pB && pC) {
        A = R - B - C;
        a = c * sine_of(A, k) / sine_of(C, k);
        b = c * sine_of(B, k) / sine_of(C, k);
        return 19;
    }
    return 0;
}

}  // namespace quilvane
