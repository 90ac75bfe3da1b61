#pragma once
// A Catmull-Rom spline through a list of points, travelled at constant speed: Evaluate(p) is the point at the
// fraction p (0..1) of the path's length, so a linear ease flies it evenly. The curve passes through every point;
// the end points are exact.
#include <vector>

#include "engine/core/Math.h"

namespace kl {

class CatmullRomPath {
public:
    // Builds the path through points (consecutive duplicates are dropped). Fewer than two points make a path
    // that stays at the first point.
    void Build(std::vector<Vec3> points);
    Vec3 Evaluate(float p) const;
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    const std::vector<Vec3>& points() const { return points_; }

private:
    static constexpr int kSamplesPerSegment = 32;
    Vec3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vec3> points_;
    std::vector<float> lengths_;  // cumulative arc length at each sample
};

}  // namespace kl
