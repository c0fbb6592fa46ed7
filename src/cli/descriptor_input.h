#pragma once
// A stream buffer that reads a file descriptor (standard input) itself, so
// that a read error is told from the end of the input: a stream over it gets
// badbit, where the standard one would just see the end.

#include <array>
#include <streambuf>

namespace quilvane {

class descriptor_input final : public std::streambuf {
public:
    explicit descriptor_input(int fd) : m_fd(fd) {}
    descriptor_input(const descriptor_input&) = delete;
    descriptor_input& operator=(const descriptor_input&) = delete;

protected:
    // The next bytes; eof at the end; throws std::ios_base::failure on a read
    // error (standard input a folder, an I/O error), which a stream turns into
    // badbit.
    int_type underflow() override;

private:
    int m_fd;
    std::array<char, 1 << 16> m_buffer{};
};

}  // namespace quilvane
