/*
 * Finds the content folder once, caches it, and maps resource paths to files inside it.
 * ReadContentText goes through ResolveContentFile, which checks the path before it joins it to
 * ContentDir. The override, variable name and cached folder are function-local statics shared by
 * these functions.
 */
#include "engine/core/ContentPath.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kl {
namespace fs = std::filesystem;
namespace {
std::string& Override() {
    static std::string dir;
    return dir;
}
std::string ExecutableDir() {
    char buf[4096];
    // readlink writes no terminator, so one byte of the buffer is kept for the zero added below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return {};
    buf[n] = 0;
    return fs::path(buf).parent_path().string();
}

std::string& Variable() {
    static std::string name;
    return name;
}
std::string& Cached() {
    static std::string dir;
    return dir;
}
}  // namespace

void SetContentDir(std::string dir) { Override() = std::move(dir); }

void SetContentDirVariable(std::string name) {
    if (name == Variable()) return;
    Variable() = std::move(name);
    // Drops the folder found under the old name, so the next ContentDir call searches again.
    Cached().clear();
}

const std::string& ContentDir() {
    std::string& cached = Cached();
    // Tested before the cache, so SetContentDir takes effect even after a folder was found.
    if (!Override().empty()) return Override();
    if (!cached.empty()) return cached;
    const char* env = Variable().empty() ? nullptr : std::getenv(Variable().c_str());
    if (env && *env) {
        cached = env;
    } else {
        // Beside the executable (the game), or one folder up (test and benchmark binaries in build/tests).
        std::error_code ec;
        fs::path exeDir = ExecutableDir();
        fs::path beside = exeDir / "content", above = exeDir.parent_path() / "content";
        cached = fs::is_directory(beside, ec)  ? beside.string()
                 : fs::is_directory(above, ec) ? above.string()
                                               : std::string("content");
    }
    return cached;
}

bool IsSafeResourcePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string_view part =
            p.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Only a whole part counts: "ui/../x" is refused, while "a..b" passes.
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> ResolveContentFile(std::string_view resourcePath,
                                              const std::vector<std::string>& extensions) {
    if (!IsSafeResourcePath(resourcePath)) return std::nullopt;
    fs::path base = fs::path(ContentDir()) / std::string(resourcePath);
    std::error_code ec;
    for (const auto& ext : extensions) {
        // The extension is appended, not replaced, so "v1.2" with ".png" gives "v1.2.png".
        fs::path candidate = base;
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

std::optional<std::string> ReadContentText(std::string_view resourcePath) {
    // The empty extension comes last, so a path that already names its file is tried as written.
    auto file = ResolveContentFile(resourcePath, {".csv", ".txt", ".json", ".bytes", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string; only a missing or unopenable one gives nothing.
    return ss.str();
}

}  // namespace kl
