#pragma once
// The engine context: the clock, the scenes, the component update lists, routines and the systems of other modules
// (input, physics, tweens, rendering) hooked into the frame. One frame, in order:
//   BeginFrame systems (input) → Physics systems → Start of new components → Update → routines (frame and time
//   waits) → Tween systems → LateUpdate → Render systems → end-of-frame routines → EndFrame systems →
//   deferred destroys → a pending scene load.
// The wall clock (dates) is read at the start of every frame, before the BeginFrame systems.
// Exactly one Engine exists at a time; Engine::Current() reaches it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace kl {

class Component;
class GameObject;
class Object;

enum class Phase { BeginFrame, Physics, Tweens, Render, EndFrame };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();
    // Unique per engine ever made in this process (addresses may repeat; serials never do).
    uint64_t serial() const { return serial_; }

    Clock& clock() { return clock_; }
    // Dates and times of day for game rules (see WallClock.h).
    WallClock& wallClock() { return wallClock_; }
    SceneManager& scenes() { return scenes_; }
    // Per-engine services by type (see ServiceRegistry.h); they end with the engine, after its scenes.
    ServiceRegistry& services() { return *services_; }

    // Runs one frame that lasted realDeltaUs microseconds of real time.
    void Step(int64_t realDeltaUs);
    // Runs frames of exactly 1/60 s each (frame n ends at n × 1e6 / 60 µs, so no rounding drift).
    void StepFixed(int frames = 1);
    bool inFrame() const { return inFrame_; }
    // Frames a second a windowed run is held to (the display's refresh still bounds it); 0, the default, holds it
    // to nothing. Headless and fixed-step runs never wait.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 0; }
    bool inEndOfFrame() const { return inEndOfFrame_; }

    using SystemId = uint64_t;
    // Hooks a function into a phase; lower order runs first. Remove it before whatever it captures dies.
    SystemId AddSystem(Phase phase, int order, std::function<void()> fn);
    void RemoveSystem(SystemId id);

    // Object model internals.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    // A disabled component, or one on an inactive object, leaves the per-frame lists; enabling or activating it
    // puts it back in its place.
    void UnparkComponent(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* obj, int64_t atTimeUs);
    void DestroyNow(Object* obj);
    // Construction scope: Awake/OnEnable of objects built inside run when the outermost scope closes.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }
    void DeferActivation(GameObject* go);

    // Routines.
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    size_t routineCount() const { return routines_.size(); }

private:
    struct System {
        SystemId id;
        Phase phase;
        int order;
        // Shared so a running system stays alive while it removes itself, and calling one copies no closure.
        std::shared_ptr<const std::function<void()>> fn;
    };
    struct RoutineEntry {
        RoutineId id;
        uint64_t ownerId;
        Routine::Handle handle;
        bool dead = false;
    };
    void RunSystems(Phase phase);
    void TickRoutines(bool endOfFrame);
    bool TickRoutine(Routine::Handle h, bool endOfFrame);  // true when finished
    void ProcessDestroys();
    void CompactComponents();
    void RunComponents(bool late);

    Clock clock_;
    WallClock wallClock_;
    SceneManager scenes_;
    std::vector<System> systems_;
    std::unique_ptr<ServiceRegistry> services_;  // after systems_: removing a service removes its systems
    SystemId nextSystemId_ = 1;
    std::vector<Component*> components_;      // Update order
    std::vector<Component*> lateComponents_;  // LateUpdate order
    bool componentsHaveHoles_ = false;
    bool componentsUnsorted_ = false;  // unparked components were appended
    uint64_t nextComponentSerial_ = 1;
    uint64_t passSerial_ = 0;  // serial of the component whose Update or LateUpdate runs
    bool passLate_ = false;
    std::vector<uint64_t> pendingStarts_;
    std::vector<uint64_t> runningStarts_;  // the frame's starts, taken from pendingStarts_ (storage reused)
    struct PendingDestroy {
        uint64_t id;
        int64_t atUs;
    };
    std::vector<PendingDestroy> destroys_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    int constructionDepth_ = 0;
    std::vector<uint64_t> deferredActivations_;
    bool inFrame_ = false;
    int targetFrameRate_ = 0;
    uint64_t serial_ = 0;
    bool inEndOfFrame_ = false;
    int64_t fixedFrames_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace kl
