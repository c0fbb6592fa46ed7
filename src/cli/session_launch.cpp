#include "cli/session_launch.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quilvane {

namespace {

// The folder of the running program, from the kernel's own record of it (so
// a symbolic link or a relative start makes no difference).
std::string own_folder()
{
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return ".";
    path.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int launch_session(std::span<const std::string_view> args, std::istream&, std::ostream& out, std::ostream& err)
{
    const std::string program = own_folder() + "/" + QUILVANE_SESSION_PATH;
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    // Nothing has been read or written yet; whatever sits in a buffer would
    // be lost by the exec.
    out.flush();
    ::execv(program.c_str(), argv.data());
    const int reason = errno;
    err << "quilvane-cli session: cannot start " << program << ": " << std::strerror(reason) << '\n';
    return 1;
}

}  // namespace quilvane
