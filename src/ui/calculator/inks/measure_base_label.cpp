// quilvane_measure_base_label: run at build time, offscreen, with the fonts
// the app carries. Writes the table of where the base label's caption leaves
// ink in all languages (see base_label_inks.h), so that a screen build need
// not draw the caption 19 times, nor load the faces of scripts it does not
// show. Each row is checked here against the measure it stands for.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "i18n/catalogue.h"
#include "platform/fonts.h"
#include "platform/qt_app.h"
#include "platform/text_field.h"
#include "ui/layout/caption_inks.h"
#include "ui/layout/drawing.h"

namespace {

using quilvane::caption_inks;

constexpr int base_field = 1;
constexpr int largest_font = 128;  // a large tablet's labels are near 100 px

// The narrowest box in which every language's caption keeps to one line.
int widest_caption(int mode, const platform::text_format& format)
{
    platform::text_field sample;
    sample.set_default_format(format);
    sample.set_size(10000, 1000);
    double widest = 0;
    for (int language = 0; language < quilvane::language_count; ++language) {
        sample.set_html(quilvane::field_title(language, mode, base_field));
        widest = std::max(widest, sample.natural_width());
    }
    return static_cast<int>(std::ceil(widest)) + 1;
}

std::string row_of(const caption_inks& inks)
{
    std::ostringstream row;
    row << '{' << (inks.inked ? "true" : "false") << ", " << static_cast<int>(inks.top) << ", "
        << static_cast<int>(inks.bottom) << '}';
    return row.str();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quilvane_measure_base_label OUTPUT.inc\n";
        return 2;
    }
    platform::app_options options;
    options.offscreen = true;
    options.show = false;
    platform::qt_app app(options);
    if (!platform::load_fonts()) {
        std::cerr << "quilvane_measure_base_label: the embedded fonts did not load\n";
        return 1;
    }
    std::string rows;
    int count = 0;
    int skipped = 0;
    for (int mode = 0; mode < 2; ++mode)
        for (int font = 1; font <= largest_font; ++font) {
            const platform::text_format format =
                quilvane::text_format_of("Helvetica", font, 0x000000, platform::text_align::centre);
            const int narrowest = widest_caption(mode, format);
            // A centred line two pixels wider moves by one whole pixel: past
            // the narrowest box, the width counts only by its parity. The
            // height counts not at all while the box cuts no ink off.
            caption_inks at[4];
            for (int step = 0; step < 4; ++step)
                at[step] = quilvane::measure_caption_inks(mode, base_field, format, narrowest + step, 1);
            const caption_inks tall = quilvane::measure_caption_inks(mode, base_field, format, narrowest, 2 * font + 8);
            if (!(at[0] == at[2] && at[1] == at[3] && at[0] == tall)) {
                ++skipped;  // measured at run time instead
                continue;
            }
            std::ostringstream row;
            row << "    {" << mode << ", " << font << ", " << narrowest << ", {" << row_of(at[0]) << ", "
                << row_of(at[1]) << "}},\n";
            rows += row.str();
            ++count;
        }
    std::ofstream out(argv[1]);
    out << "// Made by quilvane_measure_base_label at build time.\n"
        << "constexpr const char* measured_with = \"" << platform::text_rendering_signature() << "\";\n"
        << "constexpr std::array<base_label_row, " << count << "> base_label_rows{{\n"
        << rows << "}};\n";
    out.close();
    if (!out) {
        std::cerr << "quilvane_measure_base_label: could not write " << argv[1] << '\n';
        return 1;
    }
    if (skipped > 0)
        std::cerr << "quilvane_measure_base_label: " << skipped << " sizes left to be measured at run time\n";
    return 0;
}
