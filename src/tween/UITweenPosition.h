#pragma once
// Moves this object from beginPosition to targetPosition (local when `uselocal`, else world) when it is enabled.
// With `tagetObj` set, that object's position is the target and is followed while it moves. In `once` mode the
// tween stops one frame after reaching the curve's last value and, with finishDestroy, destroys its object.
#include "engine/core/GameObject.h"
#include "src/tween/UITweenBase.h"

namespace kelpline {

class UITweenPosition : public UITweenBase {
public:
    bool uselocal = true;
    kl::Vec3 beginPosition{};
    kl::Vec3 targetPosition{};
    kl::GameObject* tagetObj = nullptr;  // not owned; may be empty
    bool finishDestroy = false;
    bool isbegin = false;

    // Starts from beginPosition; ignored while playing.
    void Play();
    void ResetToStart();
    void SetBeginPoint(float x, float y, float z);
    void SetEndPoint(float x, float y, float z);

    void OnEnable() override;
    void Update() override;

protected:
    void ApplyProgress(float progress) override;

private:
    kl::Vec3 TargetObjPosition() const;
    void Set(kl::Vec3 p);
    kl::Handle<kl::GameObject> chase_;
};

}  // namespace kelpline
