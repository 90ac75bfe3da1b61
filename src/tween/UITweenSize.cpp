/*
 * Interpolates a rect's size from one captured at enable time.
 */
#include "src/tween/UITweenSize.h"

namespace kelpline {

void UITweenSize::Prepare() {
    kl::GameObject* go = TargetObj ? TargetObj : gameObject();
    rect_ = go->GetComponent<kl::RectTransform>();
    // Overwrites any beginSize set by a caller. It must run before Play, whose ResetStart writes
    // beginSize back to the rect.
    if (auto* r = rect_.Get()) beginSize = r->sizeDelta;
}

void UITweenSize::Set(kl::Vec2 s) {
    if (auto* r = rect_.Get()) r->sizeDelta = s;
}

void UITweenSize::ApplyBegin() { Set(beginSize); }
void UITweenSize::ApplyTarget() { Set(targetSize); }
void UITweenSize::ApplyProgress(float progress) { Set(beginSize + (targetSize - beginSize) * progress); }

}  // namespace kelpline
