#pragma once
// Base of the 2D colliders. A collider gives its object a physics body (see Rigidbody2D): a static one when the
// object has no rigidbody, switched to a dynamic body with gravity scale 0 once the object is seen to move, so
// objects moved by their transforms still report triggers. Shapes are in the object's local space and follow the
// transform's world scale, rotation and mirroring. The tag and layer are the object's (`tag`, `layer`).
// A disabled collider, or one on an inactive object, has no shape: it is neither touched nor found by queries,
// and its trigger contacts end (exit is reported to both sides) when it is disabled or destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;

namespace kl {

class PhysicsWorld2D;
class Rigidbody2D;

// One convex piece of a collider in the object's local space: a circle, or a polygon (counter-clockwise or
// clockwise, at most 8 points).
struct ColliderShape {
    bool circle = false;
    Vec2 center{};
    float radius = 0;
    std::vector<Vec2> points;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The rigidbody of this object, if any.
    Rigidbody2D* attachedRigidbody() const;
    // True when the world point lies inside the collider.
    bool OverlapPoint(Vec2 point) const;
    // The point of the collider nearest to a world point (the point itself when inside); the point itself when
    // the collider has no shape.
    Vec2 ClosestPoint(Vec2 point) const;

    // The collider's convex pieces in local space (offset applied, object scale not applied).
    virtual void GetShapes(std::vector<ColliderShape>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Derived setters call this so the shapes are rebuilt before the next step or query.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld2D;
    Vec2 offset_{};
    bool isTrigger_ = false;
    PhysicsWorld2D* world_ = nullptr;  // set while registered
    std::vector<b2Fixture*> fixtures_;
    bool shapeDirty_ = true;
    std::vector<ColliderShape> localShapes_;  // GetShapes as of the last settings change
    bool localShapesStale_ = true;
    bool centredCircles_ = false;  // its built shapes are all circles about the object's origin
};

}  // namespace kl
