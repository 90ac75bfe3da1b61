#pragma once
// The flat record of one tween inside the TweenManager. Engine-internal: game code holds a TweenHandle.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenValue.h"

namespace kl {

class Transform;

enum class TweenKind : uint8_t {
    Call,       // no property: a delayed call or a sequence callback
    Value,      // through a getter and a setter
    Move,       // world position
    LocalMove,  // local position
    LocalScale,
    Rotate,         // world rotation about z, degrees
    LocalRotate,    // local rotation about z, degrees
    ShakePosition,  // local position around where it started
    ShakeRotation,  // local rotation around where it started
    Path,           // world position along a curve
    LocalPath,      // local position along a curve
    Sequence,
};

struct SequenceElement {
    uint32_t slot;
    uint64_t id;
    int64_t startUs;
};

// Everything a tween needs only at creation, at its start or for its callbacks.
struct TweenExtra {
    std::function<void()> onComplete, onUpdate, onStepComplete;
    EaseFunction customEase;
    std::function<TweenValue()> get;
    std::vector<Vec3> shakeKeys;
    std::vector<Vec3> wayPoints;
    CatmullRomPath path;
    std::vector<SequenceElement> elements;
    int64_t sequenceEndUs = 0;      // end set by intervals
    int64_t lastAppendStartUs = 0;  // where Join inserts
};

struct TweenSlot {
    static constexpr uint32_t kNoParent = 0xFFFFFFFFu;
    static constexpr uint8_t kAllAxes = 7;

    uint64_t id = 0;  // 0 while the slot is free
    TweenKind kind = TweenKind::Call;
    bool dead = false;  // killed; the slot is freed at the end of the next update
    bool playing = true;
    bool completed = false;
    bool captured = false;  // start (and relative end) values taken
    bool startSet = false;  // start given explicitly (From, ChangeStartValue)
    bool relative = false;
    bool realTime = false;
    bool autoKill = true;
    uint8_t axes = kAllAxes;  // position components written by moves (1 = x, 2 = y, 4 = z)
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    int64_t delayUs = 0;
    int64_t durationUs = 0;    // one loop (sequences compute theirs from the elements)
    int64_t timeUs = 0;        // elapsed, including the delay
    int64_t skipFrame = -1;    // the frame of creation, which must not advance it
    int64_t sequenceLoop = 0;  // the loop a sequence's elements are in
    ObjectId target = 0;
    Transform* transform = nullptr;  // valid while target is alive
    uint32_t parent = kNoParent;     // slot of the owning sequence
    TweenValue start, end;
    std::function<void(const TweenValue&)> set;
    std::unique_ptr<TweenExtra> extra;

    TweenExtra& Extra() {
        if (!extra) extra = std::make_unique<TweenExtra>();
        return *extra;
    }
};

}  // namespace kl
