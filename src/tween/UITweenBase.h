#pragma once
// What the six tween components share: a response curve from time to progress, a play mode, a speed and the
// clock they step on. Speed scales time before the curve is read, so the default linear curve over one time unit
// runs in 1 / Speed seconds (2 s at 0.5). Each component sets its own property from the progress.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/tween/AnimationCurve.h"
#include "src/tween/TweenType.h"

namespace kelpline {

class UITweenBase : public kl::Component {
public:
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    TweenType playType = TweenType::once;
    float Speed = 0.5f;           // curve time units per second
    bool IgnoreTimeScale = true;  // step on real time, so the tween plays while the game is paused

    // Runtime state.
    float curveSpeed = 0;         // the last curve value: the progress
    float timeSpeed = 0;          // accumulated time, seconds
    float pingpangDirection = 1;  // +1 or -1

protected:
    // Seconds this frame on the chosen clock.
    float FrameTime() const;
    // Advances time by d (negative runs back), reads the curve and applies the progress.
    void Step(float d);
    virtual void ApplyProgress(float progress) = 0;
    // The ping-pong rule: turn round at either end key of the curve.
    void StepPingPang(float dt);
    // One frame of a tween that runs from its start: `once` steps until the curve's last value and then, on
    // the next frame, clears `playing` (destroying the object with finishDestroy); `loop` starts over through
    // restart() each time it gets there; `pingPang` turns round at the ends. The list modes do nothing.
    template <class Restart>
    void StepFromStart(bool& playing, bool finishDestroy, Restart restart);
};

template <class Restart>
void UITweenBase::StepFromStart(bool& playing, bool finishDestroy, Restart restart) {
    float dt = FrameTime();
    switch (playType) {
        case TweenType::once:
            if (curveSpeed != curve.LastValue()) {
                Step(dt);
            } else {
                playing = false;
                if (finishDestroy) kl::Destroy(gameObject());
            }
            break;
        case TweenType::loop:
            Step(dt);
            if (curveSpeed == curve.LastValue()) restart();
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
