#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

namespace kl {
namespace {

// Frames on a grid of 1e6 / fps µs: a late wake does not push the next frame back, a long stall restarts the grid.
TEST(FramePacer, HoldsFramesToTheGridOfItsRate) {
    struct Step {
        int64_t now;  // when the loop asks
        int fps;
        int64_t wait;
    };
    const Step steps[] = {
        {0, 60, 0},             // the first frame never waits
        {5'000, 60, 11'666},    // a quick frame waits for the rest of its period: the second starts at 16 666
        {34'000, 60, 0},        // a slow one (due at 33 332) does not wait
        {40'000, 60, 9'998},    // and the grid stays: the fourth is due at 49 998, not 34 000 + 16 666
        {200'000, 60, 0},       // a stall of many periods: start again from here
        {201'000, 60, 15'666},  //
        {220'000, 30, 0},       // a new rate restarts the grid
        {230'000, 30, 23'333},  //
        {240'000, 0, 0},        // no rate: no wait
    };
    FramePacer pacer;
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.WaitUs(s.now, s.fps), s.wait) << "at " << s.now;
        pacer.FrameStarted(s.now + pacer.WaitUs(s.now, s.fps));
    }
}

}  // namespace
}  // namespace kl
