#pragma once
// The base of every screen and popup: opens and closes `content` at once, with a popup scale animation on `anim`
// or with a fade of `canvasGroup`. The screen is open exactly while `content` is active. Animations run on real
// time, so they play while the game is paused. While `waiting` is set (a hide animation runs, or a subclass is
// busy) animated show and hide requests are ignored.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace kelpline {

class ViewBase : public kl::Component {
public:
    using Action = std::function<void()>;

    static constexpr float kPopupSeconds = 0.2f;
    static constexpr float kPopupSmallScale = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;

    kl::GameObject* content = nullptr;       // the screen's root object (not owned)
    kl::Transform* anim = nullptr;           // scaled by the popup animation; may be empty
    kl::CanvasGroup* canvasGroup = nullptr;  // faded by the alpha animation; may be empty

    // Clear the busy flag and activate / deactivate `content`.
    virtual void ShowWithoutAnim();
    virtual void HideWithoutAnim();

    // Grows `anim` from 0.5 to 1 in 0.2 s (back-out). A show clears the busy flag at once, so a growing popup
    // can be closed straight away.
    void AnimPopupShow();
    // Shrinks `anim` from where it is to 0.5 in 0.2 s (back-in); action runs just before the content hides.
    void AnimPopupHide(Action action);
    // Fades `canvasGroup` from 0 to 1 in 0.3 s; action runs when the fade is done.
    void AnimAlphaShow(Action action);
    // Fades `canvasGroup` from 1 to 0 in 0.3 s; action runs just before the content hides.
    void AnimAlphaHide(Action action);

    bool isWaiting() const { return waiting; }

protected:
    bool waiting = false;

private:
    // Tweens canvasGroup's alpha to `alpha` over kFadeSeconds of real time; done runs at the end. The tween
    // dies with the group.
    void FadeTo(float alpha, Action done);
};

}  // namespace kelpline
