#pragma once
// `quilvane-cli session`: runs the real app offscreen and reads commands from
// standard input, one a line:
//   resize W H          the display surface becomes W x H (a resize event)
//   screenshot FILE.png the surface as drawn
//   dump                one JSON line: screen, size, orientation, every
//                       display object top-most last, and the state
//   quit                ends the session (so does the end of the input)
// Blank lines and lines starting with "#" are skipped. Address requests are
// recorded (listed by dump) instead of opened.

#include <iosfwd>
#include <span>
#include <string_view>

namespace quilvane {

// Options: --size WxH (default 410x640), --os TEXT, --manufacturer TEXT,
// --lang CODE, --data-dir DIR. Returns 0 when every command worked, 1 when
// one failed (each failure is reported on `err`, and the session goes on),
// 2 on a usage error, 3 when a dump could not be written to `out` (said in
// one line on `err`; the session ends there). Outside the sanitizer builds
// it does not return: once its answers are flushed, the process ends with
// that status without tearing the app down.
int session_command(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace quilvane
