#pragma once
// Fades a canvas group (`CGroup`, the one on this object when left empty). Rising (beginAlpha <= targetAlpha)
// the opacity is targetAlpha × progress; falling it is 1 − (beginAlpha − targetAlpha) × progress.
#include "engine/ui/CanvasGroup.h"
#include "src/tween/UITweenPlayable.h"

namespace kelpline {

class UITweenAlpha : public UITweenPlayable {
public:
    kl::CanvasGroup* CGroup = nullptr;  // not owned
    float beginAlpha = 0;
    float targetAlpha = 1;

protected:
    void Prepare() override;
    void ApplyBegin() override;
    void ApplyTarget() override;
    void ApplyProgress(float progress) override;
};

}  // namespace kelpline
