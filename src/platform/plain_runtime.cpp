#include "platform/runtime.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Makes a finished rename survive a power cut; the rename itself is already
// atomic, so a failure here does not undo the save.
void sync_folder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// No folder set means no private storage at all: the file is never looked
// for, or written, in whatever the current directory happens to be.

std::optional<std::string> plain_runtime::read_file(const std::string& name) const
{
    if (folder.empty())
        return std::nullopt;
    std::FILE* f = std::fopen((std::filesystem::path(folder) / name).c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, got);
    // A directory opens but does not read: that is no file content, not an empty file.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return std::nullopt;
    return text;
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

// Write to a temporary file in the same folder, flush it to disk, then rename
// it over the old one: a crash or a full disk never leaves a half file.
bool plain_runtime::write_file(const std::string& name, const std::string& text)
{
    namespace fs = std::filesystem;
    if (folder.empty())
        return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path target = fs::path(folder) / name;
    const fs::path temp = fs::path(folder) / (name + ".tmp");
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok)
        fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return false;
    }
    sync_folder(target.parent_path());
    return true;
}

double plain_runtime::now_ms() const
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
