#pragma once
// The built game as a child process that a test can signal or kill at any moment (GameBinary.h runs it to the end).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kl::test {

class GameProcess {
public:
    // Starts the game with args, its stderr (and stdout) going to logFile.
    GameProcess(const std::vector<std::string>& args, const std::string& logFile) {
        std::vector<std::string> argv{KELPLINE_GAME_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = ::fork();
        if (pid_ == 0) {
            int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int null = ::open("/dev/null", O_RDONLY);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            if (null >= 0) ::dup2(null, 0);
            std::vector<char*> raw;
            for (auto& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
    }
    ~GameProcess() {
        if (running()) {
            Signal(SIGKILL);
            Wait(std::chrono::seconds(10));
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool running() const { return pid_ > 0 && !status_; }
    void Signal(int sig) const {
        if (running()) ::kill(pid_, sig);
    }
    // The wait status once the process has ended, or nothing when it is still running after timeout.
    std::optional<int> Wait(std::chrono::milliseconds timeout) {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (running()) {
            int st = 0;
            pid_t r = ::waitpid(pid_, &st, WNOHANG);
            if (r == pid_) {
                status_ = st;
                break;
            }
            if (r < 0 || std::chrono::steady_clock::now() > until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace kl::test
