#pragma once
// Turns an object (`TargetObj`, this object when empty) between two world Euler angles in degrees. Our objects
// turn about z only, so z is the angle used. The begin rotation is applied when the component is enabled.
#include "engine/core/GameObject.h"
#include "src/tween/UITweenPlayable.h"

namespace kelpline {

class UITweenRotation : public UITweenPlayable {
public:
    kl::GameObject* TargetObj = nullptr;  // not owned
    kl::Vec3 beginRotation{};
    kl::Vec3 tagetRotation{};

protected:
    void Prepare() override;
    void ApplyBegin() override;
    void ApplyTarget() override;
    void ApplyProgress(float progress) override;

private:
    void Set(float degrees);
    kl::Handle<kl::GameObject> target_;
};

}  // namespace kelpline
