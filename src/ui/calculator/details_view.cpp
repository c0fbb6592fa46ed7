// The details of the shown solution: the figure opens them in the results
// panel (the drawing to scale, both triangles where two fit, their measures
// and kinds, how it was solved), and a link there puts the other triangle
// into the fields as a solve of it.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/calculator/calculator_screen.h"
#include "i18n/full_captions.h"
#include "i18n/own_words.h"
#include "platform/contrast.h"
#include "platform/stage.h"
#include "results/results_document.h"
#include "storage/drawing_theme.h"
#include "ui/calculator/solve_request_for.h"

namespace quilvane {
namespace {

// `colour` as "#rrggbb", darkened step by step until it reads 4.5:1 against
// `background` (the orange theme's text colour does not).
std::string readable_colour(std::uint32_t colour, std::uint32_t background)
{
    std::uint32_t shade = colour;
    for (double keep = 1.0; keep > 0 && platform::contrast_ratio(shade, background) < 4.5; keep -= 0.02) {
        const auto channel = [&](int shift) {
            return static_cast<std::uint32_t>(std::lround(((colour >> shift) & 0xffu) * std::max(0.0, keep))) << shift;
        };
        shade = channel(16) | channel(8) | channel(0);
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(shade & 0xffffffu));
    return text;
}

// The drawing's size in the panel and how it is drawn.
struct panel_drawing {
    int width = 0, height = 0;
    drawing_style style;
};

// Its values lettered nearly as large as the panel's text (its vertex
// letters are larger, and bold).
constexpr double value_share = 0.85;

// The drawing fills the panel's width inside the body's margins and the room
// of a scroll bar, and at most the panel's height: the text follows below
// it. Two triangles stand one above the other in a panel taller than wide,
// so that each is drawn larger; they may then run past the panel's bottom,
// as the text does. Each triangle takes a square of the drawing.
panel_drawing drawing_fit(const solve_details& details, const platform::rect& panel, double text_size)
{
    panel_drawing out;
    out.style.stacked = details.facts.second.has_value() && panel.height > panel.width;
    const double aspect = details_drawing_aspect(details, out.style);
    const double widest = std::max(40.0, panel.width - 60);
    const double highest = std::max(40.0, out.style.stacked ? panel.height * 1.2 : panel.height - 16);
    out.width = static_cast<int>(std::min(widest, highest * aspect));
    out.height = static_cast<int>(out.width / aspect);
    const double square = std::max(1, std::min(out.width, out.height));
    out.style.label_scale = std::max(1.0, value_share * text_size * drawing_panel / square / drawing_value_size);
    return out;
}

}  // namespace

std::optional<solve_details> calculator_screen::shown_details() const
{
    // A solution is shown while the fields hold a result and no failure.
    if (doc.solving.mg_result.empty())
        return std::nullopt;
    const coefficient_row& row = doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)];
    solve_request rq = request_for(doc, row);
    rq.recalculate = false;
    std::optional<solve_details> details = details_of(rq, row);
    // Fields that are not what that solve gives (edited since) show no solution.
    if (details && !same_values(triangle_row(*details, details->shown), row))
        return std::nullopt;
    return details;
}

void calculator_screen::btn_figureClick()
{
    const bool fields_view = !doc.display.mg_keyboard && !doc.display.mg_ishistory;
    std::optional<solve_details> details = fields_view ? shown_details() : std::nullopt;
    if (details)
        show_details(*details);
    else
        btn_bgClick();
}

void calculator_screen::show_details()
{
    if (const std::optional<solve_details> details = shown_details())
        show_details(*details);
}

void calculator_screen::show_details(const solve_details& details)
{
    const theme_colors& theme = current_theme();
    const drawing_colours colours = drawing_colours_of(theme);
    const double text = result_webview && result_webview->text_size() > 0 ? result_webview->text_size() : 16.0;
    const panel_drawing fit = drawing_fit(details, panel_rect(), text);
    const std::vector<platform::web_image> drawing{{std::string(details_drawing_name),
                                                    details_svg(details, colours, doc.display.mg_language, fit.style),
                                                    static_cast<double>(fit.width), static_cast<double>(fit.height)}};
    const std::string link = readable_colour(theme_colour(theme.textcolor), results_background);
    show_results(details_text(details, doc.display.mg_language, fit.width, fit.height, link), result_kind::details, drawing);
}

void calculator_screen::show_triangle(int which)
{
    const std::optional<solve_details> details = shown_details();
    if (!details || !details->facts.second)
        return;
    // The panel closes on the fields, which then show that triangle as solved.
    doc.display.mg_ishistory = false;
    doc.display.mg_details = false;
    doc.solving.mg_selected_index1 = -1;
    doc.reset_key_state();
    doc.solving.ma_mg_Coefficients[static_cast<std::size_t>(doc.solving.mg_format)] = triangle_row(*details, which);
    update_frames(false);
    show_solution(result_text_of(details->request.titles, triangle_row(*details, which)));
    doc.solving.mg_is_solved = true;
    show_hide();
    update_toolbar();
}

void calculator_screen::update_figure_control()
{
    if (!m_Triangle)
        return;
    const bool fields_view = !doc.display.mg_keyboard && !doc.display.mg_ishistory;
    const std::optional<solve_details> details = fields_view ? shown_details() : std::nullopt;
    const int language = doc.display.mg_language;
    if (details) {
        const bool two = details->facts.second.has_value();
        m_Triangle->set_accessible_role(platform::accessible_role::button);
        m_Triangle->set_accessible_name(
            own_word(language, two ? own_word_id::details_two_triangles : own_word_id::details));
        if (m_details_cue_text)
            m_details_cue_text->set_text(two ? "2" : "i");
    } else {
        m_Triangle->set_accessible_role(platform::accessible_role::graphic);
        m_Triangle->set_accessible_name(caption_in_full(language, 19 + (doc.solving.mg_format == 1)));
    }
    if (m_details_cue)
        m_details_cue->set_visible(details.has_value());
}

}  // namespace quilvane
