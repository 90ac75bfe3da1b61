#pragma once
// Grows a UI element's size (sizeDelta of `TargetObj`'s rect, this object's when empty) from the size it has when
// the component is enabled to targetSize.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/tween/UITweenPlayable.h"

namespace kelpline {

class UITweenSize : public UITweenPlayable {
public:
    kl::GameObject* TargetObj = nullptr;  // not owned
    kl::Vec2 targetSize{};
    kl::Vec2 beginSize{};  // captured from the rect when enabled

protected:
    void Prepare() override;
    void ApplyBegin() override;
    void ApplyTarget() override;
    void ApplyProgress(float progress) override;

private:
    void Set(kl::Vec2 s);
    kl::Handle<kl::RectTransform> rect_;
};

}  // namespace kelpline
