#include "src/tween/UITweenScale.h"

void UITweenScale::Awake() { transform().SetLocalScale(startScale); }

void UITweenScale::OnEnable() {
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
    beginscale = startScale;
    transform().SetLocalScale(beginscale);
    curveSpeed = 0;
    timeSpeed = 0;
}

void UITweenScale::ApplyProgress(float progress) {
    transform().SetLocalScale(beginscale + (tagetScale - beginscale) * progress);
}

void UITweenScale::Update() {
    if (!isbegin) return;
    float dt = FrameTime();
    switch (playType) {
        case TweenType::once:
            if (curveSpeed != curve.LastValue()) {
                Step(dt);
            } else {
                isbegin = false;
                if (finishDestroy) kl::Destroy(gameObject());
            }
            break;
        case TweenType::loop:
            Step(dt);
            if (curveSpeed == curve.LastValue()) ResetToStart();
            break;
        case TweenType::pingPang:
            StepPingPang(dt);
            break;
        case TweenType::pingPangByTime:
        case TweenType::onceForList:
            break;
    }
}
