/*
 * Draws a solved answer as SVG text and stores it in a file. The text is complete before the file
 * is opened, so an answer with nothing to draw leaves an existing file as it was.
 */
#include "cli/solve_drawing.h"

#include <fstream>
#include <ostream>
#include <vector>

#include "facts/triangle_drawing.h"
#include "results/palette.h"
#include "storage/drawing_theme.h"

namespace quilvane {

std::string answer_svg(const cli_solve_settings& settings, const typed_fields& texts, const cli_answer& answer)
{
    std::optional<triangle_facts> facts = answer.facts;
    // Without --facts the answer carries none, so they are worked out here from the same settings
    // and texts.
    if (!answer.facts_asked) facts = facts_of(cli_request(settings, texts), answer.outcome);
    if (!facts) return {};
    std::vector<shown_triangle> triangles{facts->first};
    if (facts->second) triangles.push_back(*facts->second);
    return triangle_svg(triangles, settings.mode, settings.unit, drawing_colours_of(theme_at(default_theme)));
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
    // Closing flushes the buffer, so a full disk may show only now. The one test after it also
    // catches a failed open or write.
    file.close();
    if (!file) {
        err << "quilvane-cli solve: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace quilvane
