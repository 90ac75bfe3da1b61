#pragma once
// A behaviour attached to a game object. Lifecycle, in order: Awake (once, when the object is first active),
// OnEnable (each time it becomes active and enabled), Start (once, before its first Update), Update and
// LateUpdate (every frame while active and enabled), OnDisable, OnDestroy (once). Components run in the
// order in which they were created.
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace kl {

class GameObject;
class Transform;
class Collider2D;
struct PointerEventData;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a timed routine owned by this component: it runs at once up to its first wait and is killed when
    // the component is destroyed or its object deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate do nothing; a component that does not override one leaves that per-frame
    // list after its first call, so idle components cost the frame loop nothing.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics notifications, delivered after the physics step to every component of the object.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}

    // World-space pointer notifications for objects with a collider (the UI has its own events).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseDrag() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;     // OnDestroy ran
    int engineIndex_ = -1;       // slot in the engine's update list
    int lateIndex_ = -1;         // slot in the engine's late-update list
    uint64_t engineSerial_ = 0;  // registration order, the order of both lists
    bool idleUpdate_ = false;    // its Update is the base no-op
    bool idleLateUpdate_ = false;
    bool parked_ = false;      // left the lists while disabled or inactive; enabling or activating puts it back
    bool behindPass_ = false;  // put back during a pass that had gone past its place: waits for the next
};

}  // namespace kl
// GetComponent<T>() is defined in GameObject.h; include it where you call it.
