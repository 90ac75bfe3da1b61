#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/WholeFile.h"

namespace kl {

namespace fs = std::filesystem;

namespace {
std::string Errno() { return std::strerror(errno); }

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

void SyncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The backup is a hard link to the old file where the file system allows it, else a copy; it goes in through its
// own rename so that a crash never leaves half a backup.
void KeepBackup(const std::string& dir, std::string_view name) {
    std::string target = AtomicFile::PathOf(dir, name);
    std::string bak = AtomicFile::PathOf(dir, AtomicFile::BackupName(name));
    std::string bakTmp = bak + ".tmp";
    ::unlink(bakTmp.c_str());
    if (::link(target.c_str(), bakTmp.c_str()) != 0) {
        std::error_code ec;
        fs::copy_file(target, bakTmp, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            Log::Warning("Could not keep a backup of " + target + ": " + ec.message());
            return;
        }
    }
    if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
        Log::Warning("Could not keep a backup of " + target + ": " + Errno());
        ::unlink(bakTmp.c_str());
    }
}

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

bool AtomicFile::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

std::string AtomicFile::PathOf(const std::string& dir, std::string_view name) { return dir + "/" + std::string(name); }

bool AtomicFile::Write(const std::string& dir, std::string_view name, std::string_view data) {
    if (!IsSafeName(name)) {
        Log::Error("Refused to write a file with an unsafe name: " + std::string(name));
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("Could not create the folder " + dir + ": " + ec.message());
        return false;
    }
    std::string target = PathOf(dir, name);
    std::string tmp = target + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Could not write " + target + ": " + Errno());
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (!ok) {
        Log::Error("Could not write " + target + ", the previous version is kept: " + why);
        ::unlink(tmp.c_str());
        return false;
    }
    if (fs::exists(target, ec)) KeepBackup(dir, name);
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        Log::Error("Could not replace " + target + ", the previous version is kept: " + Errno());
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(dir);
    return true;
}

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
    return fs::is_regular_file(PathOf(dir, name), ec);
}

bool AtomicFile::Remove(const std::string& dir, std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("Refused to delete a file with an unsafe name: " + std::string(name));
        return false;
    }
    std::string path = PathOf(dir, name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Log::Error("Could not delete " + path + ": " + Errno());
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::MoveAside(const std::string& dir, std::string_view name, std::string_view tag) {
    if (!Exists(dir, name)) return std::nullopt;
    std::string from = PathOf(dir, name);
    std::string base = from + "." + std::string(tag) + "-" + LocalStamp();
    std::string to = base;
    std::error_code ec;
    for (int n = 2; fs::exists(to, ec); ++n) to = base + "-" + std::to_string(n);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("Could not move " + from + " aside: " + Errno());
        return std::nullopt;
    }
    SyncFolder(dir);
    return to;
}

}  // namespace kl
