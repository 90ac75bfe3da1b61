#pragma once
// A physics body for its own object's colliders.
//  - Dynamic: simulated (gravity × gravityScale, velocity); after each step the body's pose is written to the
//    transform. Moving the transform teleports the body.
//  - Kinematic: moves only by its velocity, MovePosition or its transform, and is never pushed. It still reports
//    triggers against static colliders (Box2D sees a sleeping dynamic body placed at its transform each step).
//  - Static: does not move by itself; follows its transform.
// Without a rigidbody an object with colliders behaves as Static until it moves, then as Kinematic.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // World units per second; degrees per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Puts the body at a world position at the next step (the transform follows); z is kept.
    void MovePosition(Vec2 position);
    Vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
    PhysicsWorld2D* world_ = nullptr;
};

}  // namespace kl
