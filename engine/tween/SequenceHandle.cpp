/*
 * Builds a sequence's time line by turning chained calls into insertions at a time in
 * microseconds. A call finds the manager and the sequence, works out where the element goes and
 * leaves the placing to TweenManager; without a manager or a live sequence it changes nothing, so
 * a chain can go on.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace kl {
namespace {

// A callback is a tween of zero length whose onComplete does the work, so it fires in order with
// the other elements.
uint64_t MakeCall(TweenManager& m, std::function<void()> fn) {
    uint64_t id = m.Create(TweenKind::Call, 0.0f);
    if (TweenSlot* w = m.Resolve(id)) w->Extra().onComplete = std::move(fn);
    return id;
}

}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    TweenManager* m = TweenManager::Find();
    TweenSlot* s = m ? m->Resolve(id_) : nullptr;
    if (!s) return *this;
    int64_t at = m->LoopUs(*s);
    if (m->Insert(id_, tween.id(), at)) m->Resolve(id_)->Extra().lastAppendStartUs = at;
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    TweenManager* m = TweenManager::Find();
    TweenSlot* s = m ? m->Resolve(id_) : nullptr;
    if (!s) return *this;
    m->Insert(id_, tween.id(), s->Extra().lastAppendStartUs);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, const TweenHandle& tween) {
    if (TweenManager* m = TweenManager::Find()) m->Insert(id_, tween.id(), Time::SecondsToUs(seconds));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    TweenManager* m = TweenManager::Find();
    TweenSlot* s = m ? m->Resolve(id_) : nullptr;
    // Just the end is moved: after a 0.1 s tween, an interval of 0.3 s puts the next Append at 0.4
    // s.
    if (s) m->SetSequenceEnd(id_, m->LoopUs(*s) + std::max<int64_t>(0, Time::SecondsToUs(seconds)));
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (TweenManager* m = TweenManager::Find()) m->Shift(id_, Time::SecondsToUs(seconds));
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    TweenManager* m = TweenManager::Find();
    TweenSlot* s = m ? m->Resolve(id_) : nullptr;
    if (!s) return *this;
    int64_t at = m->LoopUs(*s);
    // lastAppendStartUs stays as it was, so a Join after a callback still lines up with the last
    // appended tween.
    m->Insert(id_, MakeCall(*m, std::move(fn)), at);
    return *this;
}

SequenceHandle& SequenceHandle::PrependCallback(std::function<void()> fn) {
    TweenManager* m = TweenManager::Find();
    // The sequence is resolved before MakeCall, or a callback tween would be left running on its
    // own.
    if (m && m->Resolve(id_)) m->Insert(id_, MakeCall(*m, std::move(fn)), 0, true);
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> fn) {
    TweenManager* m = TweenManager::Find();
    if (m && m->Resolve(id_)) m->Insert(id_, MakeCall(*m, std::move(fn)), Time::SecondsToUs(seconds));
    return *this;
}

}  // namespace kl
