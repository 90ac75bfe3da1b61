/*
 * Turns calls from game code into slots of the TweenManager. Each maker creates a slot by kind and
 * duration, resolves the returned id to fill in the slot, and hands back a handle that wraps just
 * that id. Shakes and paths first go through the common transform maker, then resolve the id a
 * second time to add their own data. The kill and count functions pass through to the manager and
 * report 0 when there is none.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"

namespace kl {
namespace {

// Common base of the transform tweens. The target stored is the game object's instance id, which
// is the id the KillTweensOf overloads pass on; a transform without a game object gets 0. Without
// a manager the handle comes back empty.
TweenHandle MakeTransformTween(Transform& t, TweenKind kind, TweenValue end, uint8_t axes, float duration) {
    TweenManager* m = TweenManager::Get();
    if (!m) return {};
    uint64_t id = m->Create(kind, duration);
    if (TweenSlot* w = m->Resolve(id)) {
        w->transform = &t;
        w->target = t.gameObject() ? t.gameObject()->GetInstanceId() : 0;
        w->end = end;
        // An axis mask: the X variants pass 1 and the Y variants 2, with zeros in the end value
        // for the axes they leave out.
        w->axes = axes;
    }
    return TweenHandle(id);
}

// All kicks are worked out here, at creation, so the course of the shake is fixed before it plays.
TweenHandle MakeShake(Transform& t, TweenKind kind, float duration, Vec3 strength, int vibrato, float randomness,
                      bool fadeOut, uint64_t seed) {
    TweenHandle h = MakeTransformTween(t, kind, {}, TweenSlot::kAllAxes, duration);
    TweenManager* m = TweenManager::Find();
    if (TweenSlot* w = m ? m->Resolve(h.id()) : nullptr) {
        // With seed 0, one number is drawn from the shared "tween" stream and seeds a private
        // stream. The shared stream thus advances by one draw per unseeded shake, however many
        // kicks it has; a seeded shake leaves it untouched.
        RandomStream random(seed != 0 ? seed : Random::Stream("tween").Next());
        w->Extra().shakeKeys = Shake::MakeKeys(duration, strength, vibrato, randomness, fadeOut, random);
        w->ease = Ease::Linear;
    }
    return h;
}

}  // namespace

TweenHandle Tweens::Move(Transform& t, Vec3 to, float d) {
    return MakeTransformTween(t, TweenKind::Move, TweenValue::Of(to), TweenSlot::kAllAxes, d);
}
TweenHandle Tweens::MoveX(Transform& t, float x, float d) {
    return MakeTransformTween(t, TweenKind::Move, TweenValue::Of(Vec3{x, 0, 0}), 1, d);
}
TweenHandle Tweens::MoveY(Transform& t, float y, float d) {
    return MakeTransformTween(t, TweenKind::Move, TweenValue::Of(Vec3{0, y, 0}), 2, d);
}
TweenHandle Tweens::LocalMove(Transform& t, Vec3 to, float d) {
    return MakeTransformTween(t, TweenKind::LocalMove, TweenValue::Of(to), TweenSlot::kAllAxes, d);
}
TweenHandle Tweens::LocalMoveX(Transform& t, float x, float d) {
    return MakeTransformTween(t, TweenKind::LocalMove, TweenValue::Of(Vec3{x, 0, 0}), 1, d);
}
TweenHandle Tweens::LocalMoveY(Transform& t, float y, float d) {
    return MakeTransformTween(t, TweenKind::LocalMove, TweenValue::Of(Vec3{0, y, 0}), 2, d);
}
TweenHandle Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
TweenHandle Tweens::Scale(Transform& t, Vec3 to, float d) {
    return MakeTransformTween(t, TweenKind::LocalScale, TweenValue::Of(to), TweenSlot::kAllAxes, d);
}
TweenHandle Tweens::Rotate(Transform& t, float degrees, float d) {
    return MakeTransformTween(t, TweenKind::Rotate, TweenValue::Of(degrees), TweenSlot::kAllAxes, d);
}
TweenHandle Tweens::LocalRotate(Transform& t, float degrees, float d) {
    return MakeTransformTween(t, TweenKind::LocalRotate, TweenValue::Of(degrees), TweenSlot::kAllAxes, d);
}

// The getter is stored here and not called, so making the tween reads nothing from the caller's
// object.
TweenHandle Tweens::MakeValue(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                              TweenValue end, float duration) {
    TweenManager* m = TweenManager::Get();
    if (!m) return {};
    uint64_t id = m->Create(TweenKind::Value, duration);
    if (TweenSlot* w = m->Resolve(id)) {
        w->Extra().get = std::move(get);
        w->set = std::move(set);
        w->end = end;
    }
    return TweenHandle(id);
}

// The delay is the duration of a tween that animates nothing, and fn sits in the slot's
// onComplete. No target is set here.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> fn, bool realTime) {
    TweenManager* m = TweenManager::Get();
    if (!m) return {};
    uint64_t id = m->Create(TweenKind::Call, delay);
    if (TweenSlot* w = m->Resolve(id)) {
        w->Extra().onComplete = std::move(fn);
        w->realTime = realTime;
    }
    return TweenHandle(id);
}

TweenHandle Tweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                                  bool fadeOut, uint64_t seed) {
    return MakeShake(t, TweenKind::ShakePosition, duration, strength, vibrato, randomness, fadeOut, seed);
}
TweenHandle Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut, uint64_t seed) {
    // One strength spreads over x and y and leaves depth alone: 5 becomes {5, 5, 0}.
    return ShakePosition(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut, seed);
}
TweenHandle Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fadeOut, uint64_t seed) {
    return MakeShake(t, TweenKind::ShakeRotation, duration, Vec3{0, 0, strength}, vibrato, randomness, fadeOut, seed);
}

TweenHandle Tweens::Path(Transform& t, std::vector<Vec3> wayPoints, float duration, PathSpace space) {
    TweenKind kind = space == PathSpace::World ? TweenKind::Path : TweenKind::LocalPath;
    TweenHandle h = MakeTransformTween(t, kind, {}, TweenSlot::kAllAxes, duration);
    TweenManager* m = TweenManager::Find();
    if (TweenSlot* w = m ? m->Resolve(h.id()) : nullptr) {
        // The end must be read before the next line moves the list away. An empty list has no last
        // element, so the end then stays as created.
        if (!wayPoints.empty()) w->end = TweenValue::Of(wayPoints.back());
        w->Extra().wayPoints = std::move(wayPoints);
        w->ease = Ease::Linear;
    }
    return h;
}

SequenceHandle Tweens::Sequence() {
    TweenManager* m = TweenManager::Get();
    if (!m) return {};
    // Starts with zero length, as nothing has been added yet.
    uint64_t id = m->Create(TweenKind::Sequence, 0.0f);
    if (TweenSlot* w = m->Resolve(id)) {
        w->Extra();
        w->ease = Ease::Linear;
    }
    return SequenceHandle(id);
}

// The other overloads reduce their argument to an instance id and end up here.
int Tweens::KillTweensOf(ObjectId target, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillTweensOf(target, complete) : 0;
}
int Tweens::KillTweensOf(const Object* target, bool complete) {
    return target ? KillTweensOf(target->GetInstanceId(), complete) : 0;
}
int Tweens::KillTweensOf(const Transform& target, bool complete) {
    // A transform without a game object returns 0 early. Passing id 0 on would address the tweens
    // that MakeTransformTween stored with target 0.
    return target.gameObject() ? KillTweensOf(target.gameObject()->GetInstanceId(), complete) : 0;
}
void Tweens::KillAll(bool complete) {
    if (TweenManager* m = TweenManager::Find()) m->KillAll(complete);
}
size_t Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Find();
    return m ? m->ActiveCount() : 0;
}

}  // namespace kl
