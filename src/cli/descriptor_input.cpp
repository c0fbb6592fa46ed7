/*
 * Refills a fixed buffer straight from the descriptor whenever the stream has used it up, keeping
 * failure and end of input apart.
 */
#include "cli/descriptor_input.h"

#include <cerrno>
#include <ios>
#include <system_error>

#include <unistd.h>

namespace quilvane {

descriptor_input::int_type descriptor_input::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    ssize_t n;
    // A signal can interrupt a read before any byte arrives; that is retried, not reported as an
    // error.
    do {
        n = ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw std::ios_base::failure("standard input could not be read", std::error_code(errno, std::generic_category()));
    if (n == 0)
        return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
    return traits_type::to_int_type(*gptr());
}

}  // namespace quilvane
