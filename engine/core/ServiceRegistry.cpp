/*
 * Holds the engine's services without their static types, in a core that the registry owns and the
 * handles refer to weakly. AddErased stores an entry under a fresh token and adds its systems to
 * the engine; a handle gives that token back to Remove, which undoes both.
 */
#include "engine/core/ServiceRegistry.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace kl {

struct ServiceHandle::Core {
    struct Entry {
        uint64_t token;
        std::type_index type;
        // Shared ownership as void still runs the real type's deleter; raw is what Find casts back
        // to that type.
        std::shared_ptr<void> service;
        void* raw;
        std::vector<Engine::SystemId> systems;
    };
    Engine* engine;
    std::vector<Entry> entries;  // in order of arrival
    std::vector<ServiceHandle> kept;
    // Starts at 1 because token 0 marks an empty handle.
    uint64_t nextToken = 1;

    void Remove(uint64_t token) {
        auto it = std::find_if(entries.begin(), entries.end(), [token](const Entry& e) { return e.token == token; });
        if (it == entries.end()) return;
        // Systems go first, as their functions hold a raw pointer to the service.
        for (Engine::SystemId id : it->systems) engine->RemoveSystem(id);
        // Out of the list first: the service's destructor may look services up.
        std::shared_ptr<void> service = std::move(it->service);
        entries.erase(it);
        service.reset();
    }
};

void ServiceHandle::Reset() {
    if (token_ == 0) return;
    if (auto core = registry_.lock()) core->Remove(token_);
    token_ = 0;
    registry_.reset();
}

bool ServiceHandle::active() const {
    auto core = registry_.lock();
    if (!core || token_ == 0) return false;
    return std::any_of(core->entries.begin(), core->entries.end(),
                       [this](const Core::Entry& e) { return e.token == token_; });
}

ServiceRegistry::ServiceRegistry(Engine& engine) : core_(std::make_shared<ServiceHandle::Core>()) {
    core_->engine = &engine;
}

ServiceRegistry::~ServiceRegistry() {
    // Kept services first, newest first; then whatever handles outside still hold, so none outlives the engine.
    while (!core_->kept.empty()) {
        // Taken out of the list before it acts: its destructor removes the service at the end of
        // each pass, while the core is still alive.
        ServiceHandle h = std::move(core_->kept.back());
        core_->kept.pop_back();
    }
    while (!core_->entries.empty()) core_->Remove(core_->entries.back().token);
}

// Both refusals come before any system is added, so a failed call leaves nothing behind in the
// engine.
ServiceHandle ServiceRegistry::AddErased(std::type_index type, std::shared_ptr<void> service, void* raw,
                                         std::vector<Bound> systems) {
    if (!raw) {
        Log::Error(std::string("No service given for ") + type.name());
        return {};
    }
    if (FindErased(type)) {
        Log::Error(std::string("A service of this type is already registered: ") + type.name());
        return {};
    }
    ServiceHandle::Core::Entry entry{core_->nextToken++, type, std::move(service), raw, {}};
    for (Bound& b : systems) entry.systems.push_back(core_->engine->AddSystem(b.phase, b.order, std::move(b.fn)));
    uint64_t token = entry.token;
    core_->entries.push_back(std::move(entry));
    return ServiceHandle(core_, token);
}

// Matches the exact type given to Add: a service added as a derived class is not found under its
// base.
void* ServiceRegistry::FindErased(std::type_index type) const {
    for (const auto& e : core_->entries)
        if (e.type == type) return e.raw;
    return nullptr;
}

void ServiceRegistry::Keep(ServiceHandle handle) { core_->kept.push_back(std::move(handle)); }

size_t ServiceRegistry::size() const { return core_->entries.size(); }

}  // namespace kl
