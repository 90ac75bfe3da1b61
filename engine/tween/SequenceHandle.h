#pragma once
// A handle to a sequence: tweens and callbacks laid out on one time line. Tweens put in a sequence are driven by
// it (their own handles stop controlling them) and die with it. Elements after a finished one receive the time
// left over in the frame, and callbacks fire in time order.
//   Tweens::Sequence().Append(Tweens::Scale(t, 1.2f, 0.1f)).AppendInterval(0.3f).AppendCallback(fn);
#include <functional>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

namespace kl {

class SequenceHandle final : public TweenOptions<SequenceHandle> {
public:
    using TweenOptions::TweenOptions;
    operator TweenHandle() const { return TweenHandle(id_); }  // NOLINT: a sequence is a tween

    // At the end of the sequence so far.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the start of the last appended or joined element, playing alongside it.
    SequenceHandle& Join(const TweenHandle& tween);
    // At seconds from the start of the sequence.
    SequenceHandle& Insert(float seconds, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Moves everything later by seconds.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    // At the very start, before everything already there at time 0.
    SequenceHandle& PrependCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float seconds, std::function<void()> fn);

    SequenceHandle& Append(const SequenceHandle& s) { return Append(static_cast<TweenHandle>(s)); }
    SequenceHandle& Join(const SequenceHandle& s) { return Join(static_cast<TweenHandle>(s)); }
    SequenceHandle& Insert(float seconds, const SequenceHandle& s) {
        return Insert(seconds, static_cast<TweenHandle>(s));
    }
};

}  // namespace kl
