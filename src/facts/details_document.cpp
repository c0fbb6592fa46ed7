/*
 * Works a solve again from its request and turns it into panel text, a drawing and rows of field
 * values. details_of comes first: it fills the solve_details that the text, the drawing and the
 * rows are made from, with the facts before the steps because the steps read them. The triangles
 * are numbered alike throughout, 0 for the solver's and 1 for the second, so the number
 * triangle_of_link reads from a link is the one triangle_row takes. Whether facts.second is
 * present decides the titles, the link and the drawing's shape.
 */
#include "facts/details_document.h"

#include <vector>

#include "facts/steps_text.h"
#include "i18n/own_words.h"
#include "solver/unit_mark.h"

namespace quilvane {
namespace {

constexpr std::string_view link_prefix = "quilvane:show-triangle-";

// Text put into the document as it reads: a step's "<" is a sign, not a tag.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Each character of the input is looked at once, so the ampersand of an entity just written is
    // not escaped again. Quotes pass unchanged: the result fits between tags, not inside an
    // attribute value.
    for (const char ch : text) {
        if (ch == '<') {
            out += "&lt;";
        } else if (ch == '>') {
            out += "&gt;";
        } else if (ch == '&') {
            out += "&amp;";
        } else {
            out += ch;
        }
    }
    return out;
}

const std::string& word(int language, own_word_id id) { return own_word(language, id); }

own_word_id word_of(side_kind kind)
{
    switch (kind) {
    case side_kind::equilateral: return own_word_id::equilateral;
    case side_kind::isosceles: return own_word_id::isosceles;
    case side_kind::scalene: break;
    }
    return own_word_id::scalene;
}

own_word_id word_of(angle_kind kind)
{
    switch (kind) {
    case angle_kind::right: return own_word_id::right;
    case angle_kind::obtuse: return own_word_id::obtuse;
    case angle_kind::acute: break;
    }
    return own_word_id::acute;
}

// "<b>Measures</b>", then "Height h<sub>a</sub>: 6.74" and the rest a line
// each, then the kind.
void put_measures(std::string& out, const shown_measures& m, const shown_triangle& t, int mode, int language)
{
    out += "<b>" + word(language, own_word_id::measures) + "</b><br>";
    // "Height h<sub>a</sub>": the measure's letter, the side's name below it.
    const auto put_three = [&](own_word_id name, std::string_view letter, const std::array<std::string, 3>& values) {
        // Mode and index pick the side's name: in mode 1 the second median reads m with b below
        // it, in mode 0 the first height has h below it.
        for (int i = 0; i < 3; ++i) {
            out += word(language, name) + " " + std::string(letter) + "<sub>" + std::string(value_symbol(mode, i)) +
                   "</sub>: " + values[static_cast<std::size_t>(i)] + "<br>";
        }
    };
    put_three(own_word_id::height, "h", m.heights);
    put_three(own_word_id::median, "m", m.medians);
    put_three(own_word_id::angle_bisector, "l", m.bisectors);
    out += word(language, own_word_id::inradius) + ": " + m.inradius + "<br>";
    out += word(language, own_word_id::circumradius) + ": " + m.circumradius + "<br>";
    out += word(language, own_word_id::type) + ": " + word(language, word_of(t.sides)) +
           word(language, own_word_id::kind_separator) + word(language, word_of(t.angles)) + "<br>";
}

}  // namespace

std::optional<solve_details> details_of(const solve_request& request, const coefficient_row& shown)
{
    solve_outcome outcome = solve_triangle(request);
    std::optional<triangle_facts> facts = facts_of(request, outcome);
    if (!facts) return std::nullopt;
    // The outcome and the facts are moved into d, so from here on only d's members may be read.
    solve_details d{request, std::move(outcome), std::move(*facts), {}, 0};
    d.steps = steps_of(d.request, d.outcome, d.facts);
    if (d.facts.second) {
        // One text that differs is enough to leave shown at 0. The second triangle's texts carry
        // no unit marks, so the marks of the fields are stripped before comparing.
        bool second = true;
        for (int i = 0; i < field_count; ++i)
            second = second && strip_unit_marks(shown[i].value) == d.facts.second->fields[i];
        d.shown = second ? 1 : 0;
    }
    return d;
}

std::string show_triangle_link(int which) { return std::string(link_prefix) + std::to_string(which); }

std::optional<int> triangle_of_link(std::string_view href)
{
    // Whole links are compared, so a number such as "01" or a link of another kind gives none
    // instead of a wrong triangle.
    if (href == show_triangle_link(0)) return 0;
    if (href == show_triangle_link(1)) return 1;
    return std::nullopt;
}

std::string details_text(const solve_details& d, int language, int drawing_width, int drawing_height,
                         std::string_view link_colour)
{
    const int mode = d.request.mode, unit = d.request.unit;
    std::string out;
    out.reserve(4096);
    // The drawing's line as high as the drawing, not the text's 1.3 times.
    out += "<div style=\"line-height: 1.0;\"><img src=\"" + std::string(details_drawing_name) + "\" width=\"" +
           std::to_string(drawing_width) + "\" height=\"" + std::to_string(drawing_height) + "\"></div>";
    const bool two = d.facts.second.has_value();
    const auto put_triangle = [&](int which, const shown_triangle& t, const shown_measures& m) {
        if (two) {
            const own_word_id title = which == 0 ? own_word_id::first_triangle : own_word_id::second_triangle;
            out += "<br><b>" + word(language, title) + "</b><br>";
        }
        for (int i = 0; i < field_count; ++i) {
            const std::string& value = t.fields[static_cast<std::size_t>(i)];
            // Fields 3 to 5 are the angles and take the unit mark; sides, perimeter and area stay
            // bare. Escaping comes after the mark is added, so the mark is treated as text too.
            out += escaped(d.request.titles[static_cast<std::size_t>(i)]) + ": " +
                   escaped(i >= 3 && i <= 5 ? with_unit_mark(value, unit) : value) + "<br>";
        }
        put_measures(out, m, t, mode, language);
        if (two && which != d.shown) {
            // In the theme's colour, or the browser would draw its own blue;
            // the rest of the text takes the document's colour.
            out += "<a href=\"" + show_triangle_link(which) + "\" style=\"color: " + std::string(link_colour) +
                   "; text-decoration: underline;\">" + word(language, own_word_id::show_this_triangle) + "</a><br>";
        }
    };
    // The solver's triangle comes first even when the fields show the second one; only the place
    // of the link changes with d.shown.
    put_triangle(0, d.facts.first, d.facts.measures);
    if (two) put_triangle(1, *d.facts.second, d.facts.second_measures);
    if (!d.steps.steps.empty()) {
        // A step is long: it wraps at the panel's edge, as on paper.
        out += "<br><b>" + word(language, own_word_id::how_it_was_solved) + "</b><br><div style=\"white-space: normal;\">";
        for (const std::string& line : steps_lines(d.steps, language)) out += escaped(line) + "<br>";
        out += "</div>";
    }
    return out;
}

std::string details_svg(const solve_details& d, const drawing_colours& colours, int language, const drawing_style& style)
{
    std::vector<shown_triangle> triangles{d.facts.first};
    if (d.facts.second) triangles.push_back(*d.facts.second);
    return triangle_svg(triangles, d.request.mode, d.request.unit, colours,
                        {own_word(language, own_word_id::first_triangle), own_word(language, own_word_id::second_triangle)},
                        style);
}

double details_drawing_aspect(const solve_details& d, const drawing_style& style)
{
    // An image 300 pixels wide is thus 300 high for one triangle, 150 for two side by side and 600
    // for two stacked.
    if (!d.facts.second) return 1.0;
    return style.stacked ? 0.5 : 2.0;
}

coefficient_row triangle_row(const solve_details& d, int which)
{
    // The solver's entries bring the selectable flags; for the second triangle only the texts are
    // replaced, so the given fields stay selectable. Asking for triangle 1 when there is none
    // gives the solver's row.
    coefficient_row row = d.outcome.entries;
    if (which == 1 && d.facts.second) {
        for (int i = 0; i < field_count; ++i) row[static_cast<std::size_t>(i)].value = d.facts.second->fields[i];
    }
    return row;
}

bool same_values(const coefficient_row& a, const coefficient_row& b)
{
    for (int i = 0; i < field_count; ++i) {
        // Texts are compared, not numbers: "3.5" and "3.50" count as different.
        if (a[i].selectable != b[i].selectable || strip_unit_marks(a[i].value) != strip_unit_marks(b[i].value))
            return false;
    }
    return true;
}

std::string result_text_of(const std::array<std::string, field_count>& titles, const coefficient_row& row)
{
    std::string out;
    for (int i = 0; i < field_count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        out += titles[at] + ": " + row[at].value + "<br>";
    }
    out += "<br>";
    return out;
}

}  // namespace quilvane
