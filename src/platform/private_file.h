#pragma once
// Whole-file reading and replacing in the private storage folder, as the
// runtimes do it: a read that never blocks and never takes more than a
// bounded number of bytes, and a save that never loses what was stored.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The largest data file the app writes is under 64 KiB; anything far beyond
// that is not ours to read.
inline constexpr std::size_t private_file_read_limit = 16 * 1024 * 1024;

// The bytes of `path` when it is a regular file (or a link to one) of at most
// `limit` bytes. Empty when it is missing, when it is anything else (a folder,
// a FIFO, a device: opened without blocking, never read), when it is larger
// or grows beyond `limit` while being read, and on any read error.
std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::size_t limit = private_file_read_limit);

// Replaces `folder`/`name` with `text` so that the file is always either the
// old or the new one, whatever happens:
// - the text goes to a temporary file ".quilvane-save.<pid>.<name>.XXXXXX"
//   beside it, locked until it has been renamed; every write, the flush to
//   disk (fsync) and the close are checked, and the bytes are read back and
//   compared with `text`;
// - only then it is renamed over the old file, and the folder is flushed too;
// - on any failure the temporary file is removed and the old file stays.
// After a successful save, temporary files of saves that were killed are
// removed: only ours, of this name, whose process is gone and whose lock is
// free. Any other file in the folder stays, whatever its name. Two processes
// may save at once: each save that returns true was the file on disk.
// A file that already holds exactly `text` as such a save leaves it (a
// regular file of this user and group, mode 0600, one link) is kept as it
// is, flushed with its folder, and the clean-up done as after a save.
// The folder is created when missing. False when the text is not known to be
// on disk: also when only the final flush of the folder failed (the new text
// is in place then, but a power cut may still undo the rename).
[[nodiscard]] bool replace_file(const std::filesystem::path& folder, const std::string& name, std::string_view text);

}  // namespace platform
