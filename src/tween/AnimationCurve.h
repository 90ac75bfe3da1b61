#pragma once
// A response curve: keyframes (time, value, in and out slopes) joined by cubic Hermite segments. Before the first
// key it answers the first key's value and beyond the last key the last key's value exactly, and at a key's time
// the key's value exactly, so callers may compare the result with the end values by ==.
#include <vector>

namespace kelpline {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per time unit) arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat slopes at both ends: eases in and out between the two keys.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The curve at time; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void AddKey(Keyframe key);
    float FirstValue() const { return keys_.empty() ? 0.0f : keys_.front().value; }
    float LastValue() const { return keys_.empty() ? 0.0f : keys_.back().value; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace kelpline
