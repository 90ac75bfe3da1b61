#pragma once
// Holds a windowed game to a target frame rate (Engine::targetFrameRate): before each frame the loop asks how long
// to wait. Frames are spaced on a fixed grid of 1e6 / fps microseconds, so the rate holds on average even though a
// sleep wakes a little late; a frame that runs over by more than a whole period restarts the grid instead of
// rushing to catch up. A rate of 0 (or less) waits never.
#include <cstdint>

namespace kl {

class FramePacer {
public:
    // Microseconds to wait at nowUs (any steady clock) before starting the next frame at fps.
    int64_t WaitUs(int64_t nowUs, int fps);
    // The frame starts at nowUs (after the wait).
    void FrameStarted(int64_t nowUs);

private:
    int fps_ = 0;
    int64_t periodUs_ = 0;
    int64_t nextUs_ = 0;
    bool started_ = false;
};

}  // namespace kl
