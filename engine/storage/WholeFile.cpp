/*
 * Reads a regular file into memory up to a size limit and reports every failure as a status with a
 * message. The path is opened first and the open descriptor is then examined, so the checks apply
 * to the same file that is read. Text is returned only when the whole file was read.
 */
#include "engine/storage/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kl {

namespace {
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// The text stays empty, so a partly read file does not reach the caller.
WholeFile Fail(WholeFile::Status status, std::string error) {
    WholeFile out;
    out.status = status;
    out.error = std::move(error);
    return out;
}

std::string TooLargeError(const std::string& path, std::size_t maxBytes) {
    return path + " is larger than " + std::to_string(maxBytes) + " bytes; not read";
}

// Closes the descriptor on each return path of Read. Copying is disabled because two owners would
// close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};
}  // namespace

WholeFile WholeFile::Read(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        // Saved at once, since building the messages below may change errno.
        int err = errno;
        if (err == ENOENT) return Fail(Status::Missing, {});
        if (err == ELOOP) return Fail(Status::Unusable, path + " is a loop of symbolic links, not a file");
        // Opening a socket by its path fails this way, before fstat could tell its kind.
        if (err == ENXIO) return Fail(Status::Unusable, path + " is not a regular file");
        return Fail(Status::Failed, "Could not open " + path + ": " + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return Fail(Status::Failed, "Could not examine " + path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return Fail(Status::Unusable, path + " is " + KindOf(st.st_mode) + ", not a file");
    // A file of exactly maxBytes is accepted. Checking here avoids reading a large file only to
    // refuse it.
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Fail(Status::TooLarge, TooLargeError(path, maxBytes));

    WholeFile out;
    out.text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        // Only a read of zero bytes marks the end; a short read just continues the loop.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(Status::Failed, "Could not read " + path + ": " + std::strerror(errno));
        }
        // The file may grow while it is read; the bound holds for what is read, not only for what fstat said.
        if (out.text.size() + static_cast<std::size_t>(n) > maxBytes)
            return Fail(Status::TooLarge, TooLargeError(path, maxBytes));
        out.text.append(buf, static_cast<std::size_t>(n));
    }
    out.status = Status::Ok;
    return out;
}

}  // namespace kl
