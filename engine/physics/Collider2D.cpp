/*
 * Ties a collider to its physics world and answers point queries from its Box2D fixtures. Enabling
 * adds it to the current world; disabling and destruction remove it while world_ is set. Shape
 * changes go through MarkShapeDirty, and both queries refresh the collider first, so they see
 * pending changes.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kl {

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(this, false);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    MarkShapeDirty();
}

void Collider2D::MarkShapeDirty() {
    // Without a world, the two flags alone record the change.
    shapeDirty_ = true;
    localShapesStale_ = true;
    if (world_) world_->RefreshCollider(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Collider2D::OnEnable() { PhysicsWorld2D::Current().AddCollider(this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(this, true);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (world_) world_->RefreshCollider(const_cast<Collider2D*>(this));
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    if (world_) world_->RefreshCollider(const_cast<Collider2D*>(this));
    // A point inside, or a collider without fixtures, gives the point itself back.
    if (fixtures_.empty() || OverlapPoint(point)) return point;
    // A circle of radius 0 stands for the point, placed by the transform below.
    b2CircleShape dot;
    dot.m_radius = 0;
    b2DistanceProxy proxyA;
    proxyA.Set(&dot, 0);
    b2Transform at;
    at.Set({point.x, point.y}, 0);
    float best = std::numeric_limits<float>::max();
    Vec2 result = point;
    for (b2Fixture* f : fixtures_) {
        b2DistanceInput in;
        in.proxyA = proxyA;
        in.proxyB.Set(f->GetShape(), 0);
        in.transformA = at;
        in.transformB = f->GetBody()->GetTransform();
        // Without the radius, a circle would answer with its centre instead of its rim.
        in.useRadii = f->GetType() == b2Shape::e_circle;  // a polygon's radius is only Box2D's skin
        b2SimplexCache cache;
        // A zero count tells b2Distance that there is no earlier result to start from.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance < best) {
            best = out.distance;
            result = {out.pointB.x, out.pointB.y};
        }
    }
    return result;
}

}  // namespace kl
