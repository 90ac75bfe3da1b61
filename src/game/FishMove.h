#pragma once
// A swimming creature: a spread of its template speed, a sine wobble, course changes every 2–6 s through one
// kept rotation tween, staying inside its depth band, diving back under the surface and heading for the
// way-points in front of walls it touches. Far from the camera (when far creatures rest) it rests: the component
// and its collider are switched off (no per-frame call, no physics body) and the creature waits in a band of
// resting creatures, woken once a frame, before the updates, as soon as the camera comes within 20 units again.
// A rest is invisible to its walls: the exit and the new enter of a wall it rests against are not acted upon.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "src/game/FishBase.h"

namespace kl {
class Transform;
}

namespace kelpline {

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
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(kl::Collider2D& other) override;
    void OnTriggerExit2D(kl::Collider2D& other) override;
    void OnHitFish(int damage) override;

    void GetNextPoint();
    bool resting() const { return resting_; }

    // Wakes the resting creatures the camera has come near (all of them when far creatures no longer rest).
    // Runs once a frame on its own; public for tools that step the sea by hand.
    static void WakeNearCamera();

private:
    friend class FishRest;
    void Rest();
    void LeaveRest();
    bool resting_ = false;
    bool colliderRested_ = false;          // the rest switched the collider off
    bool ignoringWallExits_ = false;       // the rest itself is ending the wall contacts
    std::vector<kl::ObjectId> restWalls_;  // walls touched when it went to rest: their next enter is not new
    int restWallFrames_ = 0;               // updates left for those walls to report their enter again
    int restBand_ = 0;
    size_t restSlot_ = 0;

    void RotateTo(float yaw, float tilt);
    // Rotation the tween drives: x = yaw (0..180, the flip happens half way), y = tilt in degrees.
    kl::Vec2 CurrentRotation() const;
    void ApplyRotation(kl::Vec2 rotation);
};

}  // namespace kelpline
