/*
 * Measures the pointer's speed and moves the knife with it. Update turns pointer movement into
 * mouseDelta and a held peak speed, which the tiles read when the knife touches them.
 * FollowPointer separately sets the position and the collider state, and Update compares that
 * position with the one at the last sound.
 */
#include "src/scale/KnifeMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "src/scale/ScrapeWord.h"

namespace kelpline {

using namespace kl;

Vec2 KnifeMove::PointerPosition() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    return Input::mousePosition();
}

bool KnifeMove::PointerDown() { return Input::touchCount() > 0 || Input::GetMouseButton(0); }

void KnifeMove::Awake() {
    trans = &transform();
    if (!knifeCollider) knifeCollider = GetComponent<Collider2D>();
    // Starting from the current pointer keeps the first Update from measuring a jump from the
    // origin.
    lastMousePosition = PointerPosition();
    oldpos = trans->position();
    trans->SetLocalPosition(kStartPosition);
}

void KnifeMove::Update() {
    const float dt = Time::deltaTime();
    const Vec2 pointer = PointerPosition();
    const bool down = PointerDown();
    // A finger that lands somewhere new has not dragged there.
    if (down && !wasDown_ && Input::touchCount() > 0) lastMousePosition = pointer;
    wasDown_ = down;
    const Vec2 delta = pointer - lastMousePosition;
    mouseDelta = {delta.x, delta.y, 0};
    // A frame with no elapsed time would divide by zero, so it leaves the held speed as it was.
    if (dt > 0) {
        const float speed = std::sqrt(delta.x * delta.x + delta.y * delta.y) / dt;
        dropTimer -= dt;
        // A higher speed replaces the peak and restarts the timer. After a peak of 5000, a speed
        // of 1000 is ignored until 0.2 s have passed, then becomes the new held value.
        if (speed > maxSpeed || dropTimer <= 0) {
            maxSpeed = speed;
            dropTimer = timeToReset;
        }
        mouseSpeed = maxSpeed;
    }
    lastMousePosition = pointer;

    const Vec3 here = trans->position();
    // The knife must have moved since the last sound, so pointer speed alone is not enough. The
    // initial time of minus infinity lets the first sound through without a cooldown.
    if (mouseSpeed > kSoundSpeed && Time::time() - lastMovementSoundTime >= soundCooldown1 && !(here == oldpos)) {
        lastMovementSoundTime = Time::time();
        oldpos = here;
        ScrapeWord::PlaySoundFor(*gameObject(), "knife_1");
    }
}

void KnifeMove::FollowPointer(const Camera& camera) {
    const Vec2 p = PointerPosition();
    // Screen points have their origin at the bottom-left; the pointer's is top-left.
    const Vec3 world = camera.ScreenToWorldPoint({p.x, Camera::OutputSize().y - p.y, 0});
    trans->SetPosition({world.x, world.y, 0});
    const bool armed = PointerDown();
    // The collider is touched only when the pressed state changes, not on every frame of a drag.
    if (knifeCollider && knifeCollider->enabled() != armed) knifeCollider->SetEnabled(armed);
}

// The kl:: qualifier is required, since the member's own name hides the engine function here.
void KnifeMove::Destroy() { kl::Destroy(gameObject()); }

}  // namespace kelpline
