#pragma once
// A recorded session: the seed, the screen size, the length of every frame and every input event with its frame,
// so that a replay reproduces the run exactly. Stored as an input script whose header comments carry the rest:
//   # kelpline-session seed=<n> size=<w>x<h>
//   # frames <first> <count> <microseconds>     (runs of frames of equal length)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace kl {

struct SessionFile {
    uint64_t seed = 0;
    int width = 0, height = 0;
    std::vector<int64_t> frameUs;  // length of each frame
    InputScript input;

    std::string ToText() const;
    static std::optional<SessionFile> Parse(const std::string& text);
    bool Save(const std::string& path) const;
    static std::optional<SessionFile> Load(const std::string& path);
};

}  // namespace kl
