/*
 * Keeps a list of the live cameras, picks the main one from it, and converts between world,
 * screen, viewport and drawing coordinates. The conversions share pixelRect and PixelsPerUnit,
 * which are worked out from the output size on each call, so a resized output or changed viewport
 * takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"

namespace kl {
namespace {

std::vector<Camera*>& Registry() {
    // Built on the first call, so a camera constructed during static initialisation still finds a
    // ready list.
    static std::vector<Camera*> all;
    return all;
}
uint64_t nextCreation = 1;

}  // namespace

Camera::Camera() : creationIndex_(nextCreation++) { Registry().push_back(this); }

Camera::~Camera() {
    auto& all = Registry();
    // Erasing this way keeps the others in creation order, which all() promises and main() uses
    // for ties.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Camera*>& Camera::all() { return Registry(); }

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry()) {
        if (!c->isActiveAndEnabled() || !c->gameObject()->CompareTag("MainCamera")) continue;
        // The strict comparison leaves the earlier created camera in place when depths are equal.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

Vec2 Camera::OutputSize() {
    if (auto* d = RenderDevice::Current()) return {static_cast<float>(d->width()), static_cast<float>(d->height())};
    return {1080, 1920};
}

Rect Camera::pixelRect() const {
    Vec2 out = OutputSize();
    return {viewport.x * out.x, viewport.y * out.y, viewport.w * out.x, viewport.h * out.y};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the scale finite for a size of zero or less. With size 10 and a viewport
    // 1920 pixels high the result is 1920 / 20 = 96 pixels per unit.
    float half = std::max(orthographicSize, 1e-6f);
    return pixelRect().h / (2 * half);
}

Rect Camera::ViewRect() const {
    Vec3 c = transform().position();
    float hh = orthographicSize, hw = orthographicSize * aspect();
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    Rect px = pixelRect();
    float k = PixelsPerUnit();
    // One scale serves both axes. In a full 1080 × 1920 view at 96 pixels per unit, a point one
    // unit right of the camera lands at x = 540 + 96 = 636, y = 960.
    return {px.x + px.w * 0.5f + (world.x - c.x) * k, px.y + px.h * 0.5f + (world.y - c.y) * k, world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 c = transform().position();
    Rect px = pixelRect();
    float k = PixelsPerUnit();
    return {c.x + (screen.x - px.x - px.w * 0.5f) / k, c.y + (screen.y - px.y - px.h * 0.5f) / k, c.z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 s = WorldToScreenPoint(world);
    Rect px = pixelRect();
    // A viewport without width or height gives 0 on that axis instead of a division by zero.
    return {px.w > 0 ? (s.x - px.x) / px.w : 0, px.h > 0 ? (s.y - px.y) / px.h : 0, s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Rect px = pixelRect();
    return ScreenToWorldPoint({px.x + v.x * px.w, px.y + v.y * px.h, v.z});
}

Affine2 Camera::WorldToPixelMatrix() const {
    Vec3 c = transform().position();
    Vec2 out = OutputSize();
    Rect px = pixelRect();
    float k = PixelsPerUnit();
    // Screen space is y up from the bottom; pixel space is y down from the top.
    float cx = px.x + px.w * 0.5f;
    // For a viewport over the lower half of a 1920 high output the centre is 480 up from the
    // bottom, so 1440 down from the top.
    float cy = out.y - (px.y + px.h * 0.5f);
    // The negative y scale does the flip; the offsets make the camera's own position land on (cx,
    // cy).
    return {k, 0, 0, -k, cx - c.x * k, cy + c.y * k};
}

}  // namespace kl
