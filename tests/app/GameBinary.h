#pragma once
// Runs the built game as a player or a script would: a separate process, its exit status and what it printed.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kl::test {

// A fresh folder under /tmp, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelpline-app-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

struct RunResult {
    int status = -1;
    std::string out, err;
    // Lines of err containing needle.
    int ErrLinesWith(const std::string& needle) const {
        std::istringstream in(err);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
};

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game with args; output is captured in files of scratch.
inline RunResult RunGame(const std::vector<std::string>& args, const TempFolder& scratch) {
    auto quote = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string cmd = quote(KELPLINE_GAME_BINARY);
    for (const auto& a : args) cmd += " " + quote(a);
    const std::string outFile = scratch / "stdout.txt", errFile = scratch / "stderr.txt";
    cmd += " >" + quote(outFile) + " 2>" + quote(errFile) + " </dev/null";
    RunResult r;
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadWhole(outFile);
    r.err = ReadWhole(errFile);
    return r;
}

// A short headless run at a small size: the same frames as a phone-sized one, drawn quickly.
inline std::vector<std::string> Headless(int frames, const std::string& dataDir) {
    return {"--headless", "--fixed-step",         "--size",     "270x480",
            "--frames",   std::to_string(frames), "--data-dir", dataDir};
}

}  // namespace kl::test
