/*
 * Keeps the enabled flag, the OnEnable/OnDisable pair and the engine's per-frame lists in step,
 * and passes routines to the current engine with this component as owner. SetEnabled puts a parked
 * component back on the lists before any hook runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kl {

Component::~Component() {
    if (auto* engine = Engine::TryCurrent()) engine->StopRoutinesOf(this);
}

// An override should not call this base version: the flag takes the component off the update list
// on its next turn.
void Component::Update() { idleUpdate_ = true; }
void Component::LateUpdate() { idleLateUpdate_ = true; }

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value && parked_ && gameObject_->activeInHierarchy())
        if (Engine* engine = Engine::TryCurrent()) engine->UnparkComponent(this);
    if (!awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (value && !enableCalled_) {
        // Set before the hook, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enableCalled_ = true;
        OnEnable();
        Engine::Current().QueueStart(this);
    } else if (!value && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("StartCoroutine: \"" + (gameObject_ ? gameObject_->name : std::string("?")) +
                     "\" is inactive; the routine does not start");
        return 0;
    }
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllCoroutines() { Engine::Current().StopRoutinesOf(this); }

}  // namespace kl
