/*
 * Turns an object about z by plain interpolation of degrees.
 */
#include "src/tween/UITweenRotation.h"

namespace kelpline {

void UITweenRotation::Prepare() {
    target_ = TargetObj ? TargetObj : gameObject();
    ApplyBegin();
}

void UITweenRotation::Set(float degrees) {
    if (auto* go = target_.Get()) go->transform().SetRotationZ(degrees);
}

void UITweenRotation::ApplyBegin() { Set(beginRotation.z); }
void UITweenRotation::ApplyTarget() { Set(tagetRotation.z); }

void UITweenRotation::ApplyProgress(float progress) {
    // Angles are not wrapped, so 0 to -360 is a full turn: progress 0.25 gives -90, not the
    // shortest way round.
    Set(beginRotation.z + (tagetRotation.z - beginRotation.z) * progress);
}

}  // namespace kelpline
