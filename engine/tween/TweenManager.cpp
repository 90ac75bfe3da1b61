/*
 * Keeps tweens in reusable slots and moves them once a frame, in whole microseconds. Update gives
 * each running root a new time; Advance stores it, captures start values on first use and goes on
 * to AdvanceLeaf, which writes one property, or AdvanceSequence, which cuts the time into loops
 * and has SequenceLocal call Advance for the elements. Callbacks run in the middle of this and may
 * kill or retime a tween, so the code checks for that before going on. Killing just marks a slot
 * dead; Update frees dead slots at its end, when its walk is over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shake.h"

namespace kl {
namespace {

// Ids carry a process-wide serial, so a handle kept from an earlier engine never names a new tween.
uint64_t gSerial = 0;

// Ids hold slot + 1 in their low 24 bits, so the slot count must stay below 2^24 for the serial
// above them to stay intact.
constexpr uint32_t kMaxSlots = 0xFFFFFF - 1;

}  // namespace

TweenManager* TweenManager::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->services().Find<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Get() {
    Engine* e = Engine::TryCurrent();
    if (!e) {
        Log::Error("Tweens need an engine; none exists");
        return nullptr;
    }
    // An engine service, so the manager dies with the engine.
    return &e->services().FindOrAdd<TweenManager>([e] {
        return Service<TweenManager>{std::make_shared<TweenManager>(*e),
                                     {{Phase::Tweens, 0, [](TweenManager& m) { m.Update(); }}}};
    });
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

int64_t TweenManager::frame() const { return engine_.clock().frame; }
bool TweenManager::inFrame() const { return engine_.inFrame(); }

uint64_t TweenManager::Create(TweenKind kind, float durationSeconds) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        if (slots_.size() >= kMaxSlots) {
            Log::Error("Too many tweens alive; the new one is dropped");
            return 0;
        }
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    TweenSlot& w = slots_[slot];
    w = TweenSlot{};
    // slot + 1 keeps the low part from being 0. Serial 5 in slot 2 gives (5 << 24) | 3 = 83886083.
    w.id = (++gSerial << 24) | (slot + 1);
    w.kind = kind;
    w.durationUs = std::max<int64_t>(0, Time::SecondsToUs(durationSeconds));
    // A tween made inside a frame sits that frame out, so it does not receive time from before it
    // existed.
    w.skipFrame = engine_.inFrame() ? engine_.clock().frame : -1;
    order_.push_back(slot);
    return w.id;
}

// Comparing the whole id, not just the slot, keeps a handle to a freed tween from reaching the one
// that took its slot. Dead tweens count as gone even before they are freed.
TweenSlot* TweenManager::Resolve(uint64_t id) {
    if (id == 0) return nullptr;
    uint32_t slot = SlotOf(id);
    if (slot >= slots_.size()) return nullptr;
    TweenSlot& w = slots_[slot];
    return w.id == id && !w.dead ? &w : nullptr;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const TweenSlot& w : slots_)
        if (w.id != 0 && !w.dead && w.parent == TweenSlot::kNoParent) ++n;
    return n;
}

// Length of one loop without the delay. A sequence ends with its latest element or with
// sequenceEndUs, whichever is later: elements over 0 to 200000 and 100000 to 400000 with an end of
// 700000 give 700000. It is worked out afresh, so retimed elements count at once.
int64_t TweenManager::LoopUs(const TweenSlot& w) const {
    if (w.kind != TweenKind::Sequence) return w.durationUs;
    if (!w.extra) return 0;
    int64_t end = w.extra->sequenceEndUs;
    for (const SequenceElement& e : w.extra->elements) end = std::max(end, e.startUs + TotalUs(slots_[e.slot]));
    return end;
}

int64_t TweenManager::TotalUs(const TweenSlot& w) const {
    if (w.loops < 0) return kForever;
    return w.delayUs + LoopUs(w) * std::max(1, w.loops);
}

bool TweenManager::TargetGone(const TweenSlot& w) const { return w.target != 0 && !Object::IsAlive(w.target); }

// Takes the elements along with their sequence. The slot keeps its contents until ReleaseDead, so
// LoopUs can still read the duration of an element that was killed by itself.
void TweenManager::MarkDead(TweenSlot& w) {
    if (w.dead) return;
    w.dead = true;
    ++deadCount_;
    if (w.kind == TweenKind::Sequence && w.extra)
        for (const SequenceElement& e : w.extra->elements)
            if (slots_[e.slot].id == e.id) MarkDead(slots_[e.slot]);
}

// ---- reading and writing properties ----

// A single number given for a scale means all three axes; for a one-axis move, that axis.
static TweenValue Fit(const TweenSlot& w, TweenValue value) {
    if (value.count != 1) return value;
    float x = value.v[0];
    if (w.kind == TweenKind::LocalScale) return TweenValue::Of(Vec3{x, x, x});
    if ((w.kind == TweenKind::Move || w.kind == TweenKind::LocalMove) && w.axes != TweenSlot::kAllAxes) {
        TweenValue out = TweenValue::Of(Vec3{});
        for (int c = 0; c < 3; ++c)
            if (w.axes & (1 << c)) out.v[c] = x;
        return out;
    }
    return value;
}

// The transform kinds use t unchecked, so callers test TargetGone first.
TweenValue TweenManager::Read(TweenSlot& w) {
    Transform* t = w.transform;
    switch (w.kind) {
        case TweenKind::Value:
            return w.extra && w.extra->get ? w.extra->get() : TweenValue{};
        case TweenKind::Move:
        case TweenKind::Path:
            return TweenValue::Of(t->position());
        case TweenKind::LocalMove:
        case TweenKind::LocalPath:
        case TweenKind::ShakePosition:
            return TweenValue::Of(t->localPosition());
        case TweenKind::LocalScale:
            return TweenValue::Of(t->localScale());
        case TweenKind::Rotate:
            return TweenValue::Of(t->rotationZ());
        case TweenKind::LocalRotate:
        case TweenKind::ShakeRotation:
            return TweenValue::Of(t->localRotationZ());
        case TweenKind::Call:
        case TweenKind::Sequence:
            break;
    }
    return {};
}

// Axes outside the mask keep their current value, so one tween can move x while another moves y.
static Vec3 MaskedPosition(Vec3 current, const TweenValue& v, uint8_t axes) {
    if (axes & 1) current.x = v.v[0];
    if (axes & 2) current.y = v.v[1];
    if (axes & 4) current.z = v.v[2];
    return current;
}

// p is the eased progress. Shakes and paths work from it and ignore v; the other kinds write v, if
// they write at all.
void TweenManager::Write(TweenSlot& w, const TweenValue& v, float p) {
    Transform* t = w.transform;
    switch (w.kind) {
        case TweenKind::Value:
            if (w.set) w.set(v);
            break;
        case TweenKind::Move:
            t->SetPosition(w.axes == TweenSlot::kAllAxes ? v.As<Vec3>() : MaskedPosition(t->position(), v, w.axes));
            break;
        case TweenKind::LocalMove:
            t->SetLocalPosition(w.axes == TweenSlot::kAllAxes ? v.As<Vec3>()
                                                              : MaskedPosition(t->localPosition(), v, w.axes));
            break;
        case TweenKind::LocalScale:
            t->SetLocalScale(v.As<Vec3>());
            break;
        case TweenKind::Rotate:
            t->SetRotationZ(v.v[0]);
            break;
        case TweenKind::LocalRotate:
            t->SetLocalRotationZ(v.v[0]);
            break;
        case TweenKind::ShakePosition:
            t->SetLocalPosition(w.start.As<Vec3>() + Shake::Sample(w.extra->shakeKeys, p));
            break;
        case TweenKind::ShakeRotation:
            t->SetLocalRotationZ(w.start.v[0] + Shake::Sample(w.extra->shakeKeys, p).z);
            break;
        case TweenKind::Path:
            t->SetPosition(w.extra->path.Evaluate(p));
            break;
        case TweenKind::LocalPath:
            t->SetLocalPosition(w.extra->path.Evaluate(p));
            break;
        case TweenKind::Call:
        case TweenKind::Sequence:
            break;
    }
}

// Runs when time first gets past the delay, so the start is what the property holds then and not
// what it held at creation. Returns false when the target has gone and the tween was marked dead.
bool TweenManager::Capture(TweenSlot& w) {
    if (TargetGone(w)) {
        MarkDead(w);
        return false;
    }
    if (w.kind != TweenKind::Call && w.kind != TweenKind::Sequence) {
        TweenValue current = Read(w);
        if (!w.startSet) w.start = current;
        // From 2, a relative end of 3 becomes 5. The flag is cleared below so that the start is
        // not added twice.
        if (w.relative)
            for (int c = 0; c < 4; ++c) w.end.v[c] += w.start.v[c];
        w.relative = false;
        if (w.kind == TweenKind::Path || w.kind == TweenKind::LocalPath) {
            std::vector<Vec3> points{w.start.As<Vec3>()};
            points.insert(points.end(), w.extra->wayPoints.begin(), w.extra->wayPoints.end());
            w.extra->path.Build(std::move(points));
        }
    }
    w.captured = true;
    return true;
}

bool TweenManager::ApplyAt(TweenSlot& w, int64_t loop, double fraction) {
    if (TargetGone(w)) {
        MarkDead(w);
        return false;
    }
    if (w.kind == TweenKind::Call || w.kind == TweenKind::Sequence) return true;
    float x = static_cast<float>(fraction);
    // On odd loops time runs backwards before easing, so 0.25 is read as 0.75.
    if (w.loopType == LoopType::Yoyo && loop % 2 == 1) x = 1.0f - x;
    float p = w.extra && w.extra->customEase ? w.extra->customEase(x) : Evaluate(w.ease, x, w.overshoot);
    TweenValue v;
    // The weighted form lands exactly on start at p = 0 and on end at p = 1.
    for (int c = 0; c < 4; ++c) v.v[c] = w.start.v[c] * (1.0f - p) + w.end.v[c] * p;
    // With start 0 and end 10, progress 0.5 in loop 2 gives 5 + 2 * 10 = 25.
    if (w.loopType == LoopType::Incremental && loop > 0)
        for (int c = 0; c < 4; ++c) v.v[c] += (w.end.v[c] - w.start.v[c]) * static_cast<float>(loop);
    Write(w, v, p);
    return true;
}

// ---- advancing time ----

void TweenManager::Advance(uint32_t slot, int64_t to, bool fire) {
    // Moves one tween to an absolute time that includes the delay, forwards or backwards; fire
    // says whether callbacks may run.
    TweenSlot& w = slots_[slot];
    if (w.dead) return;
    int64_t total = TotalUs(w);
    to = std::clamp<int64_t>(to, 0, total);
    int64_t from = w.timeUs;
    // Set before callbacks run, because the still checks compare it to find out whether one has
    // moved the tween.
    w.timeUs = to;
    if (to < total) {
        // Going back from the end lets the tween finish, and call back, a second time.
        if (to < from) w.completed = false;
    }
    if (to < w.delayUs) {
        // Rewound into the delay: show the start again.
        if (to < from && w.captured) {
            if (w.kind == TweenKind::Sequence)
                SequenceLocal(slot, std::clamp<int64_t>(from - w.delayUs, 0, LoopUs(w)), 0, false);
            else
                ApplyAt(w, 0, 0.0);
        }
        return;
    }
    if (!w.captured && !Capture(w)) return;
    if (w.kind == TweenKind::Sequence)
        AdvanceSequence(slot, from, to, fire);
    else
        AdvanceLeaf(slot, from, to, fire);
}

// Writes the value first and then runs onUpdate, onStepComplete and onComplete in that order, so
// callbacks see the new value. With fire false just the value and the completed flag change.
void TweenManager::AdvanceLeaf(uint32_t slot, int64_t from, int64_t to, bool fire) {
    TweenSlot& w = slots_[slot];
    const uint64_t id = w.id;
    const int64_t loopUs = w.durationUs, total = TotalUs(w), delay = w.delayUs;
    const int64_t lastLoop = w.loops < 0 ? kForever : std::max(1, w.loops) - 1;
    int64_t loop;
    double fraction;
    // The end is taken as fraction 1 of the last loop. For 2 loops of 1 s, division would give
    // loop 2 at fraction 0, back at the start.
    if (loopUs == 0 || to >= total) {
        loop = loopUs == 0 ? 0 : lastLoop;
        fraction = 1.0;
    } else {
        loop = (to - delay) / loopUs;
        fraction = static_cast<double>((to - delay) % loopUs) / static_cast<double>(loopUs);
    }
    if (!ApplyAt(w, loop, fraction)) return;
    bool finished = to >= total && !w.completed && to >= from;
    if (finished) w.completed = true;
    if (!fire) return;
    // A callback may kill, restart or retime this tween: stop as soon as it has.
    auto still = [&] { return w.id == id && !w.dead && w.timeUs == to; };
    if (w.extra && w.extra->onUpdate) {
        w.extra->onUpdate();
        if (!still()) return;
    }
    if (w.extra && w.extra->onStepComplete) {
        // Loop ends in (from, to], in time order.
        int64_t firstEnd = loopUs == 0 ? 0 : (from < delay ? 0 : (from - delay) / loopUs) + 1;
        // With 1 s loops and no delay, going from 0.8 s to 2.3 s gives ends 1 and 2, thus two
        // calls. A zero-length tween has one end, 0, on finishing; otherwise -1 leaves the loop
        // empty.
        int64_t lastEnd = loopUs == 0 ? (finished ? 0 : -1) : std::min(lastLoop + 1, (to - delay) / loopUs);
        if (loopUs == 0 && finished) firstEnd = 0;
        for (int64_t k = firstEnd; k <= lastEnd; ++k) {
            w.extra->onStepComplete();
            if (!still()) return;
        }
    }
    if (finished && w.extra && w.extra->onComplete) w.extra->onComplete();
}

// Cuts the step at loop ends, so that the elements and callbacks of one loop are done before the
// next begins. Going from 0.8 s to 2.3 s with 1 s loops takes the pieces 0.8 to 1, 1 to 2 and 2 to
// 2.3.
void TweenManager::AdvanceSequence(uint32_t slot, int64_t from, int64_t to, bool fire) {
    TweenSlot& w = slots_[slot];
    const uint64_t id = w.id;
    const int64_t loopUs = LoopUs(w), total = TotalUs(w), delay = w.delayUs;
    const int64_t lastLoop = w.loops < 0 ? kForever : std::max(1, w.loops) - 1;
    auto still = [&] { return w.id == id && !w.dead && w.timeUs == to; };
    auto locate = [&](int64_t t, int64_t& loop, int64_t& local) {
        if (loopUs == 0) {
            loop = 0;
            local = 0;
            return;
        }
        // The cap makes the very end the last loop at full length: with 2 loops of 1 s, 2 s is
        // loop 1 at 1 s, not loop 2 at 0.
        loop = std::min(lastLoop, (t - delay) / loopUs);
        local = t - delay - loop * loopUs;
    };
    auto backwards = [&](int64_t loop) { return w.loopType == LoopType::Yoyo && loop % 2 == 1; };

    // Going back is one silent jump: elements go straight to their place in the target loop,
    // without passing through the loops between.
    if (to < from) {
        int64_t fl, fa, tl, ta;
        locate(std::max(from, delay), fl, fa);
        locate(to, tl, ta);
        // A backwards loop is mirrored: 0.3 s into a 1 s loop lies at 0.7 s for the elements.
        if (backwards(fl)) fa = loopUs - fa;
        if (backwards(tl)) ta = loopUs - ta;
        w.sequenceLoop = tl;
        SequenceLocal(slot, fa, ta, false);
        return;
    }
    int64_t cur = std::max(from, delay);
    while (true) {
        int64_t loop, a;
        locate(cur, loop, a);
        int64_t loopStart = delay + loop * loopUs;
        int64_t loopEnd = loopStart + loopUs;
        int64_t segEnd = std::min(to, loopEnd);
        if (loop != w.sequenceLoop) {
            // A new loop: Restart rewinds the elements (yoyo ones are already back where they began).
            if (!backwards(loop) && !backwards(w.sequenceLoop)) SequenceLocal(slot, loopUs, 0, false);
            w.sequenceLoop = loop;
        }
        int64_t b = segEnd - loopStart;
        if (backwards(loop))
            SequenceLocal(slot, loopUs - a, loopUs - b, fire);
        else
            SequenceLocal(slot, a, b, fire);
        if (!still()) return;
        // cur < loopEnd keeps an end that was already reached from being reported again, and
        // leaves zero-length sequences to the branch after the loop.
        bool crossedEnd = segEnd == loopEnd && cur < loopEnd;
        if (crossedEnd && fire && w.extra && w.extra->onStepComplete) {
            w.extra->onStepComplete();
            if (!still()) return;
        }
        // A zero-length loop would leave cur where it is, so it ends here.
        if (segEnd >= to || loopUs == 0) break;
        cur = segEnd;
    }
    if (to >= total && !w.completed) {
        w.completed = true;
        if (fire && w.extra && w.extra->onStepComplete && loopUs == 0) {
            w.extra->onStepComplete();
            if (!still()) return;
        }
        if (fire && w.extra && w.extra->onComplete) w.extra->onComplete();
    }
}

// Moves the elements from local time a to b within one loop. When b < a they go backwards, and
// then their callbacks stay silent even if fire is set.
void TweenManager::SequenceLocal(uint32_t slot, int64_t a, int64_t b, bool fire) {
    TweenSlot& w = slots_[slot];
    if (!w.extra) return;
    const uint64_t id = w.id;
    const int64_t seqTime = w.timeUs;
    auto still = [&] { return w.id == id && !w.dead && w.timeUs == seqTime; };
    auto& elements = w.extra->elements;  // callbacks may append: index it afresh each time

    if (b < a) {
        // Backwards: later elements first, so the earliest element's values are the ones left showing.
        for (size_t k = elements.size(); k-- > 0;) {
            SequenceElement e = elements[k];
            TweenSlot& c = slots_[e.slot];
            if (c.id != e.id || c.dead || e.startUs > a) continue;
            int64_t lt = std::clamp<int64_t>(b - e.startUs, 0, TotalUs(c));
            if (lt != c.timeUs) Advance(e.slot, lt, false);
            // Whatever now lies ahead fires again when time next moves forward over it.
            if (e.startUs >= b || lt < TotalUs(c)) c.completed = false;
            if (!still()) return;
        }
        return;
    }
    // Forwards, split at every element start and end so that callbacks fire in time order and each element
    // gets exactly the time past its start (the leftover of the one before).
    int64_t cur = a;
    while (true) {
        int64_t next = b;
        // Finds the nearest start or end after cur. With elements over 0 to 100 and 100 to 300,
        // going from 50 to 250 makes steps at 100 and 250, so the first finishes before the second
        // gets its 150.
        for (const SequenceElement& e : elements) {
            int64_t s = e.startUs, end = s + TotalUs(slots_[e.slot]);
            if (s > cur && s < next) next = s;
            if (end > cur && end < next) next = end;
        }
        for (size_t k = 0; k < elements.size(); ++k) {
            // e is a copy, as a callback may add to the list while Advance runs.
            SequenceElement e = elements[k];
            TweenSlot& c = slots_[e.slot];
            if (c.id != e.id || c.dead || e.startUs > next) continue;
            int64_t lt = std::clamp<int64_t>(next - e.startUs, 0, TotalUs(c));
            // Testing completed lets a zero-length element through: its time is already 0, yet it
            // still has to fire once.
            if (lt == c.timeUs && c.completed) continue;
            Advance(e.slot, lt, fire);
            if (!still()) return;
        }
        if (next >= b) break;
        cur = next;
    }
}

// ---- the frame ----

void TweenManager::Update() {
    updating_ = true;
    const Clock& clock = engine_.clock();
    const size_t count = order_.size();  // tweens made during this update wait for the next frame
    for (size_t k = 0; k < count; ++k) {
        uint32_t slot = order_[k];
        TweenSlot& w = slots_[slot];
        if (w.id == 0 || w.dead || w.parent != TweenSlot::kNoParent || !w.playing || w.completed ||
            w.skipFrame == clock.frame)
            continue;
        // Leaves check their target as they write; a sequence only has its own target to check.
        if (w.kind == TweenKind::Sequence && TargetGone(w)) {
            MarkDead(w);
            continue;
        }
        int64_t dt = w.realTime ? clock.unscaledDeltaUs : clock.deltaUs;
        int64_t total = TotalUs(w);
        int64_t to = std::min(total, w.timeUs + dt);
        // With no time to add, a started tween has nothing to write; one not yet captured or at
        // its end goes on so that it can start or finish.
        if (to == w.timeUs && w.captured && to < total) continue;
        Advance(slot, to, true);
        // The state is read again because callbacks may have killed the tween or put it in a
        // sequence.
        if (!w.dead && w.completed && w.autoKill && w.parent == TweenSlot::kNoParent) MarkDead(w);
    }
    updating_ = false;
    ReleaseDead();
}

void TweenManager::Free(uint32_t slot) {
    TweenSlot& w = slots_[slot];
    if (w.id == 0) return;
    if (w.extra)
        for (const SequenceElement& e : w.extra->elements)
            if (slots_[e.slot].id == e.id) Free(e.slot);
    w = TweenSlot{};
    free_.push_back(slot);
}

void TweenManager::ReleaseDead() {
    if (deadCount_ == 0) return;
    deadCount_ = 0;
    // Dead elements of a living sequence stay, as LoopUs still counts their time.
    for (uint32_t slot : order_) {
        TweenSlot& w = slots_[slot];
        if (w.id != 0 && w.dead && w.parent == TweenSlot::kNoParent) Free(slot);
    }
    // Freed slots must leave order_ before they are used again, or the new tween would be listed
    // and updated twice. Tweens that joined a sequence leave too, since it drives them.
    std::erase_if(order_, [this](uint32_t slot) {
        const TweenSlot& w = slots_[slot];
        return w.id == 0 || w.parent != TweenSlot::kNoParent;
    });
}

// ---- control ----

void TweenManager::Complete(uint64_t id) {
    TweenSlot* w = Resolve(id);
    if (!w || !IsRoot(*w) || w->completed) return;
    uint32_t slot = SlotOf(id);
    if (w->loops < 0) {
        // Endless: finish the loop under way.
        int64_t loopUs = LoopUs(*w);
        int64_t done = std::max<int64_t>(0, w->timeUs - w->delayUs);
        // With 1 s loops, no delay and 2.3 s played, this is the end at 3 s.
        int64_t loopEnd = w->delayUs + (loopUs == 0 ? 0 : (done / loopUs + 1) * loopUs);
        Advance(slot, loopEnd, true);
        w = Resolve(id);
        if (!w || w->completed) return;
        w->completed = true;
        if (w->extra && w->extra->onComplete) w->extra->onComplete();
    } else {
        Advance(slot, TotalUs(*w), true);
    }
    w = Resolve(id);
    if (w && w->completed && w->autoKill) MarkDead(*w);
}

// Completing first runs callbacks and may auto-kill, so the tween is looked up again before it is
// marked.
void TweenManager::Kill(uint64_t id, bool complete) {
    TweenSlot* w = Resolve(id);
    if (!w || !IsRoot(*w)) return;
    if (complete) Complete(id);
    if ((w = Resolve(id))) MarkDead(*w);
}

void TweenManager::Restart(uint64_t id) {
    TweenSlot* w = Resolve(id);
    if (!w || !IsRoot(*w)) return;
    // Shows the start again without callbacks. The captured start stays, so it is not read anew.
    if (w->captured) Advance(SlotOf(id), 0, false);
    w->timeUs = 0;
    w->completed = false;
    w->playing = true;
    w->sequenceLoop = 0;
    w->skipFrame = engine_.inFrame() ? engine_.clock().frame : -1;
}

void TweenManager::Goto(uint64_t id, int64_t timeUs, bool andPlay) {
    TweenSlot* w = Resolve(id);
    if (!w || !IsRoot(*w)) return;
    Advance(SlotOf(id), timeUs, false);
    // Advance kills a tween whose target has gone, hence the second lookup.
    if ((w = Resolve(id))) w->playing = andPlay;
}

// Plays from value to what the property holds now. The start is captured and written at once, even
// when a delay is set, and Capture is not run later.
void TweenManager::From(uint64_t id, const TweenValue& value) {
    TweenSlot* w = Resolve(id);
    if (!w) return;
    if (w->kind == TweenKind::Call || w->kind == TweenKind::Sequence || w->kind == TweenKind::ShakePosition ||
        w->kind == TweenKind::ShakeRotation || w->kind == TweenKind::Path || w->kind == TweenKind::LocalPath) {
        Log::Warning("From() is only for moves, scales, rotations and value tweens; ignored");
        return;
    }
    if (w->captured) {
        Log::Warning("From() on a tween that has already started; ignored");
        return;
    }
    if (TargetGone(*w)) return;
    w->end = Read(*w);
    w->start = Fit(*w, value);
    // At 10, a relative -3 gives start 7 and end 10.
    if (w->relative)
        for (int c = 0; c < 4; ++c) w->start.v[c] += w->end.v[c];
    w->relative = false;
    w->startSet = true;
    w->captured = true;
    ApplyAt(*w, 0, 0.0);
}

// Keeps the elapsed time and writes nothing to the property itself, so new values show at the next
// step.
void TweenManager::ChangeValues(uint64_t id, const TweenValue* start, const TweenValue* end, bool snapStart) {
    TweenSlot* w = Resolve(id);
    if (!w || TargetGone(*w)) return;
    if (w->kind == TweenKind::Call || w->kind == TweenKind::Sequence || w->kind == TweenKind::Path ||
        w->kind == TweenKind::LocalPath || w->kind == TweenKind::ShakePosition || w->kind == TweenKind::ShakeRotation) {
        Log::Warning("Only moves, scales, rotations and value tweens can change their values; ignored");
        return;
    }
    if (end) {
        w->end = *end;
        w->relative = false;
    }
    if (start)
        w->start = *start;
    else if (snapStart)
        w->start = Read(*w);
    // Stops a later Capture from reading over this start.
    if (start || snapStart) w->startSet = true;
}

int TweenManager::KillTweensOf(ObjectId target, bool complete) {
    if (target == 0) return 0;
    int killed = 0;
    // Fixed up front, since completion callbacks may add tweens.
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        TweenSlot& w = slots_[order_[k]];
        if (w.id == 0 || w.dead) continue;
        if (w.parent != TweenSlot::kNoParent) {
            // Inside a sequence: stop touching the target, keep the sequence's timing.
            if (w.target == target) MarkDead(w);
            continue;
        }
        if (w.target != target) continue;
        Kill(w.id, complete);
        ++killed;
    }
    // Elements of sequences are not in the root list; find them through their sequences.
    for (TweenSlot& w : slots_)
        if (w.id != 0 && !w.dead && w.parent != TweenSlot::kNoParent && w.target == target) MarkDead(w);
    return killed;
}

void TweenManager::KillAll(bool complete) {
    // Tweens created by completion callbacks come after count and are left alive.
    const size_t count = order_.size();
    for (size_t k = 0; k < count; ++k) {
        TweenSlot& w = slots_[order_[k]];
        if (w.id != 0 && !w.dead && w.parent == TweenSlot::kNoParent) Kill(w.id, complete);
    }
}

bool TweenManager::Insert(uint64_t seq, uint64_t child, int64_t atUs, bool atFront) {
    TweenSlot* s = Resolve(seq);
    TweenSlot* c = Resolve(child);
    if (!s || s->kind != TweenKind::Sequence) return false;
    if (!c || seq == child || !IsRoot(*c)) {
        Log::Warning("A sequence can only take a live tween that is in no other sequence; ignored");
        return false;
    }
    // Walks up from seq: finding child there would close a ring, and LoopUs would recurse without
    // end.
    for (uint32_t p = s->parent; p != TweenSlot::kNoParent; p = slots_[p].parent)
        if (slots_[p].id == child) {
            Log::Warning("A sequence cannot contain itself; ignored");
            return false;
        }
    if (c->loops < 0) {
        Log::Warning("An endless tween cannot go in a sequence; it plays once");
        c->loops = 1;
    }
    c->parent = SlotOf(seq);
    c->playing = true;
    auto& elements = s->Extra().elements;
    SequenceElement e{SlotOf(child), child, std::max<int64_t>(0, atUs)};
    // Elements with the same start run in list order, so the front one fires first.
    if (atFront)
        elements.insert(elements.begin(), e);
    else
        elements.push_back(e);
    return true;
}

void TweenManager::SetSequenceEnd(uint64_t seq, int64_t endUs) {
    if (TweenSlot* s = Resolve(seq); s && s->kind == TweenKind::Sequence)
        s->Extra().sequenceEndUs = std::max(s->Extra().sequenceEndUs, endUs);
}

void TweenManager::Shift(uint64_t seq, int64_t us) {
    TweenSlot* s = Resolve(seq);
    if (!s || s->kind != TweenKind::Sequence || us <= 0) return;
    TweenExtra& x = s->Extra();
    for (SequenceElement& e : x.elements) e.startUs += us;
    x.sequenceEndUs += us;
    // Moved along too, so a later Join still meets the element it is meant to play beside.
    x.lastAppendStartUs += us;
}

}  // namespace kl
