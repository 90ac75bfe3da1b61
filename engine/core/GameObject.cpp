/*
 * Builds the ownership tree of a scene and runs component callbacks as objects are made, switched
 * on or off, and taken apart. Per-component flags hold the state: awoken_ keeps Awake from being
 * repeated, and enableCalled_ pairs OnEnable with OnDisable. Each flag is changed before its
 * callback runs, because a callback may re-enter this code. While the engine is constructing,
 * activation goes to DeferActivation instead of running on the spot, so a template's builder can
 * finish first.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"

namespace kl {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() {
    // Children go first so that their components unregister before ours.
    transform_.children_.clear();
    // Components are unregistered while they still exist, before the clear below frees them. With
    // no current engine this step is skipped.
    if (auto* engine = Engine::TryCurrent())
        for (auto& c : components_) engine->UnregisterComponent(c.get());
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The constructor is private, so std::make_unique could not reach it. Moving the owning
    // pointer into the tree leaves the object where it is, so raw stays valid.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        raw->scene_ = parent->gameObject()->scene_;
        raw->transform_.parent_ = parent;
        // The flag can be copied without RefreshActiveInHierarchy because a new object has no
        // components to notify and no children.
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = Engine::Current().scenes().GetActiveScene();
        raw->scene_ = scene;
        scene->roots().push_back(std::move(owned));
    }
    return raw;
}

Scene* GameObject::scene() const { return scene_; }

void GameObject::Attach(std::unique_ptr<Component> comp) {
    Component* c = comp.get();
    c->gameObject_ = this;
    components_.push_back(std::move(comp));
    Engine& engine = Engine::Current();
    engine.RegisterComponent(c);
    // A component added to an inactive object gets no Awake here; RefreshActiveInHierarchy catches
    // up when the object becomes active.
    if (!activeInHierarchy_) return;
    if (engine.constructing()) {
        engine.DeferActivation(this);
        return;
    }
    c->awoken_ = true;
    c->Awake();
    // Everything is tested again because Awake may have disabled or destroyed the component,
    // switched the object off, or switched it off and on so that OnEnable has already run.
    if (c->enabled_ && !c->destroyed_ && activeInHierarchy_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
        engine.QueueStart(c);
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_.parent_;
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) {
        // Children may still differ when the parent changed (SetParent); walk them.
        for (size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->RefreshActiveInHierarchy(now);
        return;
    }
    activeInHierarchy_ = now;
    Engine& engine = Engine::Current();
    if (now) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->parked_ && c->enabled_ && !c->destroyed_) engine.UnparkComponent(c);
        }
        if (engine.constructing()) {
            engine.DeferActivation(this);
        } else {
            // Walks by index because Awake or OnEnable may add components and reallocate the list,
            // which would break iterators. A component added that way is woken by Attach, and the
            // flags keep this loop from waking it twice.
            for (size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->destroyed_) continue;
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->enabled_ && activeInHierarchy_ && !c->enableCalled_ && !c->destroyed_) {
                    c->enableCalled_ = true;
                    c->OnEnable();
                    engine.QueueStart(c);
                }
            }
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            engine.StopRoutinesOf(c);
            // Routines stop for each component, but OnDisable goes only to those that had
            // OnEnable.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    // Passes the member, not the local now, since a callback above may have switched this object
    // again.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::DestroyComponentNow(Component* comp) {
    Engine& engine = Engine::Current();
    if (!comp->destroyed_) {
        engine.StopRoutinesOf(comp);
        if (comp->enableCalled_) {
            comp->enableCalled_ = false;
            comp->OnDisable();
        }
        // Set before OnDestroy, so GetComponent no longer finds the component during that call.
        comp->destroyed_ = true;
        if (comp->awoken_) comp->OnDestroy();
    }
    // The search comes after the callbacks, which may have changed the list. The erase frees comp,
    // so the caller's pointer is dead afterwards.
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == comp) {
            engine.UnregisterComponent(comp);
            components_.erase(it);
            break;
        }
    }
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Engine& engine = Engine::Current();
    engine.BeginConstruction();
    GameObject* go = GameObject::Create(prefab.name, parent);
    // Only the address is kept, so the template must outlive the object if that object is to be
    // copied later.
    go->sourcePrefab_ = &prefab;
    if (prefab.build) prefab.build(*go);
    engine.EndConstruction();
    return go;
}

GameObject* Instantiate(GameObject& original, Transform* parent) {
    if (!original.sourcePrefab()) {
        Log::Error("Instantiate: \"" + original.name + "\" was not made from a template and cannot be copied");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginConstruction();
    // The copy is rebuilt by the template's builder, so changes made to the original's components
    // or children since then are not carried over. Only the name, local placement and active flag
    // are taken from the original.
    GameObject* go = Instantiate(*original.sourcePrefab(), parent);
    go->name = original.name + "(Clone)";
    go->transform().SetLocalPosition(original.transform().localPosition());
    go->transform().SetLocalRotationZ(original.transform().localRotationZ());
    go->transform().SetLocalYaw(original.transform().localYaw());
    go->transform().SetLocalScale(original.transform().localScale());
    go->SetActive(original.activeSelf());
    engine.EndConstruction();
    return go;
}

void Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    Engine& engine = Engine::Current();
    // The due time is absolute on the engine's clock; a delay of zero or less, such as -1, means
    // now.
    engine.QueueDestroy(obj, engine.clock().timeUs + Time::SecondsToUs(delaySeconds > 0 ? delaySeconds : 0));
}

void DestroyImmediate(Object* obj) {
    if (obj) Engine::Current().DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, even when obj is a child deep inside it, because scenes own only
    // roots.
    GameObject* root = obj->transform().root()->gameObject();
    SceneManager& sm = Engine::Current().scenes();
    Scene* from = root->scene();
    Scene* to = sm.persistentScene();
    if (from == to) return;
    auto& list = from->roots();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == root) {
            to->roots().push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    // Each object stores its own scene pointer, so the descendants are updated too, using an
    // explicit stack instead of recursion.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = to;
        for (auto& c : g->transform().ownedChildren()) stack.push_back(c.get());
    }
}

}  // namespace kl
