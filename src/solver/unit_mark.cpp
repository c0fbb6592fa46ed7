#include "solver/unit_mark.h"

#include "text/ascii_case.h"
#include "math/ecma_number.h"
#include "text/white_space.h"

namespace quilvane {

namespace {

// Length of the mark that starts `s`, 0 when none does.
std::size_t mark_length(std::string_view s)
{
    if (s.starts_with(degree_mark))
        return degree_mark.size();
    if (s.size() >= 3 && ascii_lower(s[0]) == 'r' && ascii_lower(s[1]) == 'a' && ascii_lower(s[2]) == 'd')
        return 3;
    return 0;
}

}  // namespace

void drop_trailing_white_space(std::string& text)
{
    // Every white space character is ASCII or a whole 2- or 3-byte sequence,
    // so the end is tested as a suffix. The kept length is found first and
    // the text shortened once.
    std::string_view kept(text);
    for (;;) {
        std::size_t cut = 0;
        for (std::size_t n = 1; n <= 3 && n <= kept.size(); ++n) {
            if (white_space_at(kept, kept.size() - n) == n) {
                cut = n;
                break;
            }
        }
        if (cut == 0)
            break;
        kept.remove_suffix(cut);
    }
    text.erase(kept.size());
}

std::string strip_unit_marks(std::string_view text)
{
    // A mark swallows the white space before it; what it swallows is always
    // at the end of what has been copied so far.
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t n = mark_length(text)) {
            drop_trailing_white_space(out);
            text.remove_prefix(n);
        } else {
            out.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return out;
}

std::string with_unit_mark(std::string_view text, int unit)
{
    std::string bare = strip_unit_marks(text);
    if (!bare.empty())
        bare += unit == 1 ? radian_mark : degree_mark;
    return bare;
}

}  // namespace quilvane
