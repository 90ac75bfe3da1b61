#include "src/tween/UITweenBase.h"

#include "engine/core/Time.h"

namespace kelpline {

float UITweenBase::FrameTime() const { return IgnoreTimeScale ? kl::Time::unscaledDeltaTime() : kl::Time::deltaTime(); }

void UITweenBase::Step(float d) {
    timeSpeed += d;
    curveSpeed = curve.Evaluate(Speed * timeSpeed);
    ApplyProgress(curveSpeed);
}

void UITweenBase::StepPingPang(float dt) {
    Step(pingpangDirection * dt);
    // Exact comparisons are sound because the curve answers its end values exactly beyond its ends.
    if (curveSpeed == curve.LastValue())
        pingpangDirection = -1;
    else if (curveSpeed == curve.FirstValue())
        pingpangDirection = 1;
}

}  // namespace kelpline
