#include "platform/runtime.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/private_file.h"

namespace platform {

// No folder set means no private storage at all: the file is never looked
// for, or written, in whatever the current directory happens to be.

std::optional<std::string> plain_runtime::read_file(const std::string& name) const
{
    if (folder.empty())
        return std::nullopt;
    return read_regular_file(std::filesystem::path(folder) / name);
}

bool plain_runtime::file_exists(const std::string& name) const
{
    if (folder.empty())
        return false;
    std::error_code ec;
    const bool there = std::filesystem::exists(std::filesystem::path(folder) / name, ec);
    // When the folder cannot even be looked into, something may be there that we
    // cannot read; say so rather than pretend a first start.
    return there || ec;
}

bool plain_runtime::write_file(const std::string& name, const std::string& text)
{
    if (folder.empty())
        return false;
    return replace_file(folder, name, text);
}

double plain_runtime::now_ms() const
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
