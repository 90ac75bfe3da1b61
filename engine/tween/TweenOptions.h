#pragma once
// The chainable settings of a tween: Tweens::LocalMove(t, {0, 2, 0}, 1.0f).SetEase(Ease::OutBack).OnComplete(fn).
// Each returns the handle itself, so a sequence stays a sequence through the chain. Callbacks run on the main
// thread inside the tween phase; a callback may kill or restart its own tween but must not replace itself.
#include "engine/tween/TweenHandleBase.h"

namespace kl {

template <class Self>
class TweenOptions : public TweenHandleBase {
public:
    using TweenHandleBase::TweenHandleBase;

    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        DoSetEase(ease, overshoot);
        return self();
    }
    // A custom curve from normalised time to progress.
    Self& SetEase(EaseFunction curve) {
        DoSetEase(std::move(curve));
        return self();
    }
    // Seconds to wait before starting (once, before the first loop).
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return self();
    }
    // loops: how many times it plays; -1 forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return self();
    }
    // Real (unscaled) time keeps playing while the time scale is 0; game time is the default.
    Self& SetRealTime(bool realTime = true) {
        DoSetRealTime(realTime);
        return self();
    }
    // On by default: the tween dies when it completes. Off keeps it for Restart and new values.
    Self& SetAutoKill(bool autoKill) {
        DoSetAutoKill(autoKill);
        return self();
    }
    // The end value is an offset from the start value (taken when the tween starts).
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return self();
    }
    // The tween dies silently when target is destroyed, and KillTweensOf(target) finds it.
    Self& SetTarget(ObjectId target) {
        DoSetTarget(target);
        return self();
    }
    Self& SetTarget(const Object* target) {
        DoSetTarget(target ? target->GetInstanceId() : 0);
        return self();
    }
    Self& OnComplete(std::function<void()> fn) {
        DoOnComplete(std::move(fn));
        return self();
    }
    // Every frame the tween moves.
    Self& OnUpdate(std::function<void()> fn) {
        DoOnUpdate(std::move(fn));
        return self();
    }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn) {
        DoOnStepComplete(std::move(fn));
        return self();
    }
    Self& Pause() {
        DoPause();
        return self();
    }
    Self& Play() {
        DoPlay();
        return self();
    }
    // Back to the start (the delay included), playing. Start and end values are kept unless changed.
    Self& Restart() {
        DoRestart();
        return self();
    }
    // Starts from value (set at once) and goes to the property's current value. Only before the tween starts.
    template <class T>
    Self& From(T value) {
        DoFrom(TweenValue::Of(value));
        return self();
    }
    // New values for a kept tween (Restart it afterwards). snapStart takes the property's current value as start.
    template <class T>
    Self& ChangeEndValue(T end, bool snapStart = false) {
        TweenValue e = TweenValue::Of(end);
        DoChange(nullptr, &e, snapStart);
        return self();
    }
    template <class T>
    Self& ChangeStartValue(T start) {
        TweenValue s = TweenValue::Of(start);
        DoChange(&s, nullptr, false);
        return self();
    }
    template <class T>
    Self& ChangeValues(T start, T end) {
        TweenValue s = TweenValue::Of(start), e = TweenValue::Of(end);
        DoChange(&s, &e, false);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace kl
