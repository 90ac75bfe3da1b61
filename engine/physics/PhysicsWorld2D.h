#pragma once
// The 2D physics of one engine, over Box2D. Made on first use and owned by the engine (it dies with it). It steps
// in Phase::Physics with the frame's game time (not at all while the time scale is 0): it syncs the bodies with
// their transforms, steps, writes dynamic bodies back to their transforms, then reports trigger enter, stay and
// exit to every component of both objects, and finally delivers world pointer events (OnMouseDown …).
// Units: world units, seconds, degrees.
//
// Queries (and contacts) see the shapes as of the last step plus any collider enabled or changed since. Ray casts
// and overlaps find triggers too; a ray that starts inside a collider hits it at distance 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit2D.h"

namespace kl {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
public:
    // The world of the current engine, made on first use. TryCurrent does not make one.
    static PhysicsWorld2D& Current();
    static PhysicsWorld2D* TryCurrent();

    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 g);  // default (0, -9.81)

    // Advances the world by dt seconds and reports contacts; the engine calls this once per frame.
    void Step(float dt);

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kDefaultRaycastLayers);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                         LayerMask mask = kDefaultRaycastLayers);
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kDefaultRaycastLayers);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kDefaultRaycastLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kDefaultRaycastLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kDefaultRaycastLayers);

    // World pointer picking: the app sets how a screen pixel maps to the world (the main camera). Without it no
    // OnMouse… notifications are sent. Pointer events a UI consumer used are skipped.
    void SetScreenToWorld(std::function<Vec2(Vec2 screen)> screenToWorld);

    // Sends OnMouseDown / Drag / Up / UpAsButton for this frame's mouse pointer events; the engine calls this
    // once per frame after the step, also while the game is paused.
    void DeliverPointer();

    int bodyCount() const;

    // Component side.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c, bool notify);
    void RefreshCollider(Collider2D* c);    // rebuilds its shapes if they changed
    void AttachRigidbody(Rigidbody2D* rb);  // also applies changed rigidbody settings
    void DetachRigidbody(Rigidbody2D* rb);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The queries of the current engine's world, as game code calls them.
class Physics2D {
public:
    static Vec2 gravity() { return PhysicsWorld2D::Current().gravity(); }
    static void SetGravity(Vec2 g) { PhysicsWorld2D::Current().SetGravity(g); }
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e5f,
                                LayerMask mask = kDefaultRaycastLayers) {
        return PhysicsWorld2D::Current().Raycast(origin, direction, distance, mask);
    }
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e5f,
                                                LayerMask mask = kDefaultRaycastLayers) {
        return PhysicsWorld2D::Current().RaycastAll(origin, direction, distance, mask);
    }
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kDefaultRaycastLayers) {
        return PhysicsWorld2D::Current().OverlapPoint(point, mask);
    }
    static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kDefaultRaycastLayers) {
        return PhysicsWorld2D::Current().OverlapCircle(center, radius, mask);
    }
};

}  // namespace kl
