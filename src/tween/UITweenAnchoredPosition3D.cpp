/*
 * Slides a rect in a straight line as the base class feeds it progress.
 */
#include "src/tween/UITweenAnchoredPosition3D.h"

namespace kelpline {

void UITweenAnchoredPosition3D::Prepare() {
    kl::GameObject* go = TargetObj ? TargetObj : gameObject();
    rect_ = go->GetComponent<kl::RectTransform>();
    // Applied here as well as in ResetStart, so the element already waits at its begin position
    // during a delay.
    ApplyBegin();
}

void UITweenAnchoredPosition3D::Set(kl::Vec3 p) {
    if (auto* r = rect_.Get()) r->SetAnchoredPosition({p.x, p.y});
}

void UITweenAnchoredPosition3D::ApplyBegin() { Set(beginPosition); }
void UITweenAnchoredPosition3D::ApplyTarget() { Set(targetPosition); }

void UITweenAnchoredPosition3D::ApplyProgress(float progress) {
    // Progress is not clamped: a curve value of 1.1 goes 10% past the target.
    Set(beginPosition + (targetPosition - beginPosition) * progress);
}

}  // namespace kelpline
