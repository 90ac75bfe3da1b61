/*
 * Keeps the time the next frame is due and moves it on as frames start; WaitUs must run first,
 * since it sets the rate FrameStarted relies on.
 */
#include "engine/app/FramePacer.h"

namespace kl {

int64_t FramePacer::WaitUs(int64_t nowUs, int fps) {
    if (fps <= 0) {
        fps_ = 0;
        started_ = false;
        return 0;
    }
    if (fps != fps_) {
        fps_ = fps;
        // At 60 fps this truncates to 16666.
        periodUs_ = 1'000'000 / fps;
        started_ = false;
    }
    if (!started_) return 0;
    return nextUs_ > nowUs ? nextUs_ - nowUs : 0;
}

void FramePacer::FrameStarted(int64_t nowUs) {
    if (fps_ <= 0) return;
    if (!started_ || nowUs - nextUs_ > periodUs_) {
        nextUs_ = nowUs + periodUs_;
        started_ = true;
        return;
    }
    nextUs_ += periodUs_;
}

}  // namespace kl
