// quilvane_rename_font IN OUT FAMILY RENAMED: run at build time, writes the
// copy of a font that the app embeds, renamed and laid out with its
// typographic metrics (font_renaming.h), so that the app registers the
// embedded bytes as they are instead of changing a copy at every start.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_renaming.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: quilvane_rename_font IN OUT FAMILY RENAMED\n";
        return 2;
    }
    const std::string_view family = argv[3];
    const std::string_view renamed = argv[4];
    if (family.size() != renamed.size()) {
        std::cerr << "quilvane_rename_font: '" << renamed << "' must be as long as '" << family << "'\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || font.empty()) {
        std::cerr << "quilvane_rename_font: cannot read " << argv[1] << '\n';
        return 1;
    }
    platform::use_typographic_metrics(font, family, renamed);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(font.data(), static_cast<std::streamsize>(font.size()));
    out.close();
    if (!out) {
        std::cerr << "quilvane_rename_font: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
