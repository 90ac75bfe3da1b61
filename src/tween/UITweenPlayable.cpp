/*
 * Runs the life of a play: OnEnable prepares the target and calls Play, which reaches ResetStart
 * at once or through a delay routine, and Update then steps until the mode ends it. Only
 * ResetStart sets isplay, so a play still waiting out its delay does not count as playing.
 */
#include "src/tween/UITweenPlayable.h"

namespace kelpline {

void UITweenPlayable::Play(bool forward) {
    if (isplay) return;
    onceDirection = forward ? 1 : -1;
    // A second Play during the delay replaces the waiting one; otherwise both routines would reach
    // ResetStart.
    if (delayRoutine_) StopCoroutine(delayRoutine_);
    delayRoutine_ = 0;
    if (delay > 0)
        delayRoutine_ = StartCoroutine(DelayedStart(delay));
    else
        ResetStart();
}

kl::Routine UITweenPlayable::DelayedStart(float seconds) {
    if (IgnoreTimeScale)
        co_await kl::WaitSecondsRealtime(seconds);
    else
        co_await kl::WaitSeconds(seconds);
    delayRoutine_ = 0;
    ResetStart();
}

void UITweenPlayable::ResetStart() {
    if (onceDirection >= 0) {
        ApplyBegin();
        curveSpeed = 0;
        timeSpeed = 0;
    } else {
        ApplyTarget();
        curveSpeed = 1;
        // Time starts where Speed * timeSpeed is 1, the end of the default curve: 2 s at Speed
        // 0.5. Backward steps then count down from there.
        timeSpeed = Speed != 0 ? 1 / Speed : 0;
    }
    isplay = true;
}

void UITweenPlayable::OnEnable() {
    Prepare();
    Play(true);
}

void UITweenPlayable::OnDisable() {
    // Routines die with the deactivation; a later enable starts afresh.
    delayRoutine_ = 0;
    // Without this, Play in the next OnEnable would return early.
    isplay = false;
}

void UITweenPlayable::Update() {
    if (!isplay) return;
    float dt = FrameTime();
    switch (playType) {
        case TweenType::once:
            Step(dt * static_cast<float>(onceDirection));
            if (onceDirection >= 0 ? curveSpeed >= curve.LastValue() : curveSpeed <= curve.FirstValue()) isplay = false;
            break;
        case TweenType::loop:
            Step(dt);
            if (curveSpeed == curve.LastValue()) ResetStart();
            break;
        case TweenType::pingPang:
            StepPingPang(dt);
            break;
        case TweenType::pingPangByTime:
        case TweenType::onceForList:
            break;
    }
}

}  // namespace kelpline
