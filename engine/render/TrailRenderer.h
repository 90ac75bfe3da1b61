#pragma once
// Leaves a trail behind a moving object: a point is emitted whenever the object has moved minVertexDistance
// since the last one, and each point lives `time` seconds of game time. The trail runs from the object (start
// width and colour) to its oldest point (end width and colour); points are aged in LateUpdate.
#include <vector>

#include "engine/render/Renderable.h"

namespace kl {

class TrailRenderer : public Renderable {
public:
    float time = 0.5f;  // seconds a point lives
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f, endWidth = 0.0f;
    Color startColor = Color::White(), endColor = Color(1, 1, 1, 0);
    bool emitting = true;

    void Clear() {
        points_.clear();
        hasLastEmit_ = false;
    }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec2 GetPosition(int i) const { return points_[static_cast<size_t>(i)].position; }

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(RenderContext& ctx) override;
    bool GetWorldBounds(Rect& out) const override;

private:
    struct Point {
        Vec2 position;
        float bornAt;
    };
    std::vector<Point> points_;  // oldest first
    Vec2 lastEmit_{};
    bool hasLastEmit_ = false;
    std::vector<Vec2> px_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace kl
