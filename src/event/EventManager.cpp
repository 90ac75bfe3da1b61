/*
 * Keeps one list of listeners per key and calls them synchronously in the order they were added.
 * Method listeners and subscriptions share the same entries and both go in through Add. Removal
 * and dispatch cooperate through the list's dispatching count: while it is above zero entries are
 * only emptied, and the last dispatch to finish compacts the list.
 */
#include "src/event/EventManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kelpline {
using namespace kl;

EventManager& EventManager::Single() {
    static EventManager single;
    return single;
}

void EventManager::Add(std::string_view key, Entry entry) {
    auto it = eventDic_.find(key);
    // A list outlives its last listener, so HasKey stays true until RemoveKey.
    if (it == eventDic_.end()) it = eventDic_.emplace(std::string(key), std::make_shared<List>()).first;
    it->second->entries.push_back(std::move(entry));
}

void EventManager::Remove(std::string_view key, const ListenerKey& id) {
    auto it = eventDic_.find(key);
    if (it == eventDic_.end()) return;
    List& list = *it->second;
    for (auto e = list.entries.begin(); e != list.entries.end(); ++e) {
        // Entries already emptied are passed over: if a method is registered twice and removed
        // twice during a dispatch, the second call must reach the second entry.
        if (e->fn && e->key == id) {
            if (list.dispatching > 0) {
                e->fn.reset();
            } else {
                list.entries.erase(e);
            }
            return;
        }
    }
}

EventSubscription EventManager::Subscribe(std::string_view key, Callback callback) {
    Entry entry;
    // Tokens start at 1 while method listeners keep 0, so the two kinds never compare equal.
    entry.key.token = nextToken_++;
    entry.fn = std::make_shared<const Callback>(std::move(callback));
    uint64_t token = entry.key.token;
    Add(key, std::move(entry));
    return EventSubscription(std::string(key), token);
}

void EventManager::InvokeEvent(std::string_view key, const EventArg& arg) {
    auto it = eventDic_.find(key);
    if (it == eventDic_.end()) return;
    std::shared_ptr<List> list = it->second;
    struct DispatchScope {
        List& list;
        explicit DispatchScope(List& l) : list(l) { ++list.dispatching; }
        ~DispatchScope() {
            // With a nested dispatch the count goes 2 to 1 without erasing, since the outer loop
            // still holds an index. Being a destructor, this also runs when a listener throws.
            if (--list.dispatching == 0) std::erase_if(list.entries, [](const Entry& e) { return !e.fn; });
        }
    } scope(*list);
    // Indexed, not iterated: listeners may add entries (and so reallocate the vector) while they run.
    for (size_t i = 0; i < list->entries.size(); ++i) {
        Entry& e = list->entries[i];
        if (!e.fn) continue;
        if (e.liveId != 0 && !Object::IsAlive(e.liveId)) {
            Log::Warning("Event " + std::string(key) + ": dropped a listener whose object was destroyed");
            e.fn.reset();
            continue;
        }
        // Held by value: the listener may remove itself (and so empty its entry) while it runs.
        std::shared_ptr<const Callback> fn = e.fn;
        (*fn)(arg);
    }
}

void EventManager::RemoveKey(std::string_view key) {
    auto it = eventDic_.find(key);
    // An Add after this starts a fresh list, which a dispatch already running does not see.
    if (it != eventDic_.end()) eventDic_.erase(it);
}

bool EventManager::HasKey(std::string_view key) const { return eventDic_.find(key) != eventDic_.end(); }

size_t EventManager::ListenerCount(std::string_view key) const {
    auto it = eventDic_.find(key);
    if (it == eventDic_.end()) return 0;
    const auto& entries = it->second->entries;
    // Listeners with destroyed owners still count until a dispatch reaches them.
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.fn; }));
}

}  // namespace kelpline
