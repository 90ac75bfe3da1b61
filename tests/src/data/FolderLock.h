#pragma once
// Makes a folder refuse every change for the length of a scope, as a read-only data folder does. Root ignores
// permissions, so as root the folder is made immutable (chattr +i) instead. locked() is false when neither works
// on this file system; tests then skip.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace kl::test {

class FolderLock {
public:
    explicit FolderLock(std::string folder) : folder_(std::move(folder)) {
        if (::geteuid() == 0) {
            immutable_ = Chattr('+') == 0;
        } else {
            ::chmod(folder_.c_str(), 0500);
        }
        std::string probe = folder_ + "/.probe";
        std::ofstream(probe) << "x";
        locked_ = ::access(probe.c_str(), F_OK) != 0;
        if (!locked_) ::unlink(probe.c_str());
    }
    ~FolderLock() { Unlock(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return locked_; }
    void Unlock() {
        if (immutable_) Chattr('-');
        immutable_ = false;
        ::chmod(folder_.c_str(), 0700);
        locked_ = false;
    }

private:
    int Chattr(char sign) const {
        std::string cmd = std::string("chattr ") + sign + "i '" + folder_ + "' 2>/dev/null";
        return std::system(cmd.c_str());
    }
    std::string folder_;
    bool immutable_ = false;
    bool locked_ = false;
};

}  // namespace kl::test
