#pragma once
// A solved triangle drawn to scale as an SVG document, for a worksheet:
// the vertices lettered A, B, C, each side with its value, each angle with
// its value and unit mark, a square at a right angle. Each triangle takes a
// 400 x 400 panel with a margin; a second triangle stands in a second panel
// to the right, at the same scale, so their common sides look alike.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "facts/triangle_facts.h"

namespace quilvane {

// Colours as 0xRRGGBB numbers.
struct drawing_colours {
    std::uint32_t paper = 0xffffff;  // the background
    std::uint32_t fill = 0xd51320;  // the triangle's area, drawn faintly
    std::uint32_t outline = 0x931c22;  // the sides and the vertex letters
    std::uint32_t values = 0x313131;  // the side and angle values
    std::uint32_t marks = 0xb92129;  // the angle arcs and the right-angle square
};

// How a reader sees the drawing. The worksheet's labels suit it at its own
// size; drawn smaller on a screen, they are enlarged to stay readable.
struct drawing_style {
    // The labels' size over the worksheet's. The drawing keeps it where there
    // is room (a smaller triangle first), and only where there is none at all
    // takes smaller labels, down to 0.6 of it (never below the worksheet's).
    double label_scale = 1;
    bool stacked = false;  // a second triangle below the first, not beside it
};

inline constexpr double drawing_value_size = 13;  // the font size of the values at the worksheet's size
inline constexpr double drawing_panel = 400;  // the side of one triangle's square panel
inline constexpr double drawing_margin = 56;  // at least between a panel's edge and the triangle, room for the labels

// The SVG document (UTF-8, ending in a line break) of one or two triangles.
// `mode` picks the side names (0: h, b, H as the right triangle's fields
// call them; 1: a, b, c) and `unit` the angles' mark (0 "˚", 1 " rad").
// The vertices are placed with A at the left end of side b, which lies
// level, C at its right end and B above: the polygon's points are A, B, C
// in that order. An empty span gives an empty text. Two triangles carry
// `captions` above them, in the reader's language (text, not markup).
// Every label stands clear of the others, of the sides and the marks, nearer
// its own vertex (or side) than any other, and a vertex's letter and angle on
// the vertex's side of the opposite side.
std::string triangle_svg(std::span<const shown_triangle> triangles, int mode, int unit,
                         const drawing_colours& colours,
                         std::array<std::string_view, 2> captions = {"First triangle", "Second triangle"},
                         const drawing_style& style = {});

}  // namespace quilvane
