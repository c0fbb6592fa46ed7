#include "cli/solve_drawing.h"

#include <fstream>
#include <ostream>
#include <vector>

#include "facts/triangle_drawing.h"
#include "results/colour_text.h"
#include "results/palette.h"

namespace quilvane {
namespace {

std::uint32_t colour_of(std::string_view text) { return colour_number(text).value_or(0x000000); }

// The roles as the calculator's figure and fields use them: the figure
// filled with bgcolor, letters in textcolor, computed values in textcolor2,
// accents in btnovercolor, on the screen's background.
drawing_colours default_theme_colours()
{
    const theme_colors& theme = theme_at(default_theme);
    drawing_colours c;
    c.paper = colour_of(theme.screencolor);
    c.fill = colour_of(theme.bgcolor);
    c.outline = colour_of(theme.textcolor);
    c.values = colour_of(theme.textcolor2);
    c.marks = colour_of(theme.btnovercolor);
    return c;
}

}  // namespace

std::string answer_svg(const cli_solve_settings& settings, const typed_fields& texts, const cli_answer& answer)
{
    std::optional<triangle_facts> facts = answer.facts;
    if (!answer.facts_asked) facts = facts_of(cli_request(settings, texts), answer.outcome);
    if (!facts) return {};
    std::vector<shown_triangle> triangles{facts->first};
    if (facts->second) triangles.push_back(*facts->second);
    return triangle_svg(triangles, settings.mode, settings.unit, default_theme_colours());
}

bool write_answer_svg(const std::string& path, const cli_solve_settings& settings, const typed_fields& texts,
                      const cli_answer& answer, std::ostream& err)
{
    const std::string svg = answer_svg(settings, texts, answer);
    if (svg.empty()) {
        err << "quilvane-cli solve: no triangle to draw; " << path << " was not written\n";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << svg;
    file.close();
    if (!file) {
        err << "quilvane-cli solve: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace quilvane
