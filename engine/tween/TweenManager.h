#pragma once
// Owns and advances every tween of one Engine. Created on first use and hooked into Phase::Tweens; it dies with
// the engine. Each frame it reads the clock once and moves every playing tween by the game or the real frame time.
// A tween created during a frame first moves on the next frame, by that frame's full time. Callbacks may create,
// kill or restart tweens; killed tweens are freed at the end of the next update, so ids never dangle.
// Game code uses Tweens and TweenHandle rather than this class.
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "engine/tween/TweenSlot.h"

namespace kl {

class Engine;

class TweenManager {
public:
    static constexpr int64_t kForever = std::numeric_limits<int64_t>::max() / 4;

    // The current engine's manager; Get creates it, Find answers nullptr when there is none (or no engine).
    static TweenManager* Get();
    static TweenManager* Find();

    explicit TweenManager(Engine& engine);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A new root tween, playing, not yet started. Returns its id.
    uint64_t Create(TweenKind kind, float durationSeconds);
    // The live (not killed) record of id, or nullptr.
    TweenSlot* Resolve(uint64_t id);
    // True when the tween is a root (not inside a sequence); control calls on nested tweens are ignored.
    bool IsRoot(const TweenSlot& w) const { return w.parent == TweenSlot::kNoParent; }

    void Update();

    void Kill(uint64_t id, bool complete);
    void Complete(uint64_t id);
    void Restart(uint64_t id);
    void Goto(uint64_t id, int64_t timeUs, bool andPlay);
    // Starts the tween from value (taken now), ending at the property's current value.
    void From(uint64_t id, const TweenValue& value);
    void ChangeValues(uint64_t id, const TweenValue* start, const TweenValue* end, bool snapStart);
    int KillTweensOf(ObjectId target, bool complete);
    void KillAll(bool complete);

    // Sequences: places child (a root, not yet in a sequence) in seq at atUs; atFront puts it before the elements
    // already there, so it runs first among those starting at the same time.
    bool Insert(uint64_t seq, uint64_t child, int64_t atUs, bool atFront = false);
    void SetSequenceEnd(uint64_t seq, int64_t endUs);
    // Moves every element of seq later by us.
    void Shift(uint64_t seq, int64_t us);

    int64_t LoopUs(const TweenSlot& w) const;
    int64_t TotalUs(const TweenSlot& w) const;
    size_t ActiveCount() const;
    int64_t frame() const;
    bool inFrame() const;

private:
    void Advance(uint32_t slot, int64_t to, bool fire);
    void AdvanceLeaf(uint32_t slot, int64_t from, int64_t to, bool fire);
    void AdvanceSequence(uint32_t slot, int64_t from, int64_t to, bool fire);
    void SequenceLocal(uint32_t slot, int64_t a, int64_t b, bool fire);
    bool Capture(TweenSlot& w);
    bool ApplyAt(TweenSlot& w, int64_t loop, double fraction);
    TweenValue Read(TweenSlot& w);
    void Write(TweenSlot& w, const TweenValue& v, float p);
    bool TargetGone(const TweenSlot& w) const;
    void MarkDead(TweenSlot& w);
    void Free(uint32_t slot);
    void ReleaseDead();
    uint32_t SlotOf(uint64_t id) const { return static_cast<uint32_t>(id & 0xFFFFFF) - 1; }

    Engine& engine_;
    std::deque<TweenSlot> slots_;  // a deque keeps records in place while callbacks create tweens
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;  // root slots in creation order
    size_t deadCount_ = 0;
    bool updating_ = false;
};

}  // namespace kl
