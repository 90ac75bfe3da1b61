/*
 * Samples a spline into a table of running lengths so that it can be travelled by distance. Build
 * fills the table, and Evaluate looks up a distance there, interpolates between the two samples
 * around it and asks SegmentPoint for the position. Build has to run first.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace kl {

void CatmullRomPath::Build(std::vector<Vec3> points) {
    points_.clear();
    for (const Vec3& p : points)
        if (points_.empty() || (p - points_.back()).SqrLength() > 1e-12f) points_.push_back(p);
    // Cleared before the early return, so length() is 0 for a path of fewer than two points.
    lengths_.clear();
    if (points_.size() < 2) return;
    size_t segments = points_.size() - 1;
    lengths_.reserve(segments * kSamplesPerSegment + 1);
    lengths_.push_back(0.0f);
    Vec3 prev = points_[0];
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            Vec3 cur = SegmentPoint(s, static_cast<float>(k) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + Vec3::Distance(prev, cur));
            prev = cur;
        }
}

Vec3 CatmullRomPath::SegmentPoint(size_t s, float u) const {
    // The end points are mirrored so that the first and last segments leave and arrive along their chords.
    const Vec3& p1 = points_[s];
    const Vec3& p2 = points_[s + 1];
    Vec3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
    Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vec3 CatmullRomPath::Evaluate(float p) const {
    if (points_.empty()) return {};
    if (points_.size() < 2 || p <= 0.0f) return points_.front();
    if (p >= 1.0f || length() <= 0.0f) return points_.back();
    float target = p * length();
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    size_t i = static_cast<size_t>(it - lengths_.begin());  // first sample beyond target, >= 1
    if (i >= lengths_.size()) return points_.back();
    float span = lengths_[i] - lengths_[i - 1];
    float frac = span > 0.0f ? (target - lengths_[i - 1]) / span : 0.0f;
    // With 32 samples per segment, i - 1 = 40 and frac = 0.5 give 40.5, which is segment 1 at u =
    // 8.5 / 32, about 0.27.
    float sampleIndex = static_cast<float>(i - 1) + frac;
    // The cap keeps the segment's second point, s + 1, inside the list.
    size_t segment = std::min(static_cast<size_t>(sampleIndex / kSamplesPerSegment), points_.size() - 2);
    float u = sampleIndex / kSamplesPerSegment - static_cast<float>(segment);
    return SegmentPoint(segment, Clamp01(u));
}

}  // namespace kl
