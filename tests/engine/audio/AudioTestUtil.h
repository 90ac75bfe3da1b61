#pragma once
// Small helpers for the audio tests: WAV fixtures written to a temporary folder, a log catcher and a scoped
// audio driver choice.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"

namespace kl::test {

// 16-bit mono WAV bytes at `rate` Hz of the samples (-1..1).
inline std::vector<uint8_t> WavBytes(const std::vector<float>& samples, int rate = 44100) {
    auto put32 = [](std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [](std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b{'R', 'I', 'F', 'F'};
    put32(b, 36 + data);
    for (char c : std::string("WAVEfmt ")) b.push_back(uint8_t(c));
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    for (char c : std::string("data")) b.push_back(uint8_t(c));
    put32(b, data);
    for (float s : samples) put16(b, uint16_t(int16_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767))));
    return b;
}

inline std::vector<float> Tone(float hz, float seconds, float amp = 0.8f, int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amp * std::sin(2.0f * 3.14159265f * hz * float(i) / float(rate));
    return s;
}

inline std::string WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}

// A fresh folder under the system temporary folder, removed with the object.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& tag) {
        path = std::filesystem::temp_directory_path() /
               (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Collects log lines while alive.
struct LogCatcher {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Sink previous;
    LogCatcher() {
        previous = Log::SetSink([this](LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
    }
    ~LogCatcher() { Log::SetSink(previous); }
};

// Sets an environment variable for the scope and puts the old value back.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
        if (const char* v = std::getenv(name.c_str())) old = v;
        setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

// The tests expect the dummy audio driver and this build's content; both are filled in when the runner did not
// set them, so a test binary behaves the same run directly or through CTest.
inline bool ApplyAudioTestDefaults() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef KELPLINE_BINARY_DIR
    if (const char* dir = std::getenv("KELPLINE_CONTENT_DIR"); !dir || !*dir)
        SetContentDir(KELPLINE_BINARY_DIR "/content");
#endif
    return true;
}
inline const bool kAudioTestDefaults = ApplyAudioTestDefaults();

}  // namespace kl::test
