/*
 * Flushes a stream before judging it, since buffered text can fail late, and turns a failure into
 * an exit status.
 */
#include "cli/output_check.h"

#include <ostream>

namespace quilvane {

bool output_written(std::ostream& out)
{
    out.flush();
    return !out.fail();
}

int report_output_failed(std::ostream& err, std::string_view command)
{
    err << "quilvane-cli " << command << ": could not write to standard output\n"
        << std::flush;
    return exit_output_failed;
}

}  // namespace quilvane
