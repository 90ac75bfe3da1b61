#pragma once
// Reads a whole file into memory, safely for files the player or a tool may have replaced: only a regular file is
// read (a FIFO, a folder, a device such as /dev/zero, a socket or a loop of symbolic links is "unusable" and never
// blocks or runs without end), and never more than maxBytes. The open does not block (O_NONBLOCK) and the type is
// checked on the open descriptor, so a file swapped between check and read cannot slip through.
//
//   WholeFile f = WholeFile::Read(path, WholeFile::kDefaultMaxBytes);
//   if (!f.ok()) { Log::Error(f.error); return; }
//
// The reader does not log: error is one sentence naming the path and the reason, ready for the caller's log line.
#include <cstddef>
#include <string>

namespace kl {

struct WholeFile {
    enum class Status {
        Ok,        // text holds the whole content
        Missing,   // nothing at the path (also a dangling symbolic link)
        Unusable,  // something that is not a regular file: FIFO, folder, device, socket, symbolic-link loop
        TooLarge,  // larger than maxBytes: nothing is read
        Failed,    // could not be opened or read (permissions, I/O error)
    };

    // Enough for any save record, settings file, table, language file, script or replay by orders of magnitude.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;

    Status status = Status::Missing;
    std::string text;
    std::string error;  // empty when Ok or Missing

    bool ok() const { return status == Status::Ok; }

    static WholeFile Read(const std::string& path, std::size_t maxBytes = kDefaultMaxBytes);
};

}  // namespace kl
