#pragma once
// Lines of standard input read with a bound, so that no line, however long,
// costs more memory than the bound.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace quilvane {

// A command or request line is a few hundred bytes; a longer one is refused
// unread, so that no input costs more than about this much memory.
inline constexpr std::size_t max_line_length = 1 << 20;

enum class line_read {
    line,  // `line` holds it
    too_long,  // longer than the limit: read to its end and dropped
    end,  // no more input (a read error sets the stream's badbit)
};

// The next line of `in` without its line break (and a CR before it). Keeps at
// most `limit` bytes of it: the rest of a longer line is read and dropped,
// and its length (line break and CR not counted) decides too_long. An error
// of the stream buffer ends the input with badbit set. With `answers`, that
// stream is flushed before the reader waits for input that has not come yet:
// a caller that writes one line and waits gets its answer, and a stream of
// lines is answered in big writes.
line_read next_line(std::istream& in, std::string& line, std::size_t limit = max_line_length,
                    std::ostream* answers = nullptr);

}  // namespace quilvane
