#pragma once
// The scraping knife. Every frame it measures how fast the pointer moves in screen pixels per second and holds
// the peak for timeToReset seconds (mouseSpeed), from its creation on, pressed or not. FollowPointer, called by
// the host each frame, puts the knife under the pointer and arms its collider only while the pointer is down, so
// a drag scrapes and a hovering mouse does not. A fast knife plays "knife_1" (at most every soundCooldown1 s).
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/csv/IKnifeConfig.h"

namespace kl {
class Camera;
class Collider2D;
}  // namespace kl

namespace kelpline {

class KnifeMove : public kl::Component {
public:
    static constexpr float kSoundSpeed = 12000.0f;  // pixels per second above which the knife whooshes
    static constexpr kl::Vec3 kStartPosition{-6, -1, 0};

    kl::Transform* trans = nullptr;
    IKnifeConfig config;    // speed: the fastest safe drag (px/s); damage: taken off a tile per pass
    kl::Vec3 mouseDelta{};  // pointer movement of the last frame, screen pixels
    kl::Vec2 lastMousePosition{};
    float mouseSpeed = 0;  // px/s, the held peak
    float maxSpeed = 0;
    float lastMovementSoundTime = -std::numeric_limits<float>::infinity();
    float timeToReset = 0.2f;
    float dropTimer = 0.2f;
    float soundCooldown1 = 1.5f;
    kl::Vec3 oldpos{};  // knife position at the last knife sound
    kl::Collider2D* knifeCollider = nullptr;

    float GetMouseSpeed() const { return mouseSpeed; }
    // True while the last frame's movement went right or nowhere (x ≥ 0).
    bool IsMovingLeftToRight() const { return mouseDelta.x >= 0; }
    void Destroy();
    // Places the knife at the pointer seen through `camera` (z 0); its collider is on only while pressed.
    void FollowPointer(const kl::Camera& camera);

    // The pointer in screen pixels: the first touch, else the mouse.
    static kl::Vec2 PointerPosition();
    static bool PointerDown();

    void Awake() override;
    void Update() override;

private:
    bool wasDown_ = false;
};

}  // namespace kelpline
