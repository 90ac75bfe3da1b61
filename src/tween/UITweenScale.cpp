/*
 * Scales an object through the shared from-the-start stepping, with an optional delay before it.
 */
#include "src/tween/UITweenScale.h"

namespace kelpline {

void UITweenScale::Awake() { transform().SetLocalScale(startScale); }

void UITweenScale::OnEnable() {
    // Set before the delay, so the object does not show at its old scale while waiting.
    transform().SetLocalScale(startScale);
    isbegin = false;
    if (delay > 0)
        StartCoroutine(DelayedPlay(delay));
    else
        Play();
}

kl::Routine UITweenScale::DelayedPlay(float seconds) {
    if (IgnoreTimeScale)
        co_await kl::WaitSecondsRealtime(seconds);
    else
        co_await kl::WaitSeconds(seconds);
    Play();
}

void UITweenScale::Play() {
    if (isbegin) return;
    ResetToStart();
    isbegin = true;
}

void UITweenScale::ResetToStart() {
    // The play works from this copy, so a changed startScale counts only from the next start or
    // loop.
    beginscale = startScale;
    transform().SetLocalScale(beginscale);
    curveSpeed = 0;
    timeSpeed = 0;
}

void UITweenScale::ApplyProgress(float progress) {
    // Curve values above 1 overshoot: 0.6 to 1 at progress 1.08 gives 1.032.
    transform().SetLocalScale(beginscale + (tagetScale - beginscale) * progress);
}

void UITweenScale::Update() {
    if (!isbegin) return;
    StepFromStart(isbegin, finishDestroy, [this] { ResetToStart(); });
}

}  // namespace kelpline
