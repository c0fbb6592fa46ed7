/*
 * Removes degree and radian marks from a field's text and appends the one for the current unit;
 * the number itself is not converted.
 */
#include "ui/calculator/unit_mark.h"


namespace quilvane {

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Length of the mark that starts at `pos`, 0 when none does.
std::size_t mark_at(const std::string& text, std::size_t pos)
{
    // With a single byte left, compare sees a shorter piece and finds no match, so it needs no
    // length test.
    if (text.compare(pos, 2, degree_mark) == 0)
        return 2;
    if (pos + 3 <= text.size()) {
        auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
        if (lower(text[pos]) == 'r' && lower(text[pos + 1]) == 'a' && lower(text[pos + 2]) == 'd')
            return 3;
    }
    return 0;
}

}  // namespace

std::string strip_unit_marks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // Blanks before a mark go with it, so "1.5 RAD" becomes "1.5".
        if (std::size_t n = mark_at(text, pos)) {
            while (!out.empty() && is_space(out.back()))
                out.pop_back();
            pos += n;
        } else {
            out += text[pos++];
        }
    }
    return out;
}

std::string with_unit_mark(const std::string& text, int unit)
{
    std::string bare = strip_unit_marks(text);
    // Empty text, or text that held only a mark, stays empty instead of becoming a lone mark.
    if (bare.empty())
        return bare;
    return bare + (unit == 1 ? radian_mark : degree_mark);
}

}  // namespace quilvane
