#pragma once
// An answer that never reached its reader is a failure of the tool: a full
// disk, a closed or broken pipe. The commands check their output with this.

#include <iosfwd>
#include <string_view>

namespace quilvane {

// The exit status when the answer could not be written (0, 1 and 2 keep
// their meanings).
inline constexpr int exit_output_failed = 3;

// Flushes `out` and tells whether everything written to it got through.
[[nodiscard]] bool output_written(std::ostream& out);

// The one line on `err` that says so: "quilvane-cli COMMAND: could not write
// to standard output". Returns exit_output_failed.
int report_output_failed(std::ostream& err, std::string_view command);

}  // namespace quilvane
