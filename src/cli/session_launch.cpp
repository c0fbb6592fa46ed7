#include "cli/session_launch.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quilvane {

namespace {

// The session program beside this one: QUILVANE_SESSION_PATH in the folder
// of the running program, from the kernel's own record of it (so a symbolic
// link or a relative start makes no difference). Plain C, since the early
// hand-over below runs before any constructor. False when it does not fit.
bool session_program(char (&path)[PATH_MAX])
{
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    const bool known = length > 0 && static_cast<std::size_t>(length) < sizeof path;
    if (known)
        path[length] = '\0';
    const char* const slash = known ? std::strrchr(path, '/') : nullptr;
    if (!slash)
        std::strcpy(path, ".");
    const std::size_t folder = slash ? static_cast<std::size_t>(slash - path) : 1;  // its name is path[0, folder)
    if (folder + 1 + std::strlen(QUILVANE_SESSION_PATH) + 1 > sizeof path)
        return false;
    path[folder] = '/';
    std::strcpy(path + folder + 1, QUILVANE_SESSION_PATH);
    return true;
}

// `quilvane-cli session` hands over before this program has started at all:
// the loader runs this before the C++ runtime's and our own constructors,
// which the session, a program of its own, would only have to wait for.
// Where the exec fails, main goes on and launch_session says why.
void hand_over_early(int argc, char** argv, char** environment)
{
    char program[PATH_MAX];
    if (argc < 2 || std::strcmp(argv[1], "session") != 0 || !session_program(program))
        return;
    char* const command = argv[1];
    argv[1] = program;
    ::execve(program, argv + 1, environment);  // environ is not set yet
    argv[1] = command;
}

[[gnu::section(".preinit_array"), gnu::used]] void (*const early_hand_over)(int, char**, char**) = hand_over_early;

}  // namespace

int launch_session(std::span<const std::string_view> args, std::istream&, std::ostream& out, std::ostream& err)
{
    char program[PATH_MAX];
    if (!session_program(program)) {
        err << "quilvane-cli session: cannot start the session program: its path is too long\n";
        return 1;
    }
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    // Nothing has been read or written yet; whatever sits in a buffer would
    // be lost by the exec.
    out.flush();
    ::execv(program, argv.data());
    const int reason = errno;
    err << "quilvane-cli session: cannot start " << program << ": " << std::strerror(reason) << '\n';
    return 1;
}

}  // namespace quilvane
