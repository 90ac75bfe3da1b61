/*
 * Keeps a Box2D world in line with game objects and their transforms, and turns its results into
 * trigger and mouse hooks. Colliders and a rigidbody on the same object share one BodyEntry, made
 * when the first registers and dropped when the last leaves. A step syncs transforms into bodies,
 * runs the solver, writes dynamic rigidbodies back to their transforms, then compares the touching
 * trigger pairs with the previous step's. Queries rebuild dirty shapes first but use the body
 * poses of the last sync. Hooks may destroy or disable objects, so objects are held by id and
 * looked up again between hook calls.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kl {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMaxRayLength = 1e5f;
// Box2D welds polygon points closer than half its linear slop; smaller pieces cannot be represented.
constexpr float kMinEdge = 0.5f * b2_linearSlop;

// Ties one game object to its Box2D body. The entry owns neither the object, the rigidbody nor the
// colliders; the body belongs to the b2World and is destroyed in DropIfEmpty.
struct BodyEntry {
    GameObject* go = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rb = nullptr;
    std::vector<Collider2D*> colliders;
    bool moving = false;            // no rigidbody, but seen to move: a dynamic body with gravity 0
    float shape[4] = {1, 0, 0, 1};  // body-local matrix of the last built shapes
    float circleScale = 1;          // the scale its circles were built with
    // Neither this -1 nor the zero version matches a real layer or matrix, so the first Sync runs
    // Refilter.
    int layer = -1;
    uint64_t matrixVersion = 0;
    bool written = false;  // a dynamic body wrote its pose to the transform
    Vec2 writtenPos{};
    float writtenAngle = 0;
};

// A world matrix split for Box2D, whose bodies hold only position and angle: what is left after
// taking out the rotation (scale, mirroring, skew) goes into `shape` and is baked into the
// fixtures.
struct Pose {
    Vec2 position;
    float angle;     // radians
    float shape[4];  // R(-angle) × the linear part of the world matrix
};

// An object scaled by (2, 1) and turned 90 degrees has a=0, b=2, c=-1, d=0; with cos 0 and sin 1
// the shape matrix comes out as {2, 0, 0, 1}. The turn has dropped out, so plain rotation needs no
// new fixtures.
Pose PoseOf(const GameObject& go) {
    const Affine2& m = go.transform().localToWorld();
    Pose p;
    p.position = {m.tx, m.ty};
    p.angle = go.transform().rotationZ() * kDeg2Rad;
    float c = std::cos(p.angle), s = std::sin(p.angle);
    // [c s; -s c] × [a c'; b d]
    p.shape[0] = c * m.a + s * m.b;
    p.shape[1] = -s * m.a + c * m.b;
    p.shape[2] = c * m.c + s * m.d;
    p.shape[3] = -s * m.c + c * m.d;
    return p;
}

// The tolerance absorbs the rounding left by taking the rotation out; an exact compare would
// rebuild the fixtures of a turning object over and over.
bool SameShape(const float* a, const float* b) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f) return false;
    return true;
}

// Length of the longer matrix column. Box2D has no ellipses, so a circle scaled by (2, 3) stays a
// circle with three times the radius.
float CircleScale(const float* m) { return std::max(std::hypot(m[0], m[1]), std::hypot(m[2], m[3])); }

// Fixtures carry the collider's id instead of a pointer, so the lookup gives null when the id no
// longer belongs to a collider. Callers must check for that.
Collider2D* ColliderOf(b2Fixture* f) {
    return dynamic_cast<Collider2D*>(Object::FindById(static_cast<ObjectId>(f->GetUserData().pointer)));
}

Collider2D* ColliderById(ObjectId id) { return dynamic_cast<Collider2D*>(Object::FindById(id)); }

using Pair = std::pair<ObjectId, ObjectId>;  // collider ids, first < second

enum class TriggerKind { Enter, Stay, Exit };
enum class MouseKind { Down, Up, UpAsButton, Drag };

}  // namespace

struct PhysicsWorld2D::Impl {
    b2World world{b2Vec2(0.0f, -9.81f)};
    // This map owns the entries and `order` points at them. Holding them by unique_ptr keeps their
    // addresses fixed when the map grows.
    std::unordered_map<ObjectId, std::unique_ptr<BodyEntry>> bodies;  // by game object id
    std::vector<BodyEntry*> order;                                    // creation order, for determinism
    std::vector<Pair> touching;                                       // trigger pairs, sorted
    // Reused every step so a steady frame allocates nothing: cleared, never freed.
    std::vector<Pair> now, entered, stayed, exited;
    std::vector<Component*> componentScratch;
    // Ids of the components a notification goes to. Hooks may cause nested notifications (a destroy reports
    // exits at once); each call appends its ids above the caller's and cuts the list back when it returns.
    std::vector<ObjectId> recipients;
    std::vector<PointerEvent> pointerEvents;  // this frame's, copied: a handler may queue input
    std::function<Vec2(Vec2)> screenToWorld;
    // Zero means that no press is being followed.
    ObjectId pressed = 0;  // object under the mouse when the button went down
    bool warnedTiny = false;

    BodyEntry* Find(const GameObject* go) {
        auto it = bodies.find(go->GetInstanceId());
        return it == bodies.end() ? nullptr : it->second.get();
    }

    // The body starts static at the object's present pose. The shape matrix must be stored here
    // because BuildFixtures reads it from the entry, and AddCollider builds before any sync has
    // run.
    BodyEntry& GetOrCreate(GameObject* go) {
        if (BodyEntry* e = Find(go)) return *e;
        auto entry = std::make_unique<BodyEntry>();
        entry->go = go;
        Pose pose = PoseOf(*go);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        entry->body = world.CreateBody(&def);
        std::copy(pose.shape, pose.shape + 4, entry->shape);
        BodyEntry* raw = entry.get();
        bodies.emplace(go->GetInstanceId(), std::move(entry));
        order.push_back(raw);
        return *raw;
    }

    // Destroys body and entry once no collider or rigidbody uses them. The reference is dead after
    // a drop, so callers must not touch the entry again. The colliders' fixture lists must be
    // emptied before this, since destroying a body frees its fixtures too.
    void DropIfEmpty(BodyEntry& e) {
        if (!e.colliders.empty() || e.rb) return;
        world.DestroyBody(e.body);
        std::erase(order, &e);
        bodies.erase(e.go->GetInstanceId());
    }

    // Chooses the Box2D type from the rigidbody or, without one, from whether the object has been
    // seen to move. It must run again whenever either changes: on attach, on detach and on the
    // first movement.
    void ApplyBodyType(BodyEntry& e) {
        b2Body* b = e.body;
        if (e.rb) {
            switch (e.rb->bodyType_) {
                case RigidbodyType2D::Dynamic:
                    b->SetType(b2_dynamicBody);
                    b->SetGravityScale(e.rb->gravityScale_);
                    b->SetFixedRotation(e.rb->freezeRotation_);
                    break;
                case RigidbodyType2D::Kinematic:
                    // Box2D creates contacts only when at least one body of the pair is dynamic,
                    // so a b2_kinematicBody would never be paired with static colliders or other
                    // kinematic ones.
                    b->SetType(b2_dynamicBody);
                    b->SetGravityScale(0);
                    b->SetFixedRotation(true);
                    break;
                case RigidbodyType2D::Static:
                    b->SetType(b2_staticBody);
                    break;
            }
        } else if (e.moving) {
            b->SetType(b2_dynamicBody);
            b->SetGravityScale(0);
            b->SetFixedRotation(true);
        } else {
            b->SetType(b2_staticBody);
        }
        // Bodies placed by their transforms are dynamic only so that Box2D pairs them with static colliders;
        // asleep, the solver leaves them alone (no integration, no island of their own), and their trigger
        // overlaps are tested after the step (TouchingTriggers).
        b->SetAwake(!PlacedByTransform(e));
        // Forgets the last written pose, so the next Sync of a dynamic rigidbody takes the
        // transform as the truth and places the body there if it differs.
        e.written = false;
    }

    static bool PlacedByTransform(const BodyEntry& e) {
        return e.rb ? e.rb->bodyType_ == RigidbodyType2D::Kinematic : e.moving;
    }

    // DestroyFixture frees the fixture, so the list is emptied at once to leave no dangling
    // pointers. It must run while the body still exists.
    void DestroyFixtures(Collider2D* c) {
        for (b2Fixture* f : c->fixtures_) f->GetBody()->DestroyFixture(f);
        c->fixtures_.clear();
    }

    // Replaces a collider's fixtures with new ones made from its local shapes and the entry's
    // shape matrix, so `e.shape` must be current before the call. A piece that cannot be
    // represented is left out while the others are still built, and a collider can end up with no
    // fixtures at all.
    void BuildFixtures(BodyEntry& e, Collider2D* c) {
        DestroyFixtures(c);
        c->shapeDirty_ = false;
        // The local shapes change only with the collider's own settings; a new scale reuses them.
        if (c->localShapesStale_) {
            c->localShapes_.clear();
            c->GetShapes(c->localShapes_);
            c->localShapesStale_ = false;
        }
        const std::vector<ColliderShape>& shapes = c->localShapes_;
        const float* m = e.shape;
        // The matrix is stored by columns: with {2, 0, 0, 1} the local point (1, 1) becomes (2,
        // 1).
        auto apply = [m](Vec2 p) { return b2Vec2(m[0] * p.x + m[2] * p.y, m[1] * p.x + m[3] * p.y); };
        // Clamping keeps the shift inside the 16 category bits: an object on layer 20 collides as
        // layer 15.
        int layer = std::clamp(e.go->layer, 0, Layers::kCount - 1);
        b2FixtureDef def;
        // Sensor fixtures take part in overlap tests but push nothing.
        def.isSensor = c->isTrigger_;
        def.density = 1;
        def.friction = 0.2f;
        def.filter.categoryBits = static_cast<uint16_t>(1u << layer);
        def.filter.maskBits = Layers::CollisionMask(layer);
        def.userData.pointer = static_cast<uintptr_t>(c->GetInstanceId());
        // Starts true for a collider with at least one piece; a polygon or an off-centre circle in
        // the loop turns it false. Sync uses it to skip needless rebuilds.
        c->centredCircles_ = !shapes.empty();
        e.circleScale = CircleScale(m);
        for (const ColliderShape& s : shapes) {
            if (!s.circle || s.center != Vec2{}) c->centredCircles_ = false;
            if (s.circle) {
                float scale = e.circleScale;
                b2CircleShape circle;
                circle.m_p = apply(s.center);
                circle.m_radius = s.radius * scale;
                // Written as a negated comparison so that a NaN radius is refused as well.
                if (!(circle.m_radius > kMinEdge)) {
                    WarnTiny(*c);
                    continue;
                }
                def.shape = &circle;
                c->fixtures_.push_back(e.body->CreateFixture(&def));
                continue;
            }
            // The upper bound also protects the fixed-size array below, which holds
            // b2_maxPolygonVertices points.
            if (s.points.size() < 3 || s.points.size() > b2_maxPolygonVertices) continue;
            b2Vec2 pts[b2_maxPolygonVertices];
            for (size_t i = 0; i < s.points.size(); ++i) pts[i] = apply(s.points[i]);
            // The cross products add up to twice the signed area: a 2 by 1 rectangle gives 4 or -4
            // depending on winding, and mirroring flips the sign, hence the fabs below.
            float area = 0, minEdge = 1e30f;
            for (size_t i = 0; i < s.points.size(); ++i) {
                const b2Vec2& a = pts[i];
                const b2Vec2& b = pts[(i + 1) % s.points.size()];
                area += b2Cross(a, b);
                minEdge = std::min(minEdge, b2Distance(a, b));
            }
            // Set welds close points together and asserts when fewer than three remain, so
            // collapsed polygons have to be dropped before they reach it. With Box2D's default
            // slop of 0.005 the shortest edge allowed is 0.0025.
            if (std::fabs(area) * 0.5f < kMinEdge * kMinEdge || minEdge < kMinEdge) {
                WarnTiny(*c);
                continue;
            }
            b2PolygonShape poly;
            poly.Set(pts, static_cast<int32>(s.points.size()));
            def.shape = &poly;
            c->fixtures_.push_back(e.body->CreateFixture(&def));
        }
        // Destroying a solid contact that was touching wakes its bodies, so one placed by its
        // transform has to be put back to sleep after a rebuild.
        e.body->SetAwake(!PlacedByTransform(e));
    }

    // Logs once per world, so an object shrinking to nothing does not fill the log with a line per
    // rebuild.
    void WarnTiny(const Collider2D& c) {
        if (warnedTiny) return;
        warnedTiny = true;
        Log::Warning("Physics: a collider of \"" + c.gameObject()->name +
                     "\" is too small (or has zero size) and has no shape; it is not touched");
    }

    // Gives existing fixtures the object's current layer and matrix row without rebuilding them.
    void Refilter(BodyEntry& e) {
        int layer = std::clamp(e.go->layer, 0, Layers::kCount - 1);
        b2Filter filter;
        filter.categoryBits = static_cast<uint16_t>(1u << layer);
        filter.maskBits = Layers::CollisionMask(layer);
        for (Collider2D* c : e.colliders)
            for (b2Fixture* f : c->fixtures_) f->SetFilterData(filter);
        // Box2D looks for the pairs a new filter allows only after a body moves: re-placing it where it is does that.
        e.body->SetTransform(e.body->GetPosition(), e.body->GetAngle());
        // The raw layer is stored, not the clamped one. Sync compares it with the object's layer,
        // so storing 15 for an object on layer 20 would refilter it on every step.
        e.layer = e.go->layer;
        e.matrixVersion = Layers::matrixVersion();
    }

    // Brings shapes, filters and poses in line with the transforms.
    void Sync(BodyEntry& e, float dt) {
        if (e.layer != e.go->layer || e.matrixVersion != Layers::matrixVersion()) Refilter(e);
        Rigidbody2D* rb = e.rb;
        Transform& t = e.go->transform();
        // Kinematic rigidbodies are moved through their transform, not by the solver. A move
        // target wins over the velocity and lasts one step. Angular velocity is in degrees per
        // second: 90 over a step of 0.02 s turns the object by 1.8 degrees.
        if (rb && rb->bodyType_ == RigidbodyType2D::Kinematic && dt > 0) {
            Vec3 p = t.position();
            if (rb->hasMoveTarget_) {
                t.SetPosition({rb->moveTarget_, p.z});
            } else if (rb->velocity_ != Vec2{}) {
                t.SetPosition({p.xy() + rb->velocity_ * dt, p.z});
            }
            if (rb->angularVelocity_ != 0) t.SetRotationZ(t.rotationZ() + rb->angularVelocity_ * dt);
            rb->hasMoveTarget_ = false;
        } else if (rb && rb->bodyType_ == RigidbodyType2D::Dynamic && rb->hasMoveTarget_) {
            // Only the transform is set here. The new position then differs from the last written
            // one, so the teleport test further down moves the body.
            t.SetPosition({rb->moveTarget_, t.position().z});
            rb->hasMoveTarget_ = false;
        }
        // Read after the moves above, so that the body receives this step's target or velocity.
        Pose pose = PoseOf(*e.go);
        bool reshape = !SameShape(pose.shape, e.shape);
        if (reshape) {
            // Circles about the origin look the same under any rotation or mirroring: only a new scale
            // rebuilds them. (A mirrored object turning gives a new body-local matrix every frame.)
            reshape = !OnlyCentredCircles(e) || std::fabs(CircleScale(pose.shape) - e.circleScale) > 1e-5f;
            // The matrix is stored even when the fixtures are kept. circleScale still holds the
            // scale they were built with, so a slow change of scale adds up against it until it
            // passes the tolerance and forces a rebuild.
            std::copy(pose.shape, pose.shape + 4, e.shape);
        }
        for (Collider2D* c : e.colliders)
            if (reshape || c->shapeDirty_) BuildFixtures(e, c);

        b2Body* b = e.body;
        bool dynamicRb = rb && rb->bodyType_ == RigidbodyType2D::Dynamic;
        // An exact compare is enough because WriteBack leaves body and transform with identical
        // floats.
        bool moved = b->GetPosition().x != pose.position.x || b->GetPosition().y != pose.position.y ||
                     b->GetAngle() != pose.angle;
        if (dynamicRb) {
            // The solver owns a dynamic rigidbody's pose unless the transform differs from what
            // WriteBack stored. If (1, 2) was written and the transform now says (1, 3), something
            // else moved the object and the body follows.
            bool teleported = !e.written || e.writtenPos != pose.position || e.writtenAngle != pose.angle;
            if (teleported && moved) b->SetTransform({pose.position.x, pose.position.y}, pose.angle);
            // The rigidbody's fields are copied in before each solve and read back after it, so a
            // velocity changed between steps takes effect here.
            b->SetLinearVelocity({rb->velocity_.x, rb->velocity_.y});
            b->SetAngularVelocity(rb->angularVelocity_ * kDeg2Rad);
            return;
        }
        if (!moved) return;
        // The first movement of an object without a rigidbody turns its static body into a dynamic
        // one. It stays so until a rigidbody is attached and detached again, which clears the
        // flag.
        if (!rb && !e.moving) {
            e.moving = true;
            ApplyBodyType(e);
        }
        b->SetTransform({pose.position.x, pose.position.y}, pose.angle);
        // Dynamic rigidbodies have returned by now, so a Box2D dynamic body at this point is one
        // placed by its transform. It has to sleep, or the solver would push it out of solid
        // contacts.
        if (b->GetType() == b2_dynamicBody) b->SetAwake(false);
    }

    // A dirty collider counts as not centred, because its flag still describes the old fixtures.
    // An entry without colliders gives false too.
    static bool OnlyCentredCircles(const BodyEntry& e) {
        for (const Collider2D* c : e.colliders)
            if (!c->centredCircles_ || c->shapeDirty_) return false;
        return !e.colliders.empty();
    }

    // Copies the solver's pose and velocity to a dynamic rigidbody and its transform, keeping the
    // transform's z. Other bodies are skipped, since their transforms decide where they are.
    void WriteBack(BodyEntry& e) {
        Rigidbody2D* rb = e.rb;
        if (!rb || rb->bodyType_ != RigidbodyType2D::Dynamic) return;
        b2Body* b = e.body;
        Transform& t = e.go->transform();
        t.SetPosition({b->GetPosition().x, b->GetPosition().y, t.position().z});
        if (!rb->freezeRotation_) t.SetRotationZ(b->GetAngle() * kRad2Deg);
        // The pose is read back through the transform instead of being taken from the body,
        // because the next Sync compares against what the transform returns after its own
        // rounding.
        Pose now = PoseOf(*e.go);
        e.written = true;
        e.writtenPos = now.position;
        e.writtenAngle = now.angle;
        rb->velocity_ = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
        rb->angularVelocity_ = b->GetAngularVelocity() * kRad2Deg;
        // The transform holds floats; put the body exactly where the transform says so the next sync sees no move.
        if (b->GetPosition().x != now.position.x || b->GetPosition().y != now.position.y || b->GetAngle() != now.angle)
            b->SetTransform({now.position.x, now.position.y}, now.angle);
    }

    // Lets queries see changed collider settings before the next step. Poses and scales are not
    // refreshed, so an object whose transform moved since the last sync is still found at its old
    // place.
    void SyncPending() {
        for (BodyEntry* e : order)
            for (Collider2D* c : e->colliders)
                if (c->shapeDirty_) BuildFixtures(*e, c);
    }

    void TouchingTriggers(std::vector<Pair>& out) {
        out.clear();
        // Box2D refreshes a contact only when one of its bodies is awake; bodies placed by their transforms sleep,
        // so the overlap of every trigger pair the broad phase found is tested here, as Box2D tests sensors.
        for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
            b2Fixture* fa = k->GetFixtureA();
            b2Fixture* fb = k->GetFixtureB();
            // Two solid fixtures never make a trigger pair; one sensor is enough.
            if (!fa->IsSensor() && !fb->IsSensor()) continue;
            if (!b2TestOverlap(fa->GetShape(), k->GetChildIndexA(), fb->GetShape(), k->GetChildIndexB(),
                               fa->GetBody()->GetTransform(), fb->GetBody()->GetTransform()))
                continue;
            auto a = static_cast<ObjectId>(fa->GetUserData().pointer);
            auto b = static_cast<ObjectId>(fb->GetUserData().pointer);
            if (a == b) continue;
            // Putting the smaller id first gives a pair one form: (7, 3) and (3, 7) both become
            // (3, 7).
            out.emplace_back(std::min(a, b), std::max(a, b));
        }
        // Colliders made of several pieces can yield the same pair more than once, so repeats are
        // removed. The order matters as well: the set operations and the binary search in
        // ReportTriggers need sorted lists.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    // Appends the ids of go's components to recipients; the guard cuts the list back to where it was.
    struct RecipientsScope {
        std::vector<ObjectId>& ids;
        // Positions instead of iterators, since a nested notification may make the vector
        // reallocate.
        size_t begin, end;
        ~RecipientsScope() { ids.resize(begin); }
    };
    // The returned scope is built directly in the caller's variable, so its destructor cuts the
    // list back when the caller finishes, not here. The scratch list of raw pointers is emptied
    // before any hook can run.
    RecipientsScope CollectRecipients(const GameObject& go) {
        size_t begin = recipients.size();
        go.GetComponents(componentScratch);
        for (Component* c : componentScratch) recipients.push_back(c->GetInstanceId());
        componentScratch.clear();
        return {recipients, begin, recipients.size()};
    }

    // Calls the trigger hook on every component of the receiver's object. Everything is looked up again by id
    // before each call: a hook may disable or destroy either side.
    void Deliver(ObjectId receiverId, ObjectId otherId, TriggerKind kind) {
        Collider2D* receiver = ColliderById(receiverId);
        if (!receiver) return;
        // The receiver's object is needed only to collect ids. The pointer is not used after the
        // first hook, which may have destroyed the collider.
        RecipientsScope scope = CollectRecipients(*receiver->gameObject());
        for (size_t i = scope.begin; i < scope.end; ++i) {
            auto* comp = dynamic_cast<Component*>(Object::FindById(recipients[i]));
            Collider2D* other = ColliderById(otherId);
            if (!comp || !other) return;
            switch (kind) {
                case TriggerKind::Enter:
                    comp->OnTriggerEnter2D(*other);
                    break;
                case TriggerKind::Stay:
                    comp->OnTriggerStay2D(*other);
                    break;
                case TriggerKind::Exit:
                    comp->OnTriggerExit2D(*other);
                    break;
            }
        }
    }

    bool Registered(ObjectId id, const PhysicsWorld2D* self) {
        Collider2D* c = ColliderById(id);
        return c && c->world_ == self;
    }

    // Tells both sides of a pair. Enter and Stay need both colliders still registered in this
    // world, and that is checked again between the two sides because the first side's hook may
    // have disabled one. Exit skips the check: RemoveCollider sends it after unregistering the
    // collider.
    void Dispatch(const Pair& p, TriggerKind kind, const PhysicsWorld2D* self) {
        if (kind != TriggerKind::Exit && (!Registered(p.first, self) || !Registered(p.second, self))) return;
        Deliver(p.first, p.second, kind);
        if (kind != TriggerKind::Exit && (!Registered(p.first, self) || !Registered(p.second, self))) return;
        Deliver(p.second, p.first, kind);
    }

    // Sorts the pairs into three groups by comparing two steps. With (1,2) and (1,3) touching
    // before and (1,3) and (2,4) now, (2,4) has entered, (1,3) has stayed and (1,2) has exited.
    void ReportTriggers(const PhysicsWorld2D* self) {
        TouchingTriggers(now);
        entered.clear();
        stayed.clear();
        exited.clear();
        std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(), std::back_inserter(entered));
        std::set_intersection(now.begin(), now.end(), touching.begin(), touching.end(), std::back_inserter(stayed));
        std::set_difference(touching.begin(), touching.end(), now.begin(), now.end(), std::back_inserter(exited));
        // The swap has to come before the first hook. A hook that disables a collider reaches
        // RemoveCollider, which erases pairs from `touching` and must find this step's list there.
        touching.swap(now);  // the old list's storage holds the next step's pairs
        for (const Pair& p : entered) Dispatch(p, TriggerKind::Enter, self);
        // An earlier hook may have ended a pair and already reported its exit. Looking it up in
        // `touching` catches even a collider that was disabled and enabled again, which would pass
        // the registration check.
        for (const Pair& p : stayed)
            if (std::binary_search(touching.begin(), touching.end(), p)) Dispatch(p, TriggerKind::Stay, self);
        for (const Pair& p : exited) Dispatch(p, TriggerKind::Exit, self);
    }

    // Unlike trigger hooks, mouse hooks go only to active and enabled components. One that a
    // previous hook destroyed or disabled is passed over and the rest still get the call.
    void SendMouse(ObjectId goId, MouseKind kind) {
        auto* go = dynamic_cast<GameObject*>(Object::FindById(goId));
        if (!go) return;
        RecipientsScope scope = CollectRecipients(*go);
        for (size_t i = scope.begin; i < scope.end; ++i) {
            auto* c = dynamic_cast<Component*>(Object::FindById(recipients[i]));
            if (!c || !c->isActiveAndEnabled()) continue;
            switch (kind) {
                case MouseKind::Down:
                    c->OnMouseDown();
                    break;
                case MouseKind::Up:
                    c->OnMouseUp();
                    break;
                case MouseKind::UpAsButton:
                    c->OnMouseUpAsButton();
                    break;
                case MouseKind::Drag:
                    c->OnMouseDrag();
                    break;
            }
        }
    }
};

PhysicsWorld2D& PhysicsWorld2D::Current() {
    // An engine service, so the world dies with the engine (after its scenes).
    return Engine::Current().services().FindOrAdd<PhysicsWorld2D>([] {
        return Service<PhysicsWorld2D>{std::make_shared<PhysicsWorld2D>(),
                                       {{Phase::Physics, 0, [](PhysicsWorld2D& world) {
                                             float dt = Time::deltaTime();
                                             // With a delta time of zero, as in a paused game, the
                                             // world stands still but mouse events are still
                                             // delivered.
                                             if (dt > 0) world.Step(dt);
                                             world.DeliverPointer();
                                         }}}};
    });
}

PhysicsWorld2D* PhysicsWorld2D::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->services().Find<PhysicsWorld2D>() : nullptr;
}

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>()) {}

// Colliders and rigidbodies may outlive the world, so their back pointers are cleared and a later
// removal returns early. The fixture lists are only emptied, because the b2World frees the
// fixtures itself. No exits are reported.
PhysicsWorld2D::~PhysicsWorld2D() {
    for (BodyEntry* e : impl_->order) {
        for (Collider2D* c : e->colliders) {
            c->world_ = nullptr;
            c->fixtures_.clear();
        }
        if (e->rb) e->rb->world_ = nullptr;
    }
}

Vec2 PhysicsWorld2D::gravity() const { return {impl_->world.GetGravity().x, impl_->world.GetGravity().y}; }
void PhysicsWorld2D::SetGravity(Vec2 g) { impl_->world.SetGravity({g.x, g.y}); }
int PhysicsWorld2D::bodyCount() const { return impl_->world.GetBodyCount(); }

// Transforms are written back before triggers are reported, so hooks see this step's positions.
// The hooks come after both loops over `order` and outside the solver, where Box2D allows bodies
// and fixtures to be created or destroyed.
void PhysicsWorld2D::Step(float dt) {
    Impl& m = *impl_;
    for (BodyEntry* e : m.order) m.Sync(*e, dt);
    m.world.Step(dt, kVelocityIterations, kPositionIterations);
    for (BodyEntry* e : m.order) m.WriteBack(*e);
    m.ReportTriggers(this);
}

// Adding a collider twice does nothing. Its fixtures are built at once, so queries can find it
// before the next step, while its trigger contacts are first reported after that step.
void PhysicsWorld2D::AddCollider(Collider2D* c) {
    if (c->world_ == this) return;
    BodyEntry& e = impl_->GetOrCreate(c->gameObject());
    e.colliders.push_back(c);
    c->world_ = this;
    impl_->BuildFixtures(e, c);
}

// Takes a collider out of the world and, when `notify` is set, reports the end of its trigger
// contacts. Without it the pairs are dropped silently.
void PhysicsWorld2D::RemoveCollider(Collider2D* c, bool notify) {
    if (c->world_ != this) return;
    Impl& m = *impl_;
    // The fixtures go first: DropIfEmpty may destroy their body, and the pointers in the list
    // would then be dead.
    impl_->DestroyFixtures(c);
    c->world_ = nullptr;
    if (BodyEntry* e = m.Find(c->gameObject())) {
        std::erase(e->colliders, c);
        m.DropIfEmpty(*e);
    }
    ObjectId id = c->GetInstanceId();
    // A local list, because an exit hook may remove another collider and enter this function
    // again. The pairs leave `touching` before any hook runs, so such a nested call cannot report
    // the same exit twice.
    std::vector<Pair> ended;
    std::erase_if(m.touching, [&](const Pair& p) {
        bool involved = p.first == id || p.second == id;
        if (involved) ended.push_back(p);
        return involved;
    });
    if (notify)
        for (const Pair& p : ended) m.Dispatch(p, TriggerKind::Exit, this);
}

void PhysicsWorld2D::RefreshCollider(Collider2D* c) {
    if (c->world_ != this || !c->shapeDirty_) return;
    if (BodyEntry* e = impl_->Find(c->gameObject())) impl_->BuildFixtures(*e, c);
}

// A rigidbody on an object without colliders gets an entry as well, so it still falls and moves.
void PhysicsWorld2D::AttachRigidbody(Rigidbody2D* rb) {
    BodyEntry& e = impl_->GetOrCreate(rb->gameObject());
    e.rb = rb;
    rb->world_ = this;
    impl_->ApplyBodyType(e);
}

void PhysicsWorld2D::DetachRigidbody(Rigidbody2D* rb) {
    if (rb->world_ != this) return;
    rb->world_ = nullptr;
    BodyEntry* e = impl_->Find(rb->gameObject());
    // The entry may belong to another rigidbody by now, which must stay attached.
    if (!e || e->rb != rb) return;
    e->rb = nullptr;
    // The object goes back to a static body until it is seen to move again.
    e->moving = false;
    impl_->ApplyBodyType(*e);
    impl_->DropIfEmpty(*e);
}

namespace {

struct RayCollector : b2RayCastCallback {
    LayerMask mask;
    bool all = false;
    std::vector<std::pair<Collider2D*, RaycastHit2D>> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        // Box2D reports every fixture, sensors and filtered ones included: the layer mask is applied here.
        if (!c || !mask.Contains(c->gameObject()->layer)) return -1;
        RaycastHit2D h;
        h.collider = c;
        h.point = {point.x, point.y};
        h.normal = {normal.x, normal.y};
        h.fraction = fraction;
        hits.emplace_back(c, h);
        // The return value is the new ray length as a fraction. Returning 1 keeps the full ray and
        // so collects all hits; returning this hit's fraction cuts off what lies behind it.
        return all ? 1.0f : fraction;
    }
};

// Gathers the fixtures whose bounding boxes meet the query box. They are only candidates: callers
// still test the exact shape and the layer mask.
struct AabbCollector : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
        fixtures.push_back(f);
        return true;
    }
};

}  // namespace

// Returns at most one hit per collider, nearest first.
std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    impl_->SyncPending();
    Vec2 dir = direction.Normalized();
    // An infinite distance would give an end point that is not finite, so the length is capped.
    // The negated test below also turns away a NaN distance.
    distance = std::min(distance, kMaxRayLength);
    if (dir == Vec2{} || !(distance > 0)) return {};
    std::vector<RaycastHit2D> out;
    // Colliders the ray starts in are hit at once.
    for (Collider2D* c : OverlapPointAll(origin, mask)) {
        RaycastHit2D h;
        h.collider = c;
        h.point = origin;
        // Box2D reports no hit for a shape that contains the start of the ray, which is why these
        // hits come from the overlap query. There is no entry surface, so the normal simply points
        // back along the ray.
        h.normal = -dir;
        out.push_back(h);
    }
    RayCollector cb;
    cb.mask = mask;
    cb.all = true;
    Vec2 end = origin + dir * distance;
    impl_->world.RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
    for (auto& [c, h] : cb.hits) {
        // A fraction of 0.25 on a ray of length 8 is a distance of 2.
        h.distance = h.fraction * distance;
        out.push_back(h);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // A collider with several pieces can be hit more than once. The list is sorted by distance, so
    // the first hit kept for it is the nearest.
    std::vector<RaycastHit2D> unique;
    for (const RaycastHit2D& h : out)
        if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.collider == h.collider; }))
            unique.push_back(h);
    return unique;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    auto all = RaycastAll(origin, direction, distance, mask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

// Returns each collider under the point once, in order of rising id. DeliverPointer relies on this
// order to break ties.
std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    impl_->SyncPending();
    AabbCollector cb;
    b2AABB box;
    // The tiny box only picks candidates from the broad phase; TestPoint on the exact point
    // decides.
    box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
    box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
    impl_->world.QueryAABB(&cb, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : cb.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (!c || !mask.Contains(c->gameObject()->layer) || !f->TestPoint({point.x, point.y})) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](Collider2D* a, Collider2D* b) { return a->GetInstanceId() < b->GetInstanceId(); });
    return out;
}

// When several colliders overlap, the one with the lowest id is returned.
Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    impl_->SyncPending();
    // A zero, negative or NaN radius is treated as a point query.
    if (!(radius > 0)) return OverlapPointAll(center, mask);
    AabbCollector cb;
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    impl_->world.QueryAABB(&cb, box);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({center.x, center.y}, 0);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : cb.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (!c || !mask.Contains(c->gameObject()->layer)) continue;
        // The child index is 0 on both sides because circles and polygons have a single child.
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) continue;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](Collider2D* a, Collider2D* b) { return a->GetInstanceId() < b->GetInstanceId(); });
    return out;
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

void PhysicsWorld2D::SetScreenToWorld(std::function<Vec2(Vec2 screen)> screenToWorld) {
    impl_->screenToWorld = std::move(screenToWorld);
}

// Turns the frame's mouse events into hooks on the object under the pointer. Until a
// screen-to-world function is set, nothing is delivered.
void PhysicsWorld2D::DeliverPointer() {
    Impl& m = *impl_;
    if (!m.screenToWorld) return;
    // The object nearest the camera (smallest z) under the point; the newest collider on a tie.
    auto pick = [&](Vec2 screen) -> ObjectId {
        GameObject* best = nullptr;
        for (Collider2D* c : OverlapPointAll(m.screenToWorld(screen), kDefaultRaycastLayers)) {
            GameObject* go = c->gameObject();
            // Colliders arrive by rising id, so `<=` lets a later one replace an earlier one at
            // the same z.
            if (!best || go->transform().position().z <= best->transform().position().z) best = go;
        }
        return best ? best->GetInstanceId() : 0;
    };
    bool wentDown = false;
    m.pointerEvents.assign(Input::pointerEvents().begin(), Input::pointerEvents().end());
    for (const PointerEvent& p : m.pointerEvents) {
        // Touches and events already used elsewhere cause no mouse hooks.
        if (p.pointerId != PointerEvent::kMouse || p.used) continue;
        if (p.phase == PointerPhase::Down) {
            m.pressed = pick(p.position);
            wentDown = true;
            if (m.pressed) m.SendMouse(m.pressed, MouseKind::Down);
        } else if (p.phase == PointerPhase::Up && m.pressed) {
            ObjectId target = m.pressed;
            // Cleared before the hooks run, so the press is over whatever they do, and the drag
            // check at the end sends nothing for it.
            m.pressed = 0;
            m.SendMouse(target, MouseKind::Up);
            // A click counts only when the button is released over the object it was pressed on.
            // The pick runs after the Up hook, so an object that hook disabled or moved out of the
            // physics world is no longer found.
            if (pick(p.position) == target) m.SendMouse(target, MouseKind::UpAsButton);
        }
    }
    // Sent once per frame while the button is held, starting with the frame after the press. The
    // pointer may have left the object by then: the hooks still go to the one that was pressed.
    if (m.pressed && !wentDown && Input::GetMouseButton(0)) m.SendMouse(m.pressed, MouseKind::Drag);
}

}  // namespace kl
