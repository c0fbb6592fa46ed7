#include "solver/triangle_cases.h"

#include <cmath>

#include "solver/solver_messages.h"

namespace quilvane {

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
    using std::acos, std::cos, std::sin, std::sqrt;
    double &a = t.a, &b = t.b, &c = t.c, &A = t.A, &B = t.B;
    const double w = k.w, u = k.u, Q = k.Q;
    const bool pa = present(a), pb = present(b), pc = present(c);
    const bool pA = present(A), pB = present(B);

    if (pa && pb) { c = sqrt(a * a + b * b); A = acos(b / c) * w; B = Q - A; return 1; }
    if (pa && pc) { b = sqrt(c * c - a * a); A = acos(b / c) * w; B = Q - A; return 2; }
    if (pb && pc) { a = sqrt(c * c - b * b); A = acos(b / c) * w; B = Q - A; return 3; }
    if (pa && pA) { B = Q - A; c = a / sin(A * u); b = sqrt(c * c - a * a); return 4; }
    if (pa && pB) { A = Q - B; c = a / cos(B * u); b = sqrt(c * c - a * a); return 5; }
    if (pb && pA) { B = Q - A; c = b / cos(A * u); a = sqrt(c * c - b * b); return 6; }
    if (pb && pB) { A = Q - B; c = b / sin(B * u); a = sqrt(c * c - b * b); return 7; }
    if (pc && pA) { B = Q - A; a = c * sin(A * u); b = sqrt(c * c - a * a); return 8; }
    if (pc && pB) { A = Q - B; b = c * cos(A * u); a = sqrt(c * c - b * b); return 9; }
    return 0;
}

int solve_general_triangle(triangle& t, const angle_unit& k)
{
    using std::acos, std::asin, std::cos, std::sin, std::sqrt;
    double &a = t.a, &b = t.b, &c = t.c, &A = t.A, &B = t.B, &C = t.C;
    const double w = k.w, u = k.u, R = k.R;
    const bool pa = present(a), pb = present(b), pc = present(c);
    const bool pA = present(A), pB = present(B), pC = present(C);

    if (pa && pb && pc) {
        A = acos((b * b + c * c - a * a) / (2 * b * c)) * w;
        B = acos((a * a + c * c - b * b) / (2 * a * c)) * w;
        C = R - A - B;
        return 1;
    }
    if (pa && pb && pA) {
        B = asin(sin(A * u) * b / a) * w; C = R - A - B; c = a * sin(C * u) / sin(A * u);
        return 2;
    }
    if (pa && pb && pB) {
        A = asin(sin(B * u) * a / b) * w; C = R - A - B; c = a * sin(C * u) / sin(A * u);
        return 3;
    }
    if (pa && pb && pC) {
        c = sqrt(a * a + b * b - 2 * a * b * cos(C * u)); A = asin(sin(C * u) * a / c) * w;
        if (a * a > b * b + c * c) A = R - A;
        B = R - A - C;
        return 4;
    }
    if (pa && pc && pA) {
        C = asin(sin(A * u) * c / a) * w; B = R - A - C; b = a * sin(B * u) / sin(A * u);
        return 5;
    }
    if (pa && pc && pB) {
        b = sqrt(a * a + c * c - 2 * a * c * cos(B * u)); A = asin(sin(B * u) * a / b) * w;
        if (a * a > b * b + c * c) A = R - A;
        C = R - A - B;
        return 6;
    }
    if (pa && pc && pC) {
        A = asin(sin(C * u) * a / c) * w; B = R - A - C; b = a * sin(B * u) / sin(A * u);
        return 7;
    }
    if (pb && pc && pA) {
        a = sqrt(b * b + c * c - 2 * b * c * cos(A * u)); B = asin(sin(A * u) * b / a) * w;
        if (b * b > a * a + c * c) B = R - B;
        C = R - A - B;
        return 8;
    }
    if (pb && pc && pB) {
        C = asin(sin(B * u) * c / b) * w; A = R - B - C; a = b * sin(A * u) / sin(B * u);
        return 9;
    }
    if (pb && pc && pC) {
        B = asin(sin(C * u) * b / c) * w; A = R - B - C; a = b * sin(A * u) / sin(B * u);
        return 10;
    }
    if (pa && pA && pB) {
        C = R - A - B; b = a * sin(B * u) / sin(A * u); c = a * sin(C * u) / sin(A * u);
        return 11;
    }
    if (pa && pA && pC) {
        B = R - A - C; c = a * sin(C * u) / sin(A * u); b = a * sin(B * u) / sin(A * u);
        return 12;
    }
    if (pa && pB && pC) {
        A = R - B - C; c = a * sin(C * u) / sin(A * u); b = a * sin(B * u) / sin(A * u);
        return 13;
    }
    if (pb && pA && pB) {
        C = R - A - B; a = b * sin(A * u) / sin(B * u); c = b * sin(C * u) / sin(B * u);
        return 14;
    }
    if (pb && pA && pC) {
        B = R - A - C; a = b * sin(A * u) / sin(B * u); c = b * sin(C * u) / sin(B * u);
        return 15;
    }
    if (pb && pB && pC) {
        A = R - B - C; a = b * sin(A * u) / sin(B * u); c = b * sin(C * u) / sin(B * u);
        return 16;
    }
    if (pc && pA && pB) {
        C = R - A - B; a = c * sin(A * u) / sin(C * u); b = c * sin(B * u) / sin(C * u);
        return 17;
    }
    if (pc && pA && pC) {
        B = R - A - C; a = c * sin(A * u) / sin(C * u); b = c * sin(B * u) / sin(C * u);
        return 18;
    }
    if (pc && pB && pC) {
        A = R - B - C; a = c * sin(A * u) / sin(C * u); b = c * sin(B * u) / sin(C * u);
        return 19;
    }
    return 0;
}

}  // namespace quilvane
