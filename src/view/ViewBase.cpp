/*
 * Runs each animated show or hide as a real-time tween whose completion handler finishes the state
 * change. A show activates the content and pushes the view first, then animates; a hide animates
 * first and only then deactivates, drops the focus and leaves the stack. Without `anim` or
 * `canvasGroup` the change happens at once. Handlers hold the view by Handle, since it can be
 * destroyed while the tween runs.
 */
#include "src/view/ViewBase.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "src/view/ViewFocus.h"
#include "src/view/ViewStack.h"

namespace kelpline {

using namespace kl;

// Runs before the derived class is constructed, so Register may store the pointer but must not
// call the view's virtual methods.
ViewBase::ViewBase() { ViewStack::Register(this); }

ViewBase::~ViewBase() { ViewStack::Unregister(this); }

void ViewBase::ShowWithoutAnim() {
    waiting = false;
    if (content) content->SetActive(true);
    shownFrame_ = kl::Time::frameCount();
    ViewStack::Push(this);
}

// On a view that is already closed this leaves the deck unblocked: Remove records a close frame
// only when it took the view off the stack.
void ViewBase::HideWithoutAnim() {
    waiting = false;
    if (content) content->SetActive(false);
    ViewFocus::Focus(*this, nullptr);
    ViewStack::Remove(this);
}

void ViewBase::OnDisable() { ViewStack::Remove(this); }

void ViewBase::AnimPopupShow() {
    if (!anim) {
        ShowWithoutAnim();
        return;
    }
    if (waiting) return;
    ShowWithoutAnim();
    Tweens::KillTweensOf(*anim);
    anim->SetLocalScale({kPopupSmallScale, kPopupSmallScale, 1});
    Handle<ViewBase> self(this);
    Tweens::Scale(*anim, Vec3{1, 1, 1}, kPopupSeconds)
        .SetEase(Ease::OutBack, kDefaultOvershoot)
        .SetRealTime()
        .OnComplete([self] {
            if (auto* v = self.Get()) v->waiting = false;
        });
}

void ViewBase::AnimPopupHide(Action action) {
    if (!anim) {
        if (action) action();
        HideWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    // A show may still be growing, as it leaves `waiting` false. Left alive, its tween would scale
    // against this one and its completion would clear `waiting` in mid hide.
    Tweens::KillTweensOf(*anim);
    Handle<ViewBase> self(this);
    Tweens::Scale(*anim, Vec3{kPopupSmallScale, kPopupSmallScale, 1}, kPopupSeconds)
        .SetEase(Ease::InBack, kDefaultOvershoot)
        .SetRealTime()
        .OnComplete([self, action = std::move(action)] {
            // `waiting` is still set here, so an animated show or hide of this view requested by
            // the action is ignored.
            if (action) action();
            if (auto* v = self.Get()) v->HideWithoutAnim();
        });
}

void ViewBase::FadeTo(float alpha, Action done) {
    Handle<CanvasGroup> group(canvasGroup);
    Tweens::To([group] { return group ? group->alpha : 0.0f; },
               [group](float a) {
                   if (auto* g = group.Get()) g->alpha = a;
               },
               alpha, kFadeSeconds)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .SetTarget(canvasGroup)
        .OnComplete(std::move(done));
}

void ViewBase::AnimAlphaShow(Action action) {
    if (!canvasGroup) {
        ShowWithoutAnim();
        if (action) action();
        return;
    }
    if (waiting) return;
    // Zeroed before the content activates, so the view does not appear opaque first, and because
    // the fade starts from the current alpha.
    canvasGroup->alpha = 0;
    ShowWithoutAnim();
    Handle<ViewBase> self(this);
    FadeTo(1.0f, [self, action = std::move(action)] {
        if (auto* v = self.Get()) v->waiting = false;
        if (action) action();
    });
}

void ViewBase::AnimAlphaHide(Action action) {
    if (!canvasGroup) {
        if (action) action();
        HideWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    canvasGroup->alpha = 1;
    Handle<ViewBase> self(this);
    FadeTo(0.0f, [self, action = std::move(action)] {
        if (auto* v = self.Get()) v->waiting = false;
        if (action) action();
        // Looked up a second time because the action may have destroyed the view.
        if (auto* v = self.Get()) v->HideWithoutAnim();
    });
}

}  // namespace kelpline
