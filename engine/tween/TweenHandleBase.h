#pragma once
// What every tween handle can do. A handle names a tween by id and stays safe after the tween has died: every
// call on a dead tween does nothing and the queries answer false. Calls on a tween that was put in a sequence
// are ignored, because the sequence drives it. Times are seconds.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

namespace kl {

class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }

    // Alive: not killed and not auto-killed after completing.
    bool IsActive() const;
    // Alive, not paused and not yet complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, including the delay.
    float Elapsed() const;
    // Seconds from start to end, including the delay and every loop (a very large number when endless).
    float Duration() const;

    // Kills the tween; with complete it first jumps to the end, firing the callbacks on the way.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop, when endless) firing the callbacks crossed.
    void Complete();
    // Jumps to seconds (clamped) without firing callbacks; pauses unless andPlay.
    void Goto(float seconds, bool andPlay = false);

protected:
    void DoSetEase(Ease ease, float overshoot);
    void DoSetEase(EaseFunction curve);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetRealTime(bool realTime);
    void DoSetAutoKill(bool autoKill);
    void DoSetRelative(bool relative);
    void DoSetTarget(ObjectId target);
    void DoOnComplete(std::function<void()> fn);
    void DoOnUpdate(std::function<void()> fn);
    void DoOnStepComplete(std::function<void()> fn);
    void DoPause();
    void DoPlay();
    void DoRestart();
    void DoFrom(const TweenValue& value);
    void DoChange(const TweenValue* start, const TweenValue* end, bool snapStart);

    uint64_t id_ = 0;
};

}  // namespace kl
