#include "solver/field_text.h"

#include "solver/unit_mark.h"

namespace quilvane {

std::string clean_field_text(std::string_view text)
{
    // What the keypad types, digits and a point, has nothing to clean.
    bool keyed = true;
    for (const char ch : text) keyed = keyed && ((ch >= '0' && ch <= '9') || ch == '.');
    if (keyed) return std::string(text);

    if (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with(' ')) text.remove_prefix(1);

    // A "%" swallows the white space before it, as a unit mark does.
    std::string without_percent;
    without_percent.reserve(text.size());
    for (const char ch : text) {
        if (ch == '%') {
            drop_trailing_white_space(without_percent);
        } else {
            without_percent.push_back(ch);
        }
    }
    return strip_unit_marks(without_percent);
}

}  // namespace quilvane
