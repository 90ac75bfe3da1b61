#pragma once
// Base of every sea creature: its fish record, health, the red hit flash, darting after a survived hit and the
// capture sequence (pop, camera shake, shrink, then the object is destroyed). The record is a copy owned by the
// creature, so a table reload never leaves it dangling.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "src/csv/IFishConfig.h"

namespace kl {
class SpriteRenderer;
class Collider2D;
class GameObject;
class Transform;
}  // namespace kl

namespace kelpline {

class FishBase : public kl::Component {
public:
    IFishConfig fishConfig;
    bool hasConfig = false;  // a record was given (creatures without one stay idle)
    kl::Color hitColor{1, 0, 0, 1};
    kl::SpriteRenderer* spriteRenderer = nullptr;
    kl::Collider2D* fishCollider = nullptr;
    bool inited = false;  // the creature moves and can be hit
    float speedAdd = 1;   // speed multiplier
    int health = 0;

    void SetConfig(const IFishConfig& config);
    // Scale = record size on every axis, health = record hp.
    void InitData();
    void ResetHealth() { health = fishConfig.hp; }
    // A strike of the hook: sound, red flash for 0.1 s, health loss; caught at 0, else darts with even chance.
    virtual void OnHitFish(int damage);
    void OnCaptureFish();
    bool captured() const { return captured_; }

    void Awake() override;

protected:
    // True when the creature is more than 20 units above or below the following camera and far creatures rest.
    bool FarFromCamera() const;
    // Moves the creature dt seconds along its facing at speed × speedAdd units per second, with a sine wobble
    // across it (sinSpeed: its rate).
    void SwimStep(float speed, float sinSpeed, float dt);
    // The way-point of wall (a Wall-tagged object) nearest the creature, other than current and inside the
    // sea's width; null when the object has no such point.
    kl::Transform* NearestWallPoint(kl::GameObject& wall, const kl::Transform* current) const;

private:
    kl::TweenHandle flash_;
    bool captured_ = false;
};

}  // namespace kelpline
