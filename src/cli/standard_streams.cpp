/*
 * Keeps descriptors 0 to 2 occupied, so that a file opened later can't land on one, and ends the
 * process without running destructors, after flushing.
 */
#include "cli/standard_streams.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

namespace quilvane {

void hold_closed_standard_streams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1) {
            // Read-only, so writes to a held output fail instead of vanishing.
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
    }
}

void end_process_now(int status)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace quilvane
