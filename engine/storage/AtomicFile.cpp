/*
 * Replaces, reads, removes and sets aside single files in a folder, so that a reader finds either
 * the old content or the new under a name. A write fills a temporary file beside the target, syncs
 * it, rotates the backups and only then renames it into place. That order matters, because until
 * the last rename the target still holds its previous version. Reads go through WholeFile, whose
 * finer statuses are folded into ReadStatus. Calls that change the folder announce their steps to
 * one process-wide hook, which lets a test interrupt them at a chosen point.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/WholeFile.h"

namespace kl {

namespace fs = std::filesystem;

namespace {
// Null in normal running, which turns Step into a no-op.
AtomicFile::StepHook gStepHook = nullptr;

void Step(std::string_view step, const std::string& path) {
    if (gStepHook) gStepHook(step, path);
}

std::string Errno() { return std::strerror(errno); }

// write() may accept fewer bytes than asked, so the loop advances by what was taken: of 10 bytes,
// a first call that takes 6 leaves p at offset 6 and 4 still to go. A signal that interrupts the
// call before any byte is written is retried. On false, errno still holds the cause for the
// caller's message.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder entry itself, since syncing a file's content does not make a rename survive a
// power loss. This is best effort: the change has already happened, so a failure here is not
// reported.
void SyncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Step("fsync", dir);
    ::fsync(fd);
    ::close(fd);
}

// lstat does not follow links, so a symbolic link to a regular file answers false here.
// AtomicFile::Exists does follow them.
bool IsRegular(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsOccupied(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A hard link to the file where the file system allows it, else a copy; either way the new name appears whole.
bool LinkOrCopy(const std::string& from, const std::string& to) {
    // A link shares its content with the original. That works as a backup because WriteFile
    // replaces the target by rename and does not write into the existing file, so the linked name
    // keeps the old content.
    Step("link", to);
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    // The copy is built under a temporary name because, unlike a link, it takes time and could be
    // cut short halfway.
    std::string tmp = to + ".tmp";
    std::error_code ec;
    Step("write", tmp);
    fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Warning("Could not copy " + from + ": " + ec.message());
        return false;
    }
    Step("rename", to);
    if (::rename(tmp.c_str(), to.c_str()) != 0) {
        Log::Warning("Could not copy " + from + ": " + Errno());
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// The version about to be replaced becomes the newest backup, unless the newest backup already holds it (a
// record saved twice unchanged must not push an older, different generation out). Each step is one rename or
// link, so a kill between two steps loses at most the oldest generation, never the file or the newest backup.
void RotateBackups(const std::string& dir, std::string_view name) {
    std::string target = AtomicFile::PathOf(dir, name);
    std::string newest = AtomicFile::PathOf(dir, AtomicFile::BackupName(name));
    WholeFile current = WholeFile::Read(target, AtomicFile::kMaxReadBytes);
    WholeFile last = WholeFile::Read(newest, AtomicFile::kMaxReadBytes);
    // Both reads must succeed for the comparison to count. If either file is missing, unreadable
    // or over the read limit, the rotation goes ahead.
    if (current.ok() && last.ok() && current.text == last.text) return;
    // Runs from old to new so that each move lands on a name already vacated or due to drop out.
    // With three generations, g = 2 moves .bak2 over .bak3, then g = 1 moves .bak to .bak2.
    for (int g = AtomicFile::kBackupCount - 1; g >= 1; --g) {
        std::string from = AtomicFile::PathOf(dir, AtomicFile::BackupName(name, g));
        // A gap in the generations is normal while fewer than three versions exist.
        if (!IsOccupied(from)) continue;
        std::string to = AtomicFile::PathOf(dir, AtomicFile::BackupName(name, g + 1));
        Step("rename", to);
        if (::rename(from.c_str(), to.c_str()) != 0) Log::Warning("Could not move the backup " + from + ": " + Errno());
    }
    // A temporary left by a killed run would make link() fail because the name exists, so it is
    // cleared first.
    std::string tmp = newest + ".tmp";
    ::unlink(tmp.c_str());
    // The target is linked, not moved, so it stays present under its own name throughout. Failing
    // to keep a backup is only logged, and WriteFile still goes on to replace the file.
    if (!LinkOrCopy(target, tmp)) {
        Log::Warning("Could not keep a backup of " + target);
        return;
    }
    Step("rename", newest);
    if (::rename(tmp.c_str(), newest.c_str()) != 0) {
        Log::Warning("Could not keep a backup of " + target + ": " + Errno());
        ::unlink(tmp.c_str());
    }
}

// The result is always 15 characters, 8 for the day, a dash and 6 for the time. AsideNames cuts
// names apart by that length, so the two must change together.
std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Two entries set aside within the same second would share a stamp, so the second gets "-2", the
// third "-3". The check matters because a rename would silently replace a file already there.
std::string FreeAsideName(const std::string& dir, std::string_view name, std::string_view tag) {
    std::string base = AtomicFile::PathOf(dir, name) + "." + std::string(tag) + "-" + LocalStamp();
    std::string to = base;
    for (int n = 2; IsOccupied(to); ++n) to = base + "-" + std::to_string(n);
    return to;
}

// Shared body of Write and Replace, which differ only in keepBackup.
bool WriteFile(const std::string& dir, std::string_view name, std::string_view data, bool keepBackup) {
    if (!AtomicFile::IsSafeName(name)) {
        Log::Error("Refused to write a file with an unsafe name: " + std::string(name));
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("Could not create the folder " + dir + ": " + ec.message());
        return false;
    }
    std::string target = AtomicFile::PathOf(dir, name);
    // The temporary lies in the same folder because rename is atomic only within one file system.
    std::string tmp = target + ".tmp";
    Step("create", tmp);
    // O_TRUNC discards what an interrupted earlier write left behind. Mode 0600 keeps a newly
    // created file private to the user.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Could not write " + target + ": " + Errno());
        return false;
    }
    Step("write", tmp);
    bool ok = WriteAll(fd, data);
    if (ok) {
        // The content must reach the disk before the rename does, or a power loss could leave the
        // new name on an empty or partial file.
        Step("fsync", tmp);
        ok = ::fsync(fd) == 0;
    }
    // The reason is taken now because close() and unlink() below may overwrite errno.
    std::string why = ok ? std::string() : Errno();
    // Some file systems report a delayed write error only at close, so its result counts too. An
    // earlier error keeps its own message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (!ok) {
        Log::Error("Could not write " + target + ", the previous version is kept: " + why);
        ::unlink(tmp.c_str());
        return false;
    }
    // Rotation waits until the new content is complete, so a failed write costs no backup
    // generation. On a first write, or when a link or folder is at the name, there is nothing to
    // back up.
    if (keepBackup && IsRegular(target)) RotateBackups(dir, name);
    Step("rename", target);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        Log::Error("Could not replace " + target + ", the previous version is kept: " + Errno());
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(dir);
    return true;
}
}  // namespace

void AtomicFile::SetStepHook(StepHook hook) { gStepHook = hook; }

bool AtomicFile::IsSafeName(std::string_view name) {
    // Any ".." is refused, even inside a longer name such as "a..b", which is stricter than
    // staying in the folder needs.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // A NUL would end the path early at c_str(), so the system would act on a different name
        // from the one checked.
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

// The newest generation carries no number: "a.bak", then "a.bak2" and "a.bak3".
std::string AtomicFile::BackupName(std::string_view name, int generation) {
    std::string out = std::string(name) + ".bak";
    if (generation > 1) out += std::to_string(generation);
    return out;
}

std::string AtomicFile::PathOf(const std::string& dir, std::string_view name) { return dir + "/" + std::string(name); }

bool AtomicFile::Write(const std::string& dir, std::string_view name, std::string_view data) {
    return WriteFile(dir, name, data, true);
}

bool AtomicFile::Replace(const std::string& dir, std::string_view name, std::string_view data) {
    return WriteFile(dir, name, data, false);
}

// The text is filled only for Ok. A missing file is an ordinary answer and is not logged, while
// the other failures are.
FileRead AtomicFile::Read(const std::string& dir, std::string_view name) {
    FileRead out;
    if (!IsSafeName(name)) {
        Log::Error("Refused to read a file with an unsafe name: " + std::string(name));
        out.status = ReadStatus::Failed;
        return out;
    }
    WholeFile f = WholeFile::Read(PathOf(dir, name), kMaxReadBytes);
    switch (f.status) {
        case WholeFile::Status::Ok:
            out.status = ReadStatus::Ok;
            out.text = std::move(f.text);
            break;
        case WholeFile::Status::Missing:
            out.status = ReadStatus::Missing;
            break;
        case WholeFile::Status::Unusable:
            out.status = ReadStatus::Unusable;
            Log::Error(f.error);
            break;
        case WholeFile::Status::TooLarge:
        case WholeFile::Status::Failed:
            out.status = ReadStatus::Failed;
            Log::Error(f.error);
            break;
    }
    return out;
}

bool AtomicFile::Exists(const std::string& dir, std::string_view name) {
    if (!IsSafeName(name)) return false;
    std::error_code ec;
    // The error_code form answers false on a failed lookup instead of throwing.
    return fs::is_regular_file(PathOf(dir, name), ec);
}

bool AtomicFile::Occupied(const std::string& dir, std::string_view name) {
    return IsSafeName(name) && IsOccupied(PathOf(dir, name));
}

bool AtomicFile::Remove(const std::string& dir, std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("Refused to delete a file with an unsafe name: " + std::string(name));
        return false;
    }
    std::string path = PathOf(dir, name);
    Step("unlink", path);
    // A file that was already absent counts as removed. Backups of the name are left alone.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Log::Error("Could not delete " + path + ": " + Errno());
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::MoveAside(const std::string& dir, std::string_view name, std::string_view tag) {
    // An unsafe name ends here as well, without a log line, because Occupied answers false for it.
    if (!Occupied(dir, name)) return std::nullopt;
    std::string from = PathOf(dir, name);
    std::string to = FreeAsideName(dir, name, tag);
    Step("rename", to);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("Could not move " + from + " aside: " + Errno());
        return std::nullopt;
    }
    SyncFolder(dir);
    return to;
}

std::optional<std::string> AtomicFile::KeepAside(const std::string& dir, std::string_view name, std::string_view tag) {
    // Unlike MoveAside, this takes regular files only, since a folder or FIFO cannot be linked or
    // copied this way.
    if (!IsSafeName(name) || !IsRegular(PathOf(dir, name))) return std::nullopt;
    std::string from = PathOf(dir, name);
    std::string to = FreeAsideName(dir, name, tag);
    if (!LinkOrCopy(from, to)) {
        Log::Error("Could not keep a copy of " + from);
        return std::nullopt;
    }
    SyncFolder(dir);
    return to;
}

// Recovers the order from the names alone, by splitting each into its stamp and clash number. A
// folder that cannot be listed gives an empty result.
std::vector<std::string> AtomicFile::AsideNames(const std::string& dir, std::string_view name, std::string_view tag) {
    const std::string prefix = std::string(name) + "." + std::string(tag) + "-";
    struct Entry {
        std::string name, stamp;
        long clash;
    };
    std::vector<Entry> found;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string f = it->path().filename().string();
        // Keeps names that start with the prefix and have room for a 15-character stamp after it.
        if (f.rfind(prefix, 0) != 0 || f.size() < prefix.size() + 15) continue;
        if (f.size() >= 4 && f.compare(f.size() - 4, 4, ".tmp") == 0) continue;  // a copy that never finished
        std::string rest = f.substr(prefix.size());
        long clash = 1;
        // In "YYYYMMDD-HHMMSS-10" the dash at index 15 ends the stamp and the number starts at 16,
        // giving 10. A name without a suffix was the first of its second and keeps 1.
        if (rest.size() > 16 && rest[15] == '-') clash = std::strtol(rest.c_str() + 16, nullptr, 10);
        found.push_back({f, rest.substr(0, 15), clash});
    }
    // Stamps have fixed width with the largest unit first, so text order is time order. Clash
    // numbers are compared as numbers, because as text "10" would sort before "9".
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.clash > b.clash;
    });
    std::vector<std::string> out;
    for (auto& e : found) out.push_back(std::move(e.name));
    return out;
}

}  // namespace kl
