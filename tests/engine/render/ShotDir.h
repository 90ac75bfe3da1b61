#pragma once
// Where the review screenshots of the tests go: $KELPLINE_SHOT_DIR when set (so parallel runs of several builds
// keep theirs apart), else a fallback folder. The folder is made when missing.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kl::test {

inline std::filesystem::path ShotDir(const std::filesystem::path& fallback = "/tmp") {
    const char* env = std::getenv("KELPLINE_SHOT_DIR");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env) : fallback;
    std::filesystem::create_directories(dir);
    return dir;
}

// The full path of a picture named name (with its extension) in ShotDir().
inline std::string ShotPath(const std::string& name) { return (ShotDir() / name).string(); }

}  // namespace kl::test
