#pragma once
// A node of the scene: a name, a tag, a layer, an active flag, a transform and components.
// Game objects are owned by their parent (or their scene, for roots); code holds raw pointers for the frame
// and Handle<GameObject> across frames. Create with GameObject::Create, remove with Destroy (end of frame).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace kl {

class Scene;
struct Prefab;

class GameObject : public Object {
public:
    // Makes an object under parent, or a root of the active scene. The returned pointer is owned by the tree.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool isDestroying() const { return destroying_; }
    // The template this object was made from, if any (Instantiate of a live object re-runs it).
    const Prefab* sourcePrefab() const { return sourcePrefab_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto comp = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = comp.get();
        Attach(std::move(comp));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // The same into a list the caller keeps (cleared first), so a caller that runs every frame allocates nothing.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : transform_.children_)
            if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (GameObject* go = this; go; go = go->transform_.parent_ ? go->transform_.parent_->gameObject() : nullptr)
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend GameObject* Instantiate(const Prefab&, Transform*);
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> comp);
    void RefreshActiveInHierarchy(bool parentActive);
    void DestroyComponentNow(Component* comp);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& child : transform_.children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    const Prefab* sourcePrefab_ = nullptr;
};

// Destroys an object (a game object with its children, or one component) at the end of the frame, or after
// delaySeconds of game time.
void Destroy(Object* obj, float delaySeconds = 0);
// Destroys at once; use only outside iteration (tests, teardown).
void DestroyImmediate(Object* obj);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace kl
