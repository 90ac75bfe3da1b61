#pragma once
// The tween components that can play either way (alpha, anchored position, rotation, size). Enabling one applies
// or captures its begin value and plays it forward. Play(forward) waits `delay` seconds, then ResetStart() puts
// the property at its begin value (forward) or its target value (backward) and starts stepping. In `once` mode a
// forward play stops at the curve's last value, a backward play at its first.
#include "engine/core/Routine.h"
#include "src/tween/UITweenBase.h"

namespace kelpline {

class UITweenPlayable : public UITweenBase {
public:
    float delay = 0;  // seconds before a play starts (on the tween's clock)
    bool isplay = false;
    int onceDirection = 1;

    // Ignored while playing.
    void Play(bool forward);
    void ResetStart();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Resolves the target and applies (or captures) the begin value; called when enabled.
    virtual void Prepare() = 0;
    virtual void ApplyBegin() = 0;
    virtual void ApplyTarget() = 0;

private:
    kl::Routine DelayedStart(float seconds);
    kl::RoutineId delayRoutine_ = 0;
};

}  // namespace kelpline
