#pragma once
// Whole-file reads and crash-safe writes of one file inside one folder. A write goes to "name.tmp" in the same
// folder, is flushed to disk (fsync) and renamed over "name"; the version it replaces is kept as "name.bak". A
// failed write leaves "name" exactly as it was. Names are plain file names: empty names, ".", "..", anything with
// "..", a path separator or a NUL byte are refused (logged, nothing touched), so no name can leave the folder.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kl {

// Unusable: something other than a regular file is in the way (a folder, a FIFO, a device, a symbolic-link loop).
// Failed: a file that could not be read, or one larger than AtomicFile::kMaxReadBytes.
enum class ReadStatus { Ok, Missing, Unusable, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
};

class AtomicFile {
public:
    // The largest file Read accepts.
    static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

    static bool IsSafeName(std::string_view name);
    static std::string BackupName(std::string_view name) { return std::string(name) + ".bak"; }

    // Creates the folder when needed. False (and a log line) when anything fails; the old file is then intact.
    static bool Write(const std::string& dir, std::string_view name, std::string_view data);
    // Reads through WholeFile: only a regular file, at most kMaxReadBytes; problems are logged.
    static FileRead Read(const std::string& dir, std::string_view name);
    static bool Exists(const std::string& dir, std::string_view name);
    // Removes the file; true when it is gone afterwards (also when it never existed).
    static bool Remove(const std::string& dir, std::string_view name);
    // Renames the file to "name.<tag>-YYYYMMDD-HHMMSS" (local time; "-2", "-3"… appended on a clash) and returns
    // the new full path, or nothing when the file is missing or the rename fails.
    static std::optional<std::string> MoveAside(const std::string& dir, std::string_view name, std::string_view tag);
    static std::string PathOf(const std::string& dir, std::string_view name);
};

}  // namespace kl
