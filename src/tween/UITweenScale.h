#pragma once
// Scales this object from startScale to tagetScale. The scale is set to startScale when the component is created
// and each time it is enabled; the play starts `delay` seconds after enabling. In `once` mode the tween stops one
// frame after reaching the curve's last value and, with finishDestroy, destroys its object.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/tween/UITweenBase.h"

namespace kelpline {

class UITweenScale : public UITweenBase {
public:
    kl::Vec3 startScale{1, 1, 1};
    kl::Vec3 tagetScale{1, 1, 1};
    float delay = 0;  // seconds, on the tween's clock
    bool finishDestroy = false;
    kl::Vec3 beginscale{1, 1, 1};  // the scale the running play started from
    bool isbegin = false;

    // Starts from startScale; ignored while playing.
    void Play();
    void ResetToStart();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    void ApplyProgress(float progress) override;

private:
    kl::Routine DelayedPlay(float seconds);
};

}  // namespace kelpline
