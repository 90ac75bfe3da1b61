#pragma once
// The engine's services: one object of each type (the input state, the physics world, the tween manager, a
// game's per-engine helpers), reached by type, alive no longer than the engine that holds it. A service may bring
// frame systems (see Engine::AddSystem); they are removed with it, before the service itself dies.
//
//   ServiceHandle h = engine.services().Add(std::make_shared<Radar>(), {{Phase::BeginFrame, 0, [](Radar& r) {
//   r.Sweep(); }}}); Radar* radar = engine.services().Find<Radar>();   // nullptr once h is destroyed or reset Radar& r
//   = engine.services().FindOrAdd<Radar>([] { return Service<Radar>{std::make_shared<Radar>()}; });
//
// Add returns a handle that removes the service when destroyed; FindOrAdd makes an engine-lifetime service on first
// use. Services leave in the reverse order of their arrival when the engine ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace kl {

class Engine;
enum class Phase;
class ServiceRegistry;

// A system a service brings: it runs in phase, by order, with the service as argument.
template <class T>
struct ServiceSystem {
    Phase phase;
    int order = 0;
    std::function<void(T&)> fn;
};

// What FindOrAdd makes: the service and its systems.
template <class T>
struct Service {
    std::shared_ptr<T> service;
    std::vector<ServiceSystem<T>> systems;
};

// Removes the service it stands for when destroyed or reset (a no-op once the engine is gone). Move-only.
class ServiceHandle {
public:
    ServiceHandle() = default;
    ~ServiceHandle() { Reset(); }
    ServiceHandle(ServiceHandle&& o) noexcept : registry_(std::move(o.registry_)), token_(std::exchange(o.token_, 0)) {}
    ServiceHandle& operator=(ServiceHandle&& o) noexcept {
        if (this != &o) {
            Reset();
            registry_ = std::move(o.registry_);
            token_ = std::exchange(o.token_, 0);
        }
        return *this;
    }
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;

    void Reset();
    bool active() const;

private:
    friend class ServiceRegistry;
    struct Core;
    ServiceHandle(std::weak_ptr<Core> registry, uint64_t token) : registry_(std::move(registry)), token_(token) {}
    std::weak_ptr<Core> registry_;
    uint64_t token_ = 0;
};

class ServiceRegistry {
public:
    explicit ServiceRegistry(Engine& engine);
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Adds service as the one of type T. A second service of a type already present is refused with a log line
    // (the handle is then inactive). The registry owns the service until the handle goes.
    template <class T>
    [[nodiscard]] ServiceHandle Add(std::shared_ptr<T> service, std::vector<ServiceSystem<T>> systems = {}) {
        T* raw = service.get();
        std::vector<Bound> bound;
        for (auto& s : systems) bound.push_back({s.phase, s.order, [raw, fn = std::move(s.fn)] { fn(*raw); }});
        return AddErased(typeid(T), std::shared_ptr<void>(std::move(service)), raw, std::move(bound));
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(FindErased(typeid(T)));
    }

    // The service of type T, made by make() (returning Service<T>) when there is none yet; kept for the engine's life.
    template <class T, class Make>
    T& FindOrAdd(Make&& make) {
        if (T* found = Find<T>()) return *found;
        Service<T> made = make();
        T* raw = made.service.get();
        Keep(Add<T>(std::move(made.service), std::move(made.systems)));
        return *raw;
    }

    size_t size() const;

private:
    struct Bound {
        Phase phase;
        int order;
        std::function<void()> fn;
    };
    ServiceHandle AddErased(std::type_index type, std::shared_ptr<void> service, void* raw, std::vector<Bound> systems);
    void* FindErased(std::type_index type) const;
    void Keep(ServiceHandle handle);

    std::shared_ptr<ServiceHandle::Core> core_;
};

}  // namespace kl
