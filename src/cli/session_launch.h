#pragma once
// `quilvane-cli session` hands over to the session program, which carries
// the whole app: quilvane-cli itself stays free of Qt.

#include <iosfwd>
#include <span>
#include <string_view>

namespace quilvane {

// Replaces this process by the session program, found beside quilvane-cli
// (QUILVANE_SESSION_PATH, relative to this program's folder), with the same
// arguments and standard streams. Returns only when it could not be started:
// then it says so on `err` and returns 1.
int launch_session(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace quilvane
