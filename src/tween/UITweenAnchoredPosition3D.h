#pragma once
// Moves a UI element's anchored position (`TargetObj`'s rect, this object's when empty). The rect is flat, so
// only x and y of the positions are used. The begin position is applied when the component is enabled.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/tween/UITweenPlayable.h"

namespace kelpline {

class UITweenAnchoredPosition3D : public UITweenPlayable {
public:
    kl::GameObject* TargetObj = nullptr;  // not owned
    kl::Vec3 beginPosition{};
    kl::Vec3 targetPosition{};

protected:
    void Prepare() override;
    void ApplyBegin() override;
    void ApplyTarget() override;
    void ApplyProgress(float progress) override;

private:
    void Set(kl::Vec3 p);
    kl::Handle<kl::RectTransform> rect_;
};

}  // namespace kelpline
