/*
 * Builds objects with one collider each and turns the callbacks they receive into text lines that
 * a test can compare whole. Circle attaches a Spy when it is given a log, and the Spy appends to
 * that vector through a plain pointer, so the vector must outlive the object. Each line starts
 * with the frame count at the moment of the call, so a log shows both order and timing.
 */
#pragma once
// Small fixture pieces for the physics tests: a spy that records what its object is told, and object builders.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"

namespace kl::test {

class Spy : public Component {
public:
    // Not owned; while it is null, lines are dropped but stays are still counted.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
    void OnTriggerStay2D(Collider2D& other) override {
        // Counted rather than logged, so a long touch adds no lines.
        ++stays;
        (void)other;
    }
    void OnMouseDown() override { Add("down"); }
    void OnMouseUp() override { Add("up"); }
    void OnMouseUpAsButton() override { Add("click"); }
    void OnMouseDrag() override { Add("drag"); }
    int stays = 0;

private:
    void Add(const std::string& what, Collider2D& other) {
        // In frame 6 a hook entering a fish tagged Fish gives "6 hook enter fish(Fish)".
        if (log)
            log->push_back(std::to_string(Time::frameCount()) + " " + gameObject()->name + " " + what + " " +
                           other.gameObject()->name + "(" + other.gameObject()->tag + ")");
    }
    void Add(const std::string& what) {
        if (log) log->push_back(std::to_string(Time::frameCount()) + " " + gameObject()->name + " " + what);
    }
};

inline GameObject* Circle(const std::string& name, Vec2 at, float radius, bool trigger,
                          std::vector<std::string>* log = nullptr, const std::string& tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->transform().SetPosition({at, 0});
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    if (log) go->AddComponent<Spy>()->log = log;
    return go;
}

inline GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition({at, 0});
    auto* b = go->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    b->SetTrigger(trigger);
    return go;
}

// Every test starts from the built-in layer table and restores it after.
struct LayerReset {
    // Declare this before naming layers, as the constructor resets the table.
    LayerReset() { Layers::ResetToDefaults(); }
    ~LayerReset() { Layers::ResetToDefaults(); }
};

}  // namespace kl::test
