#pragma once
// What both command-line programs do first with their standard streams.

namespace quilvane {

// A standard stream that was closed (`>&-`) must stay unusable: the first
// file the tool opens would otherwise take its number and receive the
// answers. A read-only /dev/null there makes every write fail, as it should.
void hold_closed_standard_streams();

// Flushes the standard streams and ends the process with `status` at once:
// no destructor and no exit handler runs.
[[noreturn]] void end_process_now(int status);

}  // namespace quilvane
