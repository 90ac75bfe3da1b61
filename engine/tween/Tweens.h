#pragma once
// Making tweens from game code. Every function starts a playing tween and returns its handle; durations are
// seconds of game time unless SetRealTime is chained. The default ease is Ease::OutQuad (shakes and paths use
// Ease::Linear). Transform tweens take the transform's game object as target and die with it.
//
//   auto h = Tweens::LocalMove(hook, Vec3{0, 2, 0}, 1.0f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tweens::Sequence().Append(Tweens::Scale(t, 1.2f, 0.1f)).AppendInterval(0.3f).AppendCallback(fn);
//   Tweens::DelayedCall(0.5f, fn, /*realTime=*/true);
//   Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 2.0f).SetTarget(owner);
//   Tweens::KillTweensOf(gameObject);
//
// Rotations are degrees about z, interpolated plainly (no wrapping to the shorter way round).
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenValue.h"

namespace kl {

class Transform;

class Tweens {
public:
    static TweenHandle Move(Transform& t, Vec3 to, float duration);
    static TweenHandle MoveX(Transform& t, float x, float duration);
    static TweenHandle MoveY(Transform& t, float y, float duration);
    static TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
    static TweenHandle LocalMoveX(Transform& t, float x, float duration);
    static TweenHandle LocalMoveY(Transform& t, float y, float duration);
    // Local scale; the float form scales x, y and z alike.
    static TweenHandle Scale(Transform& t, float to, float duration);
    static TweenHandle Scale(Transform& t, Vec3 to, float duration);
    static TweenHandle Rotate(Transform& t, float degrees, float duration);
    static TweenHandle LocalRotate(Transform& t, float degrees, float duration);

    // Any value through a getter and a setter; T is float, int (rounded to nearest), Vec2, Vec3 or Color.
    // Fades, fills and counters of other modules are one-line helpers over this. Set a target when the setter
    // reaches into an object that may be destroyed.
    template <class Get, class Set, class T>
    static TweenHandle To(Get get, Set set, T end, float duration) {
        using V =
            std::conditional_t<std::is_integral_v<T>, int, std::conditional_t<std::is_floating_point_v<T>, float, T>>;
        return MakeValue([get = std::move(get)] { return TweenValue::Of(static_cast<V>(get())); },
                         [set = std::move(set)](const TweenValue& v) { set(v.As<V>()); },
                         TweenValue::Of(static_cast<V>(end)), duration);
    }

    // Calls fn after delay seconds (real time when realTime).
    static TweenHandle DelayedCall(float delay, std::function<void()> fn, bool realTime = false);

    // Shakes the local position around where it is when the shake starts and ends there exactly.
    // strength: largest offset per axis; vibrato: kicks per second; randomness: 0..180 degrees of direction
    // change; fadeOut: kicks shrink to nothing. Random draws come from Random::Stream("tween") unless seed is
    // non-zero, so a recorded session replays the same shake.
    static TweenHandle ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true, uint64_t seed = 0);
    static TweenHandle ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true, uint64_t seed = 0);
    // Shakes the local rotation about z by up to strength degrees.
    static TweenHandle ShakeRotation(Transform& t, float duration, float strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true, uint64_t seed = 0);

    // Flies a Catmull-Rom curve from where the object is when the tween starts through every way-point, at
    // constant speed; the last way-point is the end.
    static TweenHandle Path(Transform& t, std::vector<Vec3> wayPoints, float duration,
                            PathSpace space = PathSpace::World);

    static SequenceHandle Sequence();

    // Kills every tween whose target is target; with complete they jump to their end first. Returns how many.
    static int KillTweensOf(ObjectId target, bool complete = false);
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillTweensOf(const Transform& target, bool complete = false);
    static void KillAll(bool complete = false);
    // Live root tweens (sequences count once).
    static size_t ActiveCount();

private:
    static TweenHandle MakeValue(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                                 TweenValue end, float duration);
};

}  // namespace kl
