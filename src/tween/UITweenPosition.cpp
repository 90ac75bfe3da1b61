/*
 * Moves an object along a straight line whose end may itself move: Play fixes which object to
 * chase, Update refreshes the end point, and the shared stepping code then calls ApplyProgress.
 */
#include "src/tween/UITweenPosition.h"

namespace kelpline {

void UITweenPosition::SetBeginPoint(float x, float y, float z) { beginPosition = {x, y, z}; }
void UITweenPosition::SetEndPoint(float x, float y, float z) { targetPosition = {x, y, z}; }

kl::Vec3 UITweenPosition::TargetObjPosition() const {
    auto* go = chase_.Get();
    // If the chased object is gone, the last known target stands and the move finishes there.
    if (!go) return targetPosition;
    return uselocal ? go->transform().localPosition() : go->transform().position();
}

void UITweenPosition::Set(kl::Vec3 p) {
    if (uselocal)
        transform().SetLocalPosition(p);
    else
        transform().SetPosition(p);
}

void UITweenPosition::OnEnable() {
    isbegin = false;
    Play();
}

void UITweenPosition::Play() {
    if (isbegin) return;
    // Changing tagetObj during a play has no effect until the next Play.
    chase_ = tagetObj;
    if (chase_) targetPosition = TargetObjPosition();
    ResetToStart();
    isbegin = true;
}

void UITweenPosition::ResetToStart() {
    Set(beginPosition);
    curveSpeed = 0;
    timeSpeed = 0;
}

void UITweenPosition::ApplyProgress(float progress) {
    Set(beginPosition + (targetPosition - beginPosition) * progress);
}

void UITweenPosition::Update() {
    if (!isbegin) return;
    if (chase_) {
        kl::Vec3 now = TargetObjPosition();
        kl::Vec3 d = now - targetPosition;
        // Ignores shifts under 0.00001 units. Progress is kept, so the path bends towards the new
        // target without restarting.
        if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) targetPosition = now;
    }
    StepFromStart(isbegin, finishDestroy, [this] { ResetToStart(); });
}

}  // namespace kelpline
