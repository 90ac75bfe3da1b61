/*
 * Holds the settings and motion of a body and ties it to the physics world while enabled. The
 * type, gravity and rotation setters store the value before calling AttachRigidbody again, so the
 * world finds the new one; with no world_ the value just stays in its field. Velocity and the move
 * target are plain stored state here.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace kl {

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->DetachRigidbody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (world_) world_->AttachRigidbody(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (world_) world_->AttachRigidbody(this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (world_) world_->AttachRigidbody(this);
}

Vec2 Rigidbody2D::velocity() const { return velocity_; }
void Rigidbody2D::SetVelocity(Vec2 v) { velocity_ = v; }
float Rigidbody2D::angularVelocity() const { return angularVelocity_; }
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }

void Rigidbody2D::MovePosition(Vec2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

// A pending target wins over the transform, so a read right after MovePosition already gives the
// new place.
Vec2 Rigidbody2D::position() const { return hasMoveTarget_ ? moveTarget_ : transform().position().xy(); }

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().AttachRigidbody(this); }

void Rigidbody2D::OnDisable() {
    // Uses world_ rather than Current(), which would make a world just to leave it.
    if (world_) world_->DetachRigidbody(this);
}

}  // namespace kl
