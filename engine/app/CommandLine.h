#pragma once
// The game's command line. Parse() never exits: it reports what is wrong and the caller prints the usage and
// leaves with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace kl {

// The screen sizes --size (and a replayed session) accept, in pixels per side.
constexpr int kMinScreenSide = 64, kMaxScreenSide = 8192;
// --clock-shift accepts up to about a hundred years either way.
constexpr int64_t kMaxClockShiftSeconds = 100LL * 366 * 86400;

struct AppOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fixedStep = false;
    std::optional<int64_t> frames;       // run this many frames, then exit
    std::optional<std::string> dataDir;  // settings and saves directly in this folder
    std::optional<std::string> contentDir;
    std::optional<std::string> screenshot;  // PNG written after the last frame
    int width = 0, height = 0;              // 0: the default for the mode
    std::optional<uint64_t> seed;
    LogLevel logLevel = LogLevel::Info;
    std::optional<std::string> inputScript;
    std::optional<std::string> record;
    std::optional<std::string> replay;
    int64_t clockShiftSeconds = 0;  // added to the system clock's date and time (testing dates)
    bool developer = false;         // the game's developer tools are shown (never for players)
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the line was good
    bool ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage(const std::string& program);

}  // namespace kl
