#pragma once
// A polyline of a given width with mitred joins, coloured from startColor to endColor along its length and
// narrowing from startWidth to endWidth. Points are world positions, or local to the object when
// useWorldSpace is false.
#include <vector>

#include "engine/render/Renderable.h"

namespace kl {

class LineRenderer : public Renderable {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;  // world units
    Color startColor = Color::White(), endColor = Color::White();

    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    void SetPosition(int index, Vec3 p);
    int positionCount() const { return static_cast<int>(points.size()); }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Draw(RenderContext& ctx) override;
    bool GetWorldBounds(Rect& out) const override;

private:
    Vec2 WorldPoint(size_t i) const;
    std::vector<Vec2> world_;
};

// Builds a triangle strip for a polyline into `out` (two vertices per point), in pixel space. Shared with the
// trail; widths and colours are per point.
void BuildPolylineStrip(const std::vector<Vec2>& pointsPx, const std::vector<float>& widthsPx,
                        const std::vector<Color>& colors, std::vector<struct PixelVertex>& out,
                        std::vector<int>& indices);

}  // namespace kl
