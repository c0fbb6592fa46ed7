#pragma once
// The details of the solution the fields show, as the results panel shows
// them: the drawing to scale, each triangle's eight values as the fields
// show them with its measures and kind, and how it was solved. Where two
// triangles fit the given values, both, the one not in the fields with a
// link that puts it there.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "facts/solve_steps.h"
#include "facts/triangle_drawing.h"
#include "facts/triangle_facts.h"
#include "solver/triangle_solver.h"

namespace quilvane {

// The solve behind the fields, worked again from their given values, and
// which of its triangles the fields show.
struct solve_details {
    solve_request request;
    solve_outcome outcome;
    triangle_facts facts;
    solve_steps steps;
    int shown = 0;  // 0 the solver's triangle, 1 the second one
};

// Solves `request` (the fields as a shown solution leaves them: the given
// values selectable, the computed ones not) again and finds which triangle
// `shown` holds: the second one when its eight texts are the second
// triangle's. None when the request does not solve.
std::optional<solve_details> details_of(const solve_request& request, const coefficient_row& shown);

// The link that puts triangle `which` (0 or 1) into the fields, and back.
std::string show_triangle_link(int which);
std::optional<int> triangle_of_link(std::string_view href);

// The name the document gives its drawing (an <img src>).
inline constexpr std::string_view details_drawing_name = "details-drawing";

// The panel text in `language` (a fragment with "<br>" lines, for the
// results document's tidying): the drawing at `drawing_width` x
// `drawing_height` pixels, the triangles and the steps, in the document's
// text colour; the link underlined in `link_colour` ("#rrggbb").
std::string details_text(const solve_details& details, int language, int drawing_width, int drawing_height,
                         std::string_view link_colour = "#931c22");

// The drawing of the details: both triangles side by side when two fit, so
// twice as wide as high (or one above the other, `style.stacked`, twice as
// high as wide); one otherwise.
// The captions above the two are in `language`.
std::string details_svg(const solve_details& details, const drawing_colours& colours, int language,
                        const drawing_style& style = {});
double details_drawing_aspect(const solve_details& details, const drawing_style& style = {});  // width over height

// The fields of triangle `which` (0 or 1) as a shown solution: every value
// as the facts show it, the given ones still selectable.
coefficient_row triangle_row(const solve_details& details, int which);

// Whether two rows hold the same values (unit marks aside) and flags.
bool same_values(const coefficient_row& a, const coefficient_row& b);

// The result text of a shown solution, as the solver writes it: a line
// "title: value<br>" per field, then "<br>".
std::string result_text_of(const std::array<std::string, field_count>& titles, const coefficient_row& row);

}  // namespace quilvane
