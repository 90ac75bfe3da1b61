/*
 * Maintains the object hierarchy and its world transforms. Setters store local values and mark the
 * subtree dirty; localToWorld recomputes on demand, ancestors first, and caches the matrix and the
 * world z. World-space setters convert into the parent's space and end in the local ones. Each
 * object is owned by its sibling list, which is the parent's children or the scene's roots, so
 * reparenting moves ownership from one list to another.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace kl {

Transform::Transform(GameObject* owner) : gameObject_(owner) {}
Transform::~Transform() = default;

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<size_t>(index)]->transform();
}

// Descends one path segment at a time, taking the first direct child with that name: "arm/hand"
// finds arm here, then hand under it. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : cur->children_)
            if (child->name == part) {
                next = &child->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself, which lets SetParent refuse itself as parent too.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

static std::vector<std::unique_ptr<GameObject>>& SiblingList(Transform& t) {
    if (t.parent()) return t.parent()->ownedChildren();
    return t.gameObject()->scene()->roots();
}

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList(const_cast<Transform&>(*this));
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject_) return static_cast<int>(i);
    return -1;
}

// The index is the final position, counted after removal: in A B C D, moving A to 2 gives B C A D.
void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList(*this);
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = Clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
}

// The huge index is clamped to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before relinking, while these values are still computed through the old parent.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();
    bool wasMirrored = mirrored();

    auto& from = SiblingList(*this);
    std::unique_ptr<GameObject> owned;
    for (auto it = from.begin(); it != from.end(); ++it)
        if (it->get() == gameObject_) {
            owned = std::move(*it);
            from.erase(it);
            break;
        }
    if (!owned) return;

    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        gameObject_->scene_ = newParent->gameObject()->scene_;
    } else {
        gameObject_->scene_->roots().push_back(std::move(owned));
    }
    MarkDirty();
    if (worldPositionStays) {
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3::One();
        bool parentMirrored = newParent && newParent->mirrored();
        // Yaw supplies a mirror only where the old world state and the new parent differ; a
        // mirrored object moved under a mirrored parent gets 0.
        localYaw_ = (wasMirrored != parentMirrored) ? 180.0f : 0.0f;
        // A world scale of 2 under a parent scale of 4 gives 0.5. A parent scale near zero leaves
        // the value undivided.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetRotationZ(worldRot);
        SetPosition(worldPos);
    }
    // A root has no parent that could switch it off, hence true.
    gameObject_->RefreshActiveInHierarchy(newParent ? newParent->gameObject()->activeInHierarchy() : true);
}

void Transform::MarkDirty() {
    // Stopping here relies on the descendants of a dirty node being dirty as well. That holds
    // because localToWorld refreshes a parent before its child.
    if (dirty_) return;
    dirty_ = true;
    for (auto& child : children_) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    // Clearing the flag makes MarkDirty walk the children even if this node was already dirty.
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ_ = degrees;
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalYaw(float degrees) {
    // Snaps to facing or mirrored: 200 and -100 become 180, while 450 (90 after the full turn) and
    // exactly 90 become 0.
    localYaw_ =
        std::fabs(std::fmod(degrees, 360.0f)) > 90.0f && std::fabs(std::fmod(degrees, 360.0f)) < 270.0f ? 180.0f : 0.0f;
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

// The translation is not mirrored, so yaw flips the object about its own origin. Z stays out of
// the matrix.
Affine2 Transform::LocalMatrix() const {
    Affine2 m = Affine2::TRS({localPosition_.x, localPosition_.y}, localRotationZ_, {localScale_.x, localScale_.y});
    if (localYaw_ != 0.0f) {
        // Mirror about local y after rotation and scale: negate the x row of the linear part.
        m.a = -m.a;
        m.c = -m.c;
    }
    return m;
}

const Affine2& Transform::localToWorld() const {
    if (dirty_) {
        if (parent_) {
            world_ = parent_->localToWorld() * LocalMatrix();
            // Must follow the parent's localToWorld call, which refreshes its worldZ_. Z simply
            // adds up along the chain, unaffected by scale.
            worldZ_ = parent_->worldZ_ + localPosition_.z;
        } else {
            world_ = LocalMatrix();
            worldZ_ = localPosition_.z;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& m = localToWorld();
    return {m.tx, m.ty, worldZ_};
}

// The x and y go through the parent's inverse matrix, whereas z is only offset: world z 5 under a
// parent at 3 is stored as 2.
void Transform::SetPosition(Vec3 p) {
    if (parent_) {
        Vec2 local = parent_->localToWorld().Inverse().Apply({p.x, p.y});
        parent_->localToWorld();
        SetLocalPosition({local.x, local.y, p.z - parent_->worldZ_});
    } else {
        SetLocalPosition(p);
    }
}

// Two mirrors cancel out, so a yawed child of a yawed parent is not mirrored.
bool Transform::mirrored() const { return localToWorld().Determinant() < 0; }

float Transform::rotationZ() const {
    const Affine2& m = localToWorld();
    // The angle comes from where the local x axis points. Mirroring negated m.a, so it is negated
    // back: a root at 30 degrees with yaw 180 still reads 30.
    float deg = mirrored() ? std::atan2(m.b, -m.a) * kRad2Deg : std::atan2(m.b, m.a) * kRad2Deg;
    return deg;
}

void Transform::SetRotationZ(float degrees) {
    if (!parent_) {
        SetLocalRotationZ(degrees);
        return;
    }
    float parentRot = parent_->rotationZ();
    bool parentMirrored = parent_->mirrored();
    SetLocalRotationZ(parentMirrored ? -(degrees - parentRot) : degrees - parentRot);
}

// Axis lengths carry no sign, and z is not in the matrix, so z is multiplied up the parent chain
// instead.
Vec3 Transform::lossyScale() const {
    const Affine2& m = localToWorld();
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    float sz = localScale_.z;
    for (const Transform* t = parent_; t; t = t->parent_) sz *= t->localScale_.z;
    // Keep the sign of a negative scale on the axis that carries it.
    if (localScale_.x < 0 && !mirrored()) sx = -sx;
    if (localScale_.y < 0) sy = -sy;
    return {sx, sy, sz};
}

Vec2 Transform::up() const { return localToWorld().ApplyVector({0, 1}).Normalized(); }
Vec2 Transform::right() const { return localToWorld().ApplyVector({1, 0}).Normalized(); }

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = localToWorld().Apply({local.x, local.y});
    return {p.x, p.y, worldZ_ + local.z};
}
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = localToWorld().Inverse().Apply({world.x, world.y});
    return {p.x, p.y, world.z - worldZ_};
}
// Translation is ignored but scale is not, and the result is not normalized: at scale 2, (1, 0)
// becomes (2, 0).
Vec2 Transform::TransformDirection(Vec2 local) const { return localToWorld().ApplyVector(local); }

}  // namespace kl
