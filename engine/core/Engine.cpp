/*
 * Drives a frame through Step: systems by phase, queued starts, the two component passes, routine
 * ticks, then destroys and a scene load. Components sit in two lists ordered by registration
 * serial. Leaving a list only empties a slot and joining appends, and CompactComponents repairs
 * both outside the passes, so hooks can change the lists while they are walked. Systems, routines
 * and destroys are likewise marked first and erased after the walk. The start, destroy and
 * activation queues hold instance ids, not pointers, so an object that died in the meantime is
 * simply not found.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kl {
namespace {
Engine* gCurrent = nullptr;
uint64_t gNextSerial = 1;
}  // namespace

Engine::Engine() : services_(std::make_unique<ServiceRegistry>(*this)) {
    if (gCurrent) Log::Error("A second Engine was created while one exists; the newest one is current");
    gCurrent = this;
    serial_ = gNextSerial++;
}

Engine::~Engine() {
    shuttingDown_ = true;
    // Scenes go first, while this engine is still current, because component destructors reach it
    // through TryCurrent to stop their routines. That needs routines_ intact, so the coroutine
    // frames are freed afterwards.
    scenes_.DestroyAll();
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    if (gCurrent == this) gCurrent = nullptr;
    services_.reset();
}

Engine& Engine::Current() { return *gCurrent; }
Engine* Engine::TryCurrent() { return gCurrent; }

Engine::SystemId Engine::AddSystem(Phase phase, int order, std::function<void()> fn) {
    SystemId id = nextSystemId_++;
    System sys{id, phase, order, fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr};
    // upper_bound places a new system after those of equal phase and order, so ties run in the
    // order they were added: adding order 0 to orders 0, 10 gives 0, 0, 10 with the new one
    // second.
    auto pos = std::upper_bound(systems_.begin(), systems_.end(), sys, [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    systems_.insert(pos, std::move(sys));
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    // Only empties the function, which keeps the indices of a running RunSystems valid. The entry
    // is erased when a phase has finished, and a system removed before its turn is not called.
    for (auto& s : systems_)
        if (s.id == id) s.fn = nullptr;
}

void Engine::RunSystems(Phase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase && systems_[i].fn) {
            auto fn = systems_[i].fn;  // a system may add or remove systems
            (*fn)();
        }
    std::erase_if(systems_, [](const System& s) { return !s.fn; });
}

void Engine::RegisterComponent(Component* c) {
    // Serials only grow, so a new component belongs at the end of both lists and needs no sort.
    c->engineSerial_ = nextComponentSerial_++;
    c->engineIndex_ = static_cast<int>(components_.size());
    components_.push_back(c);
    c->lateIndex_ = static_cast<int>(lateComponents_.size());
    lateComponents_.push_back(c);
}

namespace {
void ClearSlot(std::vector<Component*>& list, int& index, Component* c, bool& holes) {
    // The slot is emptied rather than erased, so a pass walking the list by index neither skips
    // nor repeats a neighbour. An index of -1 means off the list, which UnparkComponent tests.
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)] == c) {
        list[static_cast<size_t>(index)] = nullptr;
        holes = true;
    }
    index = -1;
}

// Closes the gaps without changing the order; the member pointer selects which stored index is
// rewritten. From A, empty, B the list becomes A, B, and B's index goes from 2 to 1.
void Compact(std::vector<Component*>& list, int Component::*index) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[out] = list[i];
        list[out]->*index = static_cast<int>(out);
        ++out;
    }
    list.resize(out);
}
}  // namespace

void Engine::UnregisterComponent(Component* c) {
    ClearSlot(components_, c->engineIndex_, c, componentsHaveHoles_);
    ClearSlot(lateComponents_, c->lateIndex_, c, componentsHaveHoles_);
    c->parked_ = false;
}

void Engine::UnparkComponent(Component* c) {
    c->parked_ = false;
    if (c->destroyed_) return;
    // Appended for now; the lists are put back in order before the next pass. One put back during a pass that
    // has gone past its place waits for the next pass, as it would have in its place.
    bool behind = passSerial_ != 0 && c->engineSerial_ < passSerial_;
    // While serial 5 runs its Update, unparking serial 3 marks it to be skipped in this pass, but
    // serial 8 stays unmarked and can still run when the walk reaches the appended entry.
    if (c->engineIndex_ < 0 && !c->idleUpdate_) {
        c->engineIndex_ = static_cast<int>(components_.size());
        components_.push_back(c);
        componentsUnsorted_ = true;
        if (behind && !passLate_) c->behindPass_ = true;
    }
    if (c->lateIndex_ < 0 && !c->idleLateUpdate_) {
        c->lateIndex_ = static_cast<int>(lateComponents_.size());
        lateComponents_.push_back(c);
        componentsUnsorted_ = true;
        if (behind && passLate_) c->behindPass_ = true;
    }
}

void Engine::CompactComponents() {
    // Holes must go before the sort, whose comparison dereferences every entry. This moves
    // entries, so it must not be called while RunComponents walks a list.
    if (componentsHaveHoles_) {
        Compact(components_, &Component::engineIndex_);
        Compact(lateComponents_, &Component::lateIndex_);
        componentsHaveHoles_ = false;
    }
    if (componentsUnsorted_) {
        auto bySerial = [](const Component* a, const Component* b) { return a->engineSerial_ < b->engineSerial_; };
        std::sort(components_.begin(), components_.end(), bySerial);
        std::sort(lateComponents_.begin(), lateComponents_.end(), bySerial);
        for (size_t i = 0; i < components_.size(); ++i) {
            components_[i]->engineIndex_ = static_cast<int>(i);
            components_[i]->behindPass_ = false;
        }
        for (size_t i = 0; i < lateComponents_.size(); ++i) {
            lateComponents_[i]->lateIndex_ = static_cast<int>(i);
            lateComponents_[i]->behindPass_ = false;
        }
        componentsUnsorted_ = false;
    }
}

void Engine::RunComponents(bool late) {
    std::vector<Component*>& list = late ? lateComponents_ : components_;
    // Indexed, with the size read again each turn, because an Update may append components and
    // reallocate the list. Newly created ones are met here too, but do not run until Start has
    // been called.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        int& index = late ? c->lateIndex_ : c->engineIndex_;
        // Only the base no-op sets the idle flag, so a component leaves the list on its turn after that call (it
        // is never touched after the call itself: an Update may destroy its own component).
        if (late ? c->idleLateUpdate_ : c->idleUpdate_) {
            ClearSlot(list, index, c, componentsHaveHoles_);
            continue;
        }
        // Disabled, or on an inactive object (a hidden screen's thousands of elements): off the list until
        // enabled or activated again, so a frame walks only what can run.
        if (!c->destroyed_ && (!c->enabled_ || !c->gameObject_->activeInHierarchy())) {
            ClearSlot(list, index, c, componentsHaveHoles_);
            c->parked_ = true;
            continue;
        }
        if (c->behindPass_) continue;
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) {
            passSerial_ = c->engineSerial_;
            passLate_ = late;
            if (late)
                c->LateUpdate();
            else
                c->Update();
        }
    }
    // Zero means that no pass is running; component serials start at 1.
    passSerial_ = 0;
}

void Engine::QueueStart(Component* c) {
    // The flag keeps a component from being queued twice. If it is disabled when its turn comes,
    // Step drops the entry and clears the flag, so the next enable queues it again.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c->GetInstanceId());
}

void Engine::QueueDestroy(Object* obj, int64_t atTimeUs) {
    // An object due now is marked at once, though it is freed later; one with a delay stays
    // unmarked until DestroyNow.
    if (auto* go = dynamic_cast<GameObject*>(obj); go && atTimeUs <= clock_.timeUs) go->destroying_ = true;
    destroys_.push_back({obj->GetInstanceId(), atTimeUs});
}

void Engine::DestroyNow(Object* obj) {
    if (auto* comp = dynamic_cast<Component*>(obj)) {
        comp->gameObject()->DestroyComponentNow(comp);
        return;
    }
    auto* go = dynamic_cast<GameObject*>(obj);
    if (!go) return;
    go->destroying_ = true;
    // Disable and destroy the whole subtree first, then free it.
    std::vector<GameObject*> order{go};
    for (size_t i = 0; i < order.size(); ++i)
        for (auto& child : order[i]->transform().ownedChildren()) order.push_back(child.get());
    // Hooks can destroy other objects of the subtree, so each is looked up again through its
    // handle before use. Parents come before their children.
    std::vector<Handle<GameObject>> handles(order.begin(), order.end());
    for (auto& h : handles) {
        GameObject* g = h.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            StopRoutinesOf(c);
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (auto& h : handles) {
        GameObject* g = h.Get();
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->destroyed_) {
                c->destroyed_ = true;
                // Stopped a second time because an OnDisable in the first loop could still start
                // routines, as destroyed_ was not yet set.
                StopRoutinesOf(c);
                if (c->awoken_) c->OnDestroy();
            }
        }
    }
    if (!Object::IsAlive(go->GetInstanceId())) return;
    Transform* parent = go->transform().parent();
    auto& list = parent ? parent->ownedChildren() : go->scene()->roots();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            std::unique_ptr<GameObject> doomed = std::move(*it);
            // The entry leaves the list before the object is freed, so destructors find the
            // sibling list already consistent.
            list.erase(it);
            doomed.reset();
            break;
        }
    }
}

void Engine::ProcessDestroys() {
    // Objects queued during these destroys (from OnDestroy) are handled in the same pass.
    for (size_t i = 0; i < destroys_.size(); ++i) {
        if (destroys_[i].atUs > clock_.timeUs) continue;
        // The id is copied and zeroed before the call, since OnDestroy may queue more and
        // reallocate destroys_. Zero marks the entry for erasing; entries whose time has not come
        // stay.
        uint64_t id = destroys_[i].id;
        destroys_[i].id = 0;
        if (Object* obj = Object::FindById(id)) DestroyNow(obj);
    }
    std::erase_if(destroys_, [](const PendingDestroy& d) { return d.id == 0; });
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::DeferActivation(GameObject* go) { deferredActivations_.push_back(go->GetInstanceId()); }

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Wake everything built in the scope, parents before children, components in creation order.
    while (!deferredActivations_.empty()) {
        // The depth is already 0, so an Awake that opens its own scope wakes its objects as that
        // scope closes. Taking the list out first keeps that nested call from handling these ids
        // again.
        auto ids = std::move(deferredActivations_);
        deferredActivations_.clear();
        for (uint64_t id : ids) {
            auto* root = dynamic_cast<GameObject*>(Object::FindById(id));
            if (!root || !root->activeInHierarchy()) continue;
            std::vector<Handle<GameObject>> order{root};
            for (size_t i = 0; i < order.size(); ++i)
                if (GameObject* g = order[i].Get())
                    for (auto& child : g->transform().ownedChildren()) order.emplace_back(child.get());
            for (auto& h : order) {
                GameObject* g = h.Get();
                if (!g || !g->activeInHierarchy()) continue;
                for (size_t i = 0; i < g->components_.size(); ++i) {
                    Component* c = g->components_[i].get();
                    if (c->destroyed_) continue;
                    if (!c->awoken_) {
                        c->awoken_ = true;
                        c->Awake();
                    }
                    // Checked again after Awake, which may have disabled or destroyed the
                    // component or deactivated its object.
                    if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && g->activeInHierarchy()) {
                        c->enableCalled_ = true;
                        c->OnEnable();
                        QueueStart(c);
                    }
                }
            }
        }
    }
}

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    // Release hands the coroutine frame to the engine, which destroys it at the end of a Step or
    // in its own destructor.
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextRoutineId_++;
    routines_.push_back({id, owner ? owner->GetInstanceId() : 0, h});
    h.resume();
    // The entry may have moved (the routine may have started others); find it again.
    for (auto& r : routines_)
        if (r.id == id && !r.dead && h.done()) r.dead = true;
    return id;
}

void Engine::StopRoutine(RoutineId id) {
    // Only marks the entry: a routine may be stopping itself, and its frame must not be destroyed
    // while it runs.
    for (auto& r : routines_)
        if (r.id == id) r.dead = true;
}

void Engine::StopRoutinesOf(const Component* owner) {
    if (!owner) return;
    uint64_t oid = owner->GetInstanceId();
    for (auto& r : routines_)
        if (r.ownerId == oid) r.dead = true;
}

bool Engine::TickRoutine(Routine::Handle h, bool endOfFrame) {
    auto& w = h.promise().wait;
    switch (w.kind) {
        case WaitKind::Child:
            // The innermost child is ticked first. When it finishes, the parent resumes in the
            // same tick, without losing a frame.
            if (!TickRoutine(w.child, endOfFrame)) return false;
            w.child.destroy();
            w.child = {};
            break;
        case WaitKind::NextFrame:
            if (endOfFrame || clock_.frame <= w.suspendedFrame) return false;
            break;
        case WaitKind::GameTime:
            // The frame test makes even a zero-length wait last until the next frame. With wakeUs
            // 500000 and frames ending at 483333 and 500000 µs, the routine resumes on the second.
            if (endOfFrame || clock_.frame <= w.suspendedFrame || clock_.timeUs < w.wakeUs) return false;
            break;
        case WaitKind::RealTime:
            if (endOfFrame || clock_.frame <= w.suspendedFrame || clock_.unscaledTimeUs < w.wakeUs) return false;
            break;
        case WaitKind::EndOfFrame:
            // Here wakeUs is a flag, not a time: 1 means the wait must outlast the frame it began
            // in.
            if (!endOfFrame || (w.wakeUs == 1 && clock_.frame <= w.suspendedFrame)) return false;
            break;
        case WaitKind::Until:
            if (endOfFrame || clock_.frame <= w.suspendedFrame || (w.until && !w.until())) return false;
            break;
        case WaitKind::None:
            break;
    }
    // Cleared before resuming, because the coroutine stores its next wait in this same promise;
    // clearing afterwards would wipe it.
    w.kind = WaitKind::None;
    w.until = nullptr;
    h.resume();
    return h.done();
}

void Engine::TickRoutines(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    size_t count = routines_.size();  // routines started during this pass wait for the next one
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (routines_[i].dead) continue;
        if (routines_[i].ownerId && !Object::IsAlive(routines_[i].ownerId)) {
            routines_[i].dead = true;
            continue;
        }
        // Handle and id are copied because the routine may start others and reallocate routines_.
        Routine::Handle h = routines_[i].handle;
        RoutineId id = routines_[i].id;
        bool finished = TickRoutine(h, endOfFrame);
        if (finished)
            for (auto& r : routines_)
                if (r.id == id) r.dead = true;
    }
    inEndOfFrame_ = false;
}

void Engine::Step(int64_t realDeltaUs) {
    inFrame_ = true;
    clock_.Advance(realDeltaUs);
    wallClock_.Sample(clock_.unscaledTimeUs);
    RunSystems(Phase::BeginFrame);
    RunSystems(Phase::Physics);

    runningStarts_.swap(pendingStarts_);  // starts queued by these Start calls wait for the next frame
    for (uint64_t id : runningStarts_) {
        auto* c = dynamic_cast<Component*>(Object::FindById(id));
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    runningStarts_.clear();
    CompactComponents();  // components enabled since the last frame take their places again
    RunComponents(false);
    TickRoutines(false);
    RunSystems(Phase::Tweens);
    // Repeated because Update may have left holes or appended components that must be in order for
    // LateUpdate.
    CompactComponents();
    RunComponents(true);
    RunSystems(Phase::Render);
    TickRoutines(true);
    RunSystems(Phase::EndFrame);
    ProcessDestroys();
    scenes_.ProcessPendingLoad();

    // Frames are freed only here, once no routine is running; until then a dead entry keeps a
    // valid handle.
    for (auto& r : routines_)
        if (r.dead && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
    CompactComponents();
    inFrame_ = false;
}

void Engine::StepFixed(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Both ends are computed from the running count, so the division's remainder never builds
        // up: the first three frames last 16666, 16667 and 16667 µs, together exactly 50000. The
        // count persists, so three calls of one frame equal one call of three.
        int64_t from = fixedFrames_ * 1000000 / 60;
        ++fixedFrames_;
        int64_t to = fixedFrames_ * 1000000 / 60;
        Step(to - from);
    }
}

}  // namespace kl
