#pragma once
// A recorded session: the seed, the screen size, the wall clock's start, the length of every frame and every input
// event with its frame, so that a replay reproduces the run exactly, on any later date. Stored as an input script
// whose header comments carry the rest (<tag> is the game's own word, see GameDefinition::id):
//   # <tag>-session seed=<n> size=<w>x<h>
//   # wall-clock <microseconds since 1970 UTC> <UTC offset in seconds>
//   # frames <first> <count> <microseconds>     (runs of frames of equal length)
// Files written before the wall-clock line existed still load; their replay starts the clock at the replay's
// own date. Parsing refuses, with a log line, what no recording holds: sizes outside --size's range, frames longer
// than kMaxFrameUs, more than kMaxFrames frames, a clock outside the years 1..9999, files over
// InputScript::kMaxFileBytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/input/InputScript.h"

namespace kl {

struct SessionFile {
    static constexpr int64_t kMaxFrames = 10'000'000;        // about 46 hours at 60 frames a second
    static constexpr int64_t kMaxFrameUs = 1'000'000;        // ten times the longest frame a run records
    static constexpr int64_t kMaxOffsetSeconds = 18 * 3600;  // UTC offsets span −12:00..+14:00

    std::string tag = "game";
    uint64_t seed = 0;
    int width = 0, height = 0;
    std::optional<WallClock::Reading> wallClockStart;  // absent in files from before it was recorded
    std::vector<int64_t> frameUs;                      // length of each frame
    InputScript input;

    std::string ToText() const;
    static std::optional<SessionFile> Parse(const std::string& text, std::string_view tag = "game");
    bool Save(const std::string& path) const;
    static std::optional<SessionFile> Load(const std::string& path, std::string_view tag = "game");
};

}  // namespace kl
