#pragma once
// An orthographic camera. It looks along +z from its transform's position (rotation is ignored), shows
// orthographicSize world units above and below its centre, and draws the renderers whose object layer bit is in
// cullingMask. Cameras draw in ascending depth (ties: creation order) into their viewport.
// Screen coordinates are output pixels with the origin at the bottom-left corner and y up; z of a screen point
// is the distance in front of the camera (world z − camera z).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kl {

class GameObject;
class Material;

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 10.0f;  // half the view height, world units
    Color backgroundColor = Color::Hex(0x1B2A41);
    CameraClear clearFlags = CameraClear::SolidColor;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draw objects on layer n
    int depth = 0;
    Rect viewport{0, 0, 1, 1};  // normalised rectangle of the output, origin bottom-left
    // A full-screen pass: when set, the camera draws into an offscreen target that is then copied to its
    // viewport through this material ("_GrayScale" 0..1 greys the frame; a Darkness material darkens it around
    // its hole; any other effect washes the frame with "_Color", whose alpha is the strength). A camera that
    // clears with Nothing starts its target from what is already on the output. nullptr: no target, no cost.
    std::shared_ptr<Material> postProcess;
    // Held still: the render pass draws the camera once and then shows that picture again each frame instead of
    // drawing it (RenderSystem, HeldFrame), for a world under a dimmed popup. Only the cameras drawn first can be
    // held (a held camera after a live one, or one with a postProcess, is drawn live). Cleared: live again.
    bool holdFrame = false;
    // With holdFrame: the first object drawn live. What the camera draws before it is held; the renderable it
    // belongs to draws the rest of itself from it on live (Renderable::DrawSplit: a canvas holds the screens under
    // a popup and keeps the popup live), and so do the renderables after that one, and the cameras after this.
    // Empty, or not found among what the camera draws: the whole camera is held.
    Handle<GameObject> liveFrom;
    // With liveFrom: a rectangle of the output (pixels, y down) that the live part covers with opaque pixels (a
    // popup's wooden board). The held picture is not copied under it. Empty (w or h ≤ 0): copied whole.
    Rect heldHole{0, 0, 0, 0};

    // The camera tagged "MainCamera" that is active and enabled (lowest depth wins), else nullptr.
    static Camera* main();
    // Every live camera, in creation order.
    static const std::vector<Camera*>& all();

    // Output size the conversions use: the current RenderDevice's, or 1080 × 1920 when there is none.
    static Vec2 OutputSize();
    // The viewport in output pixels (origin bottom-left).
    Rect pixelRect() const;
    float aspect() const;  // viewport width / height
    // The world rectangle in view.
    Rect ViewRect() const;
    // Output pixels per world unit.
    float PixelsPerUnit() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;  // 0..1 across the viewport
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    // Short names used by the engine modules.
    Vec3 WorldToScreen(Vec3 world) const { return WorldToScreenPoint(world); }
    Vec3 ScreenToWorld(Vec3 screen) const { return ScreenToWorldPoint(screen); }

    // World → output pixel transform for drawing (pixels with the origin top-left, y down).
    Affine2 WorldToPixelMatrix() const;

    uint64_t creationIndex() const { return creationIndex_; }

private:
    uint64_t creationIndex_;
};

}  // namespace kl
