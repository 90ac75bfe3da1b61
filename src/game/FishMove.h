#pragma once
// A swimming creature: a spread of its template speed, a sine wobble, course changes every 2–6 s through one
// kept rotation tween, staying inside its depth band, diving back under the surface and heading for the
// way-points in front of walls it touches. Far from the camera (when far creatures rest) it does nothing.
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "src/game/FishBase.h"

namespace kl {
class Transform;
}

class FishMove : public FishBase {
public:
    float speed = 2;                      // units per second (template value)
    kl::Transform* moveTagert = nullptr;  // the wall point it heads for
    int direction = 1;                    // +1 right, −1 left
    float waitTime = 0;                   // seconds until the next course change
    bool isRotating = false;
    float sinSpeed = 1;
    float offset = 2.8f;            // margin of the depth band, units
    kl::TweenHandle rotateTweener;  // created once, restarted for every turn
    kl::Vec3 rotateAngle{};         // (0, yaw, tilt)

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(kl::Collider2D& other) override;
    void OnTriggerExit2D(kl::Collider2D& other) override;
    void OnHitFish(int damage) override;

    void GetNextPoint();

private:
    void RotateTo(float yaw, float tilt);
    // Rotation the tween drives: x = yaw (0..180, the flip happens half way), y = tilt in degrees.
    kl::Vec2 CurrentRotation() const;
    void ApplyRotation(kl::Vec2 rotation);
};
