#include "platform/private_file.h"

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Our temporary files: a hidden prefix of our own, then the owner's process
// id, the file's name and six random characters. No name a person would give
// a copy of the data file looks like this.
constexpr std::string_view temp_prefix = ".quilvane-save.";
constexpr std::size_t io_chunk = 1 << 20;

// A file descriptor closed when it goes out of scope (the checked close of a
// save is done by hand before that).
class descriptor {
public:
    explicit descriptor(int fd = -1) : fd_(fd) {}
    ~descriptor() { reset(); }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Closes and reports whether the close itself worked: on some file
    // systems the last write error only shows here.
    bool close_checked()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

int open_retrying(const char* path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool write_all(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), std::min(text.size(), io_chunk));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads up to `limit` + 1 bytes, so that a caller sees a file that is larger
// than it may be.
bool read_all(int fd, std::string& into, std::size_t limit)
{
    char buffer[65536];
    while (into.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        into.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// What the file system now holds is what was meant: the size and every byte.
bool reads_back_as(int fd, std::string_view text)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0 || static_cast<std::size_t>(st.st_size) != text.size())
        return false;
    std::string back;
    back.resize(std::min(text.size(), io_chunk));
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t want = std::min(back.size(), text.size() - at);
        const ssize_t n = ::pread(fd, back.data(), want, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || std::memcmp(back.data(), text.data() + at, static_cast<std::size_t>(n)) != 0)
            return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

bool sync_retrying(int fd)
{
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

// A folder that cannot be flushed on this file system (EINVAL) has nothing
// to flush; any other failure means the rename may not last.
bool sync_folder(const fs::path& folder)
{
    const descriptor fd(open_retrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    return sync_retrying(fd.get()) || errno == EINVAL;
}

bool is_alphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string temporary_name_of(std::string_view name)
{
    return std::string(temp_prefix) + std::to_string(::getpid()) + "." + std::string(name) + ".XXXXXX";
}

// The owner's process id when `entry` is one of our temporary files for
// `name` (".quilvane-save.<pid>.<name>.XXXXXX"); nothing for any other name,
// so that a user's "quilvane_dat.txt.backup" is never taken for one.
std::optional<pid_t> owner_of_temporary(std::string_view entry, std::string_view name)
{
    if (!entry.starts_with(temp_prefix))
        return std::nullopt;
    entry.remove_prefix(temp_prefix.size());
    const std::size_t dot = entry.find('.');
    if (dot == 0 || dot == std::string_view::npos || dot > 9)
        return std::nullopt;
    pid_t pid = 0;
    for (const char c : entry.substr(0, dot)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    entry.remove_prefix(dot + 1);
    if (!entry.starts_with(name) || entry.size() != name.size() + 7 || entry[name.size()] != '.')
        return std::nullopt;
    const std::string_view tail = entry.substr(name.size() + 1);
    if (!std::all_of(tail.begin(), tail.end(), is_alphanumeric))
        return std::nullopt;
    return pid;
}

bool process_alive(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// Removes what killed saves left behind: only files whose owner is gone.
// A process of that number may still be saving, and one whose number we
// cannot see (another pid namespace) still holds its lock until its rename
// is done; either keeps its file.
void remove_leftovers(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const std::optional<pid_t> owner = owner_of_temporary(entry, name);
        if (!owner || process_alive(*owner))
            continue;
        const descriptor fd(open_retrying(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

// Whether `target` already is what a save of `text` would leave: a regular
// file of ours, private, of one link, holding exactly `text`, and flushed.
// Then nothing needs writing (an exit with nothing changed); the flush costs
// nothing when the file is already on disk.
bool already_holds(const fs::path& target, std::string_view text)
{
    const descriptor fd(open_retrying(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 07777) != 0600 ||
        st.st_uid != ::geteuid() || st.st_gid != ::getegid() || st.st_nlink != 1)
        return false;
    return reads_back_as(fd.get(), text) && sync_retrying(fd.get());
}

}  // namespace

std::optional<std::string> read_regular_file(const fs::path& path, std::size_t limit)
{
    // Looked at before opening: opening a device may already do something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > limit)
        return std::nullopt;
    // Non-blocking, in case it was swapped for a FIFO since.
    const descriptor fd(open_retrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uintmax_t>(st.st_size) > limit)
        return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    if (!read_all(fd.get(), text, limit) || text.size() > limit)
        return std::nullopt;
    return text;
}

bool replace_file(const fs::path& folder, const std::string& name, std::string_view text)
{
    if (folder.empty() || name.empty())
        return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path target = folder / name;
    if (already_holds(target, text)) {
        const bool lasting = sync_folder(folder);
        remove_leftovers(folder, name);
        return lasting;
    }
    std::string temp = (folder / temporary_name_of(name)).string();

    descriptor fd(::mkstemp(temp.data()));
    if (!fd.valid())
        return false;
    ::fcntl(fd.get(), F_SETFD, FD_CLOEXEC);
    // Held until the rename is done: the lock (and the process id in the
    // name) tells a running save from a killed one, so that no other
    // process's clean-up takes the file from under it.
    bool ok = ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
    ok = ok && write_all(fd.get(), text);
    ok = ok && sync_retrying(fd.get());
    ok = ok && reads_back_as(fd.get(), text);
    // A second descriptor of the same open file keeps the lock while the
    // first is closed before the rename: a late write error may show only
    // at that close.
    descriptor lock_holder(ok ? ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0) : -1);
    ok = lock_holder.valid() && ok;
    ok = fd.close_checked() && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    lock_holder.reset();
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    const bool lasting = sync_folder(folder);
    remove_leftovers(folder, name);
    return lasting;
}

}  // namespace platform
