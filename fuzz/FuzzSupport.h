#pragma once
// What every fuzz target shares: a quiet log (a hostile file makes many log lines; formatting them still runs), a
// private scratch folder for targets that go through real files, and the input as text.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

inline void QuietLog() {
    kl::Log::SetSink([](kl::LogLevel, std::string_view) {});
}

// A fresh folder under $TMPDIR (or /tmp), made once per process and emptied by Clear().
class Scratch {
public:
    Scratch() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelpline-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    std::string File(std::string_view name) const { return dir_ + "/" + std::string(name); }
    // Removes everything inside (damaged files moved aside, backups, temporary files).
    void Clear() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

private:
    std::string dir_;
};

}  // namespace fuzz
