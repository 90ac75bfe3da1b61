/*
 * Carries the calls on a handle over to the tween it names. The id is looked up again on each
 * call, so a call on a dead tween does nothing. Settings and queries also reach tweens inside a
 * sequence, pausing and playing reach root tweens alone, and calls that move time or change values
 * are left to TweenManager.
 */
#include "engine/tween/TweenHandleBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace kl {
namespace {

// The live record of a root tween, for settings and control.
TweenSlot* Root(uint64_t id) {
    TweenManager* m = TweenManager::Find();
    TweenSlot* w = m ? m->Resolve(id) : nullptr;
    return w && m->IsRoot(*w) ? w : nullptr;
}

// Settings are allowed on tweens that are about to go in a sequence too (they are usually made inline).
TweenSlot* Any(uint64_t id) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Resolve(id) : nullptr;
}

}  // namespace

bool TweenHandleBase::IsActive() const { return Any(id_) != nullptr; }

bool TweenHandleBase::IsPlaying() const {
    TweenSlot* w = Any(id_);
    // playing can still be set on a finished tween, so completion has to be tested as well.
    return w && w->playing && !w->completed;
}

bool TweenHandleBase::IsComplete() const {
    TweenSlot* w = Any(id_);
    return w && w->completed;
}

float TweenHandleBase::Elapsed() const {
    TweenSlot* w = Any(id_);
    // Scaled as a double, since a float cannot hold long microsecond counts exactly.
    return w ? static_cast<float>(static_cast<double>(w->timeUs) * 1e-6) : 0.0f;
}

float TweenHandleBase::Duration() const {
    TweenManager* m = TweenManager::Find();
    TweenSlot* w = m ? m->Resolve(id_) : nullptr;
    return w ? static_cast<float>(static_cast<double>(m->TotalUs(*w)) * 1e-6) : 0.0f;
}

void TweenHandleBase::Kill(bool complete) {
    // The manager refuses an element of a sequence, so it cannot be taken out this way.
    if (TweenManager* m = TweenManager::Find()) m->Kill(id_, complete);
}

void TweenHandleBase::Complete() {
    if (TweenManager* m = TweenManager::Find()) m->Complete(id_);
}

void TweenHandleBase::Goto(float seconds, bool andPlay) {
    if (TweenManager* m = TweenManager::Find()) m->Goto(id_, Time::SecondsToUs(seconds), andPlay);
}

void TweenHandleBase::DoSetEase(Ease ease, float overshoot) {
    if (TweenSlot* w = Any(id_)) {
        w->ease = ease;
        w->overshoot = overshoot;
        // A custom curve wins over ease in ApplyAt, so it is cleared for the named curve to count.
        if (w->extra) w->extra->customEase = nullptr;
    }
}

void TweenHandleBase::DoSetEase(EaseFunction curve) {
    if (TweenSlot* w = Any(id_)) w->Extra().customEase = std::move(curve);
}

void TweenHandleBase::DoSetDelay(float seconds) {
    if (TweenSlot* w = Any(id_)) w->delayUs = std::max<int64_t>(0, Time::SecondsToUs(seconds));
}

void TweenHandleBase::DoSetLoops(int loops, LoopType type) {
    TweenSlot* w = Any(id_);
    if (!w) return;
    // Find() cannot be null here, because Any already got w from the manager.
    if (loops < 0 && !TweenManager::Find()->IsRoot(*w)) {
        Log::Warning("An endless tween cannot go in a sequence; it plays once");
        loops = 1;
    }
    // A negative count is stored as -1, meaning endless, and 0 becomes 1 loop.
    w->loops = loops < 0 ? -1 : std::max(1, loops);
    w->loopType = type;
}

void TweenHandleBase::DoSetRealTime(bool realTime) {
    if (TweenSlot* w = Any(id_)) w->realTime = realTime;
}

void TweenHandleBase::DoSetAutoKill(bool autoKill) {
    if (TweenSlot* w = Any(id_)) w->autoKill = autoKill;
}

void TweenHandleBase::DoSetRelative(bool relative) {
    TweenSlot* w = Any(id_);
    if (!w) return;
    // By then the flag has been used to work out the end value, and Capture will not run again.
    // From() captures at once, so SetRelative belongs before it.
    if (w->captured) {
        Log::Warning("SetRelative on a tween that has already started; ignored");
        return;
    }
    w->relative = relative;
}

void TweenHandleBase::DoSetTarget(ObjectId target) {
    if (TweenSlot* w = Any(id_)) {
        // The target is what tells whether the transform's object is still alive, so the two must
        // stay together.
        if (w->transform) {
            Log::Warning("A transform tween keeps its object as target; SetTarget ignored");
            return;
        }
        w->target = target;
    }
}

void TweenHandleBase::DoOnComplete(std::function<void()> fn) {
    if (TweenSlot* w = Any(id_)) w->Extra().onComplete = std::move(fn);
}

void TweenHandleBase::DoOnUpdate(std::function<void()> fn) {
    if (TweenSlot* w = Any(id_)) w->Extra().onUpdate = std::move(fn);
}

void TweenHandleBase::DoOnStepComplete(std::function<void()> fn) {
    if (TweenSlot* w = Any(id_)) w->Extra().onStepComplete = std::move(fn);
}

void TweenHandleBase::DoPause() {
    if (TweenSlot* w = Root(id_)) w->playing = false;
}

void TweenHandleBase::DoPlay() {
    // A completed tween stays put, as Update skips it; Restart or going back in time clears
    // completed.
    if (TweenSlot* w = Root(id_)) w->playing = true;
}

void TweenHandleBase::DoRestart() {
    if (TweenManager* m = TweenManager::Find()) m->Restart(id_);
}

void TweenHandleBase::DoFrom(const TweenValue& value) {
    if (TweenManager* m = TweenManager::Find()) m->From(id_, value);
}

void TweenHandleBase::DoChange(const TweenValue* start, const TweenValue* end, bool snapStart) {
    if (TweenManager* m = TweenManager::Find()) m->ChangeValues(id_, start, end, snapStart);
}

}  // namespace kl
