#pragma once
// Whole-file reads and crash-safe writes of one file inside one folder. A write goes to "name.tmp" in the same
// folder, is flushed to disk (fsync) and renamed over "name"; the version it replaces becomes the newest backup
// "name.bak" (older ones move down to "name.bak2" and "name.bak3"; the oldest drops out). A failed write leaves
// "name" exactly as it was, and a kill at any step leaves "name" or one of its backups whole. Names are plain file
// names: empty names, ".", "..", anything with "..", a path separator or a NUL byte are refused (logged, nothing
// touched), so no name can leave the folder.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Backup generations kept beside each file: "name.bak" (newest), "name.bak2", "name.bak3".
    static constexpr int kBackupCount = 3;

    static bool IsSafeName(std::string_view name);
    // generation 1 is the newest backup.
    static std::string BackupName(std::string_view name, int generation = 1);

    // Creates the folder when needed. A previous version that differs from the newest backup becomes the newest
    // backup. False (and a log line) when anything fails; the old file is then intact.
    static bool Write(const std::string& dir, std::string_view name, std::string_view data);
    // As Write, but leaves every backup as it is: for putting a record restored from a backup back in place.
    static bool Replace(const std::string& dir, std::string_view name, std::string_view data);
    // Reads through WholeFile: only a regular file, at most kMaxReadBytes; problems are logged.
    static FileRead Read(const std::string& dir, std::string_view name);
    // A regular file is at the name.
    static bool Exists(const std::string& dir, std::string_view name);
    // Anything is at the name: a file, a folder, a FIFO, a symbolic link (even a dangling one).
    static bool Occupied(const std::string& dir, std::string_view name);
    // Removes the file; true when it is gone afterwards (also when it never existed).
    static bool Remove(const std::string& dir, std::string_view name);
    // Renames whatever is at the name (a file, a folder, a FIFO, a symbolic link) to
    // "name.<tag>-YYYYMMDD-HHMMSS" (local time; "-2", "-3"… appended on a clash) and returns the new full path, or
    // nothing when nothing is there or the rename fails (logged).
    static std::optional<std::string> MoveAside(const std::string& dir, std::string_view name, std::string_view tag);
    // Puts a copy of the regular file under such a tagged name and leaves the file in place (a hard link where
    // the file system allows it). The copy's full path, or nothing (logged).
    static std::optional<std::string> KeepAside(const std::string& dir, std::string_view name, std::string_view tag);
    // The names (not paths) of the entries set aside under the tag, newest first.
    static std::vector<std::string> AsideNames(const std::string& dir, std::string_view name, std::string_view tag);
    static std::string PathOf(const std::string& dir, std::string_view name);

    // Test seam for fault injection: called just before each step that changes the folder ("create", "write",
    // "fsync", "link", "rename", "unlink") with the path the step acts on. Empty by default.
    using StepHook = void (*)(std::string_view step, const std::string& path);
    static void SetStepHook(StepHook hook);
};

}  // namespace kl
