#pragma once
// A list of input events at given frames, for tests, demos and replays of recorded sessions. Positions are in
// reference coordinates (1080 × 1920 design pixels); playing converts them to screen pixels with the current
// reference scale. The text form has one event per line, "<frame> <kind> <arguments>", '#' starts a comment:
//   12 mouse_down 540 960        (optional fourth value: button 0..2; "down", "up", "move" mean the left button)
//   14 mouse_move 600 960
//   15 mouse_up 600 960
//   20 key_down Space            (key names as KeyCodeName writes them)
//   21 key_up Space
//   30 wheel 0 -1
//   40 touch_began 0 100 200     (finger id, x, y; also touch_moved, touch_ended)
//   50 text 鱼%20ok              (typed UTF-8 text; spaces, "#", "%" and control bytes as %XX)
// A line that does not parse is skipped with a log line naming the source and line. Frames run from 0 to
// kMaxFrame; positions and wheel steps are finite and within ±kMaxCoordinate; finger ids are whole numbers from 0
// to 2147483647.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace kl {

class InputScript {
public:
    struct Entry {
        int64_t frame = 0;  // frames after the start of playback; 0 is the first frame played
        InputEvent event;   // position in reference coordinates; event.frame is ignored
    };

    static constexpr int64_t kMaxFrame = 1'000'000'000;  // about 193 days at 60 frames a second
    static constexpr float kMaxCoordinate = 1e6f;
    // Script and session files are read whole; a bigger one is refused (64 MiB holds hours of recorded input).
    static constexpr size_t kMaxFileBytes = 64u << 20;

    static InputScript Parse(std::string_view text, std::string_view sourceName = "input script");
    // Reads a script file; nullopt (with a log line) when it cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& path);
    // The whole of a regular file of at most kMaxFileBytes (through kl::WholeFile); nullopt with a log line naming
    // the file and the reason when it is missing, not a regular file (a folder, a FIFO, a device) or too big.
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

    void Add(int64_t frame, const InputEvent& event);
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // The text form; parsing it gives back the same entries (positions keep full float precision).
    std::string ToText() const;
    bool Save(const std::filesystem::path& path) const;

    // Queues every event on the current engine: entry frame n applies in frame Time::frameCount() + 1 + n, so
    // frame 0 is the next frame stepped.
    void Play() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace kl
