#pragma once
// A full disk for the length of a scope: the kernel refuses to grow any file of the process past `bytes`, and the
// refused write fails (SIGXFSZ is ignored) instead of ending the process. The old limit comes back at the end of
// the scope, however the test leaves it.
#include <sys/resource.h>

#include <csignal>

namespace kl::test {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 8) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit tiny = old_;
        tiny.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &old_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the limit was set.
    bool active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
};

}  // namespace kl::test
