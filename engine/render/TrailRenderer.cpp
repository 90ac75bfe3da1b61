/*
 * Keeps a time-stamped list of past positions and draws it as a strip that blends from start to
 * end style. LateUpdate expires old points and then may append one, while Draw goes from the
 * object back through the points, newest first, filling parallel position, width and colour arrays
 * for the strip builder.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderContext.h"

namespace kl {

void TrailRenderer::OnEnable() {
    points_.clear();
    hasLastEmit_ = false;
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    // Points are appended in time order, so the expired ones form a prefix that a single erase
    // removes.
    size_t dead = 0;
    while (dead < points_.size() && now - points_[dead].bornAt >= time) ++dead;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(dead));
    // Returning only after expiry lets existing points age away while emission is off.
    if (!emitting) return;
    // Compare with the last emitted point, not the oldest live one: a trail that stands still fades out.
    Vec2 here = transform().position().xy();
    // Without a last emission, as after OnEnable or Clear, a point is added whatever the distance.
    if (!hasLastEmit_ || Vec2::Distance(lastEmit_, here) >= minVertexDistance) {
        points_.push_back({here, now});
        lastEmit_ = here;
        hasLastEmit_ = true;
    }
}

void TrailRenderer::Draw(RenderContext& ctx) {
    // The head of the trail is always at the object, even between emitted points.
    Vec2 head = transform().position().xy();
    size_t n = points_.size();
    px_.clear();
    widths_.clear();
    colors_.clear();
    float now = Time::time();
    auto add = [&](Vec2 p, float age) {
        // Runs from 0 at birth to 1 at expiry: age 0.25 with time 0.5 gives 0.5. A non-positive
        // time takes the end style and avoids dividing by zero.
        float t = time > 0 ? Clamp01(age / time) : 1;
        px_.push_back(ctx.WorldToPixel(p));
        widths_.push_back(Lerp(startWidth, endWidth, t) * ctx.pixelsPerUnit());
        colors_.push_back(Color::Lerp(startColor, endColor, t));
    };
    // Skipped when the newest point already sits at the object, which would add a near zero-length
    // segment.
    if (n == 0 || Vec2::Distance(points_.back().position, head) > 1e-4f) add(head, 0);
    for (size_t i = n; i-- > 0;) add(points_[i].position, now - points_[i].bornAt);
    thread_local std::vector<PixelVertex> verts;
    thread_local std::vector<int> idx;
    BuildPolylineStrip(px_, widths_, colors_, verts, idx);
    ctx.DrawGeometry(nullptr, verts, idx);
}

bool TrailRenderer::GetWorldBounds(Rect& out) const {
    Vec2 head = transform().position().xy();
    // Starting from the head keeps the box valid with no points.
    float minX = head.x, minY = head.y, maxX = head.x, maxY = head.y;
    for (auto& p : points_) {
        minX = std::min(minX, p.position.x), maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y), maxY = std::max(maxY, p.position.y);
    }
    float pad = std::max(startWidth, endWidth);
    out = {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
    return true;
}

}  // namespace kl
