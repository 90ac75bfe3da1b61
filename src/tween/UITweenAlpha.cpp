/*
 * Writes a canvas group's alpha from the tween's progress.
 */
#include "src/tween/UITweenAlpha.h"

#include "engine/core/GameObject.h"

namespace kelpline {

void UITweenAlpha::Prepare() {
    // A group set by the caller is kept. If none is found either, the setters below do nothing
    // while the tween still runs.
    if (!CGroup) CGroup = GetComponent<kl::CanvasGroup>();
}

void UITweenAlpha::ApplyBegin() {
    if (CGroup) CGroup->alpha = beginAlpha;
}

void UITweenAlpha::ApplyTarget() {
    if (CGroup) CGroup->alpha = targetAlpha;
}

void UITweenAlpha::ApplyProgress(float progress) {
    if (!CGroup) return;
    CGroup->alpha = beginAlpha <= targetAlpha ? targetAlpha * progress : 1 - (beginAlpha - targetAlpha) * progress;
}

}  // namespace kelpline
