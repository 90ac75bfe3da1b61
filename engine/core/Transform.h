#pragma once
// Position, rotation and scale of a game object and its place in the hierarchy. Rotation is about z in degrees;
// yaw is 0 or 180 (facing right or left) and mirrors the object about its local y axis. The world matrix is
// cached and recomputed lazily when this transform or a parent changes.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kl {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // Hierarchy. Children are owned by their parent; roots by their scene.
    Transform* parent() const { return parent_; }
    // Moves this object under newParent (nullptr: a root of its scene). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a path of names separated by '/', e.g. "Anim/PlayButton/Ad".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    float localYaw() const { return localYaw_; }
    void SetLocalYaw(float degrees);  // 0 or 180
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World values.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    bool mirrored() const;  // true when an odd number of 180° yaws lie on the path to the root
    Vec3 lossyScale() const;
    Vec2 up() const;     // world direction of local +y
    Vec2 right() const;  // world direction of local +x

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void TranslateLocal(Vec3 delta) { SetLocalPosition(localPosition_ + delta); }
    void RotateZ(float degrees) { SetLocalRotationZ(localRotationZ_ + degrees); }

    const Affine2& localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;

    // Owned children, in sibling order. Used by the object model.
    std::vector<std::unique_ptr<GameObject>>& ownedChildren() { return children_; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    Affine2 LocalMatrix() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    float localYaw_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace kl
