/*
 * Reads input byte by byte straight from the stream buffer. next_line asks next_byte for each
 * byte, counts the whole line but stores only its beginning, and judges the length once the line
 * break or the end is reached.
 */
#include "cli/line_reader.h"

#include <istream>
#include <ostream>
#include <streambuf>

namespace quilvane {

namespace {

using traits = std::char_traits<char>;

// The next byte, or eof at the end and after a read error (badbit then).
traits::int_type next_byte(std::istream& in, std::streambuf* buffer)
{
    try {
        return buffer ? buffer->sbumpc() : traits::eof();
    } catch (...) {
        in.setstate(std::ios::badbit);
        return traits::eof();
    }
}

}  // namespace

line_read next_line(std::istream& in, std::string& line, std::size_t limit, std::ostream* answers)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    std::size_t length = 0;
    bool any = false;
    char last = 0;
    while (true) {
        if (answers && buffer && buffer->in_avail() <= 0)
            answers->flush();
        const auto c = next_byte(in, buffer);
        if (traits::eq_int_type(c, traits::eof())) {
            // A last line without a line break still counts, but one cut off by a read error is
            // dropped.
            if (!any || in.bad()) {
                in.setstate(std::ios::eofbit);
                return line_read::end;
            }
            break;
        }
        any = true;
        const char ch = traits::to_char_type(c);
        if (ch == '\n')
            break;
        ++length;
        last = ch;
        // One byte over the limit is kept, since it may be the CR: with limit 3, "abc\r" passes.
        if (line.size() <= limit)
            line.push_back(ch);
    }
    if (last == '\r')
        --length;
    if (length > limit)
        return line_read::too_long;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line_read::line;
}

}  // namespace quilvane
